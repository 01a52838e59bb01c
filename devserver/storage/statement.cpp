/*
 * Owns one SQLite statement from prepare to finalize. Values are bound first, then Step or Run
 * executes it, and columns are valid only while the last Step returned true. Nothing here resets a
 * statement, so binding after the first Step fails and each execution needs a new Statement.
 */
#include "devserver/storage/statement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Quor::DevServer {

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db(db) {
    // The length is passed, so the text needs no terminating zero. On failure SQLite leaves stmt
    // null, so the throw leaks nothing.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        Fail(db, "Failed to prepare statement");
}

Statement::~Statement() { sqlite3_finalize(stmt); }

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt, index, value) != SQLITE_OK) Fail(db, "Failed to bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text now, so a temporary may be bound.
    if (sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db, "Failed to bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt, index) != SQLITE_OK) Fail(db, "Failed to bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db, "Statement failed");
}

void Statement::Run() {
    // Steps to the end so that the statement completes; rows are dropped.
    while (Step()) {
    }
}

std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt, column); }

std::string Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

bool Statement::ColumnIsNull(int column) const { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }

}  // namespace Quor::DevServer
