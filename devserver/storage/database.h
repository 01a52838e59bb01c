#pragma once
// The stand-in's SQLite file: opens it, creates the tables, and runs
// transactions. One connection, used by one request at a time.

#include "devserver/storage/statement.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

namespace Quor::DevServer {

class Database {
public:
    // Opens (creating when absent) the file; ":memory:" gives a private in-memory database.
    // Throws std::runtime_error when the file cannot be opened or is not a database.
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
