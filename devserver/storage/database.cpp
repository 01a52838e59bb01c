/*
 * Opens the one SQLite connection, checks an existing file for damage and makes sure the tables
 * exist. The constructor does all of this in a fixed order: file permissions, open, settings,
 * check, journal mode, schema. Once it has succeeded, statements are made on the handle through
 * Prepare, and Begin, Commit and Rollback group them. Errors arrive as exceptions, and damage has
 * a type of its own.
 */
#include "devserver/storage/database.h"

#include "devserver/storage/database_file.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace Quor::DevServer {

namespace {

// Secrets are kept only as hashes: a copied file gives no working password or token.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    user_id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    push_token TEXT
);
CREATE TABLE IF NOT EXISTS sessions (
    session_id INTEGER PRIMARY KEY AUTOINCREMENT,
    token_hash TEXT NOT NULL UNIQUE,
    user_id INTEGER NOT NULL REFERENCES accounts(user_id),
    last_seen INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS catalogue_tokens (
    token_hash TEXT PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES sessions(session_id),
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS players (
    user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
    record TEXT NOT NULL,
    next_uid INTEGER NOT NULL,
    next_sequence INTEGER NOT NULL DEFAULT 1,
    idle_last_claim INTEGER NOT NULL,
    idle_next_boost INTEGER NOT NULL,
    daily_state TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE IF NOT EXISTS fusion_counts (
    user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
    fusions INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS inbox_messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(user_id),
    display_type INTEGER NOT NULL,
    state INTEGER NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    published INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    resources TEXT,
    deleted INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS ad_tokens (
    id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES accounts(user_id),
    reward INTEGER NOT NULL,
    issued_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0,
    closed_at INTEGER
);
CREATE TABLE IF NOT EXISTS chapter_attempts (
    attempt_id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES accounts(user_id),
    chapter INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    revived INTEGER NOT NULL DEFAULT 0,
    ended_at INTEGER,
    end_state INTEGER
);
)sql";

// These two codes speak of the file's content. Others, such as SQLITE_BUSY for a lock held
// elsewhere, stay plain runtime errors, so a healthy file is not reported as damaged.
bool MeansUnreadable(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

}  // namespace

Database::Database(const std::string& path) {
    const bool inMemory = path == ":memory:";
    if (!inMemory) {
        if (std::filesystem::is_directory(path)) throw UnreadableDatabaseError("it is a directory");
        // It holds password hashes and token digests: for this user's eyes only.
        PrepareOwnerOnlyFile(path);
    }
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. It owns the message text, so the
        // text is copied before the close.
        const std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error("Cannot open database '" + path + "': " + reason);
    }
    try {
        // Waits up to 2000 ms for another connection's lock before a call fails as busy.
        sqlite3_busy_timeout(db, 2000);
        // SQLite leaves foreign keys unenforced unless each connection asks, so the REFERENCES
        // clauses in the schema depend on this.
        Execute("PRAGMA foreign_keys = ON;");
        if (!inMemory) {
            // A file cut short can open and even create tables, then fail at the first
            // page it lost; a whole check at the start finds that before any request.
            std::string verdict = "no result";
            // The check gives the single row "ok" or a description of the first problem. Its
            // statement ends with this if, so it is finalized before the journal mode changes and
            // before a handler closes the connection.
            if (auto check = Prepare("PRAGMA quick_check(1);"); check.Step()) verdict = check.ColumnText(0);
            if (verdict != "ok") throw UnreadableDatabaseError("damaged: " + verdict);
            Execute("PRAGMA journal_mode = WAL;");
        }
        CreateSchema();
    } catch (const UnreadableDatabaseError&) {
        // A constructor that throws gets no destructor call, so both handlers close the handle
        // themselves.
        sqlite3_close(db);
        db = nullptr;
        throw;
    } catch (const std::runtime_error&) {
        // SQLite reads the file only when a statement needs it, so a file that is not a database
        // can open and then fail in the try block. The code and message belong to the connection
        // and must be read before it closes.
        const bool unreadable = MeansUnreadable(sqlite3_errcode(db));
        const std::string reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        db = nullptr;
        if (unreadable) throw UnreadableDatabaseError(reason);
        throw;
    }
}

Database::~Database() { sqlite3_close(db); }

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + reason);
    }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db); }

// Takes the write lock at once, so a conflict shows here and not halfway through the transaction.
// Transactions do not nest: a second Begin throws.
void Database::Begin() { Execute("BEGIN IMMEDIATE;"); }
void Database::Commit() { Execute("COMMIT;"); }
void Database::Rollback() {
    // Some errors make SQLite roll back by itself. Autocommit is then on again, and a ROLLBACK
    // would fail and throw over the first error.
    if (sqlite3_get_autocommit(db) == 0) Execute("ROLLBACK;");
}

// Existing tables are left as they are, so a column added to kSchema does not reach a database
// made earlier.
void Database::CreateSchema() { Execute(kSchema); }

}  // namespace Quor::DevServer
