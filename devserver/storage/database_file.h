#pragma once
// The database file on disk: kept owner-only, and moved aside under a
// name of its own when it cannot be read.

#include <cstdint>
#include <filesystem>

namespace Quor::DevServer {

// Creates the missing folders above file owner-only (0700), then the file
// owner-only (0600) when absent, or takes group and other access away from
// an existing one and from SQLite's side files beside it. Throws
// std::runtime_error when a folder or the file cannot be made.
void PrepareOwnerOnlyFile(const std::filesystem::path& file);

// Renames file (a file or a directory) to "<stem>.unreadable-<UTC time><ext>",
// adding "-2", "-3", ... to the time when an earlier move took the name, and
// moves SQLite's side files (-wal, -shm, -journal) along. Returns the new
// path; throws std::runtime_error when it cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::int64_t unixNow);

}  // namespace Quor::DevServer
