#pragma once
// A prepared SQLite statement. Values only ever enter SQL through Bind, so
// outside input can never change what a statement does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quor::DevServer {

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);  // throws std::runtime_error on a bad statement
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQL "?" order.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view value);
    Statement& BindNull(int index);

    // Advances to the next row; false when done. Throws on an SQLite error.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;
    bool ColumnIsNull(int column) const;

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

}  // namespace Quor::DevServer
