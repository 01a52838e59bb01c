#pragma once
// The stand-in's SQLite file: opens it, creates the tables, and runs
// transactions. One connection, used by one request at a time.

#include "devserver/storage/statement.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Quor::DevServer {

// The file is there but is no readable database: damaged, not SQLite at all,
// or a directory in its place. Only moving it away lets the server start.
class UnreadableDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database {
public:
    // Opens the file, creating it owner-only (and any missing folder above
    // it) when absent; ":memory:" gives a private in-memory database.
    // Throws UnreadableDatabaseError when the file is not a readable
    // database, std::runtime_error when it cannot be opened for another reason.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql) { return Statement(db, sql); }
    void Execute(std::string_view sql);  // fixed SQL only, never built from input
    std::int64_t LastInsertId() const;

    void Begin();
    void Commit();
    void Rollback();

private:
    void CreateSchema();

    sqlite3* db = nullptr;
};

}  // namespace Quor::DevServer
