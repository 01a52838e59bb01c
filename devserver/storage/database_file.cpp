/*
 * Guards the database file's permissions and gets an unreadable one out of the way.
 * PrepareOwnerOnlyFile is meant to run before SQLite opens the path, while MoveAside renames the
 * file and its side files to a free name without overwriting anything. Failed system calls end in
 * Fail, which throws with the system's error text.
 */
#include "devserver/storage/database_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quor::DevServer {

namespace {

namespace fs = std::filesystem;

// SQLite keeps a database's unsaved pages and locks in these, next to it.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

// Works upwards first: for a/b/c with only a present, it makes a/b and then a/b/c. An empty path,
// the parent of a bare file name, ends the recursion. EEXIST is accepted because another process
// may have made the folder since the check.
void CreateOwnerOnlyFolders(const fs::path& folder) {
    if (folder.empty() || fs::exists(folder)) return;
    CreateOwnerOnlyFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("Cannot create the folder", folder, errno);
}

void TightenIfPresent(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // The mask only removes bits: 0644 becomes 0600 and 0444 becomes 0400.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(file.c_str(), info.st_mode & kOwnerOnlyFile) != 0)
        Fail("Cannot make owner-only", file, errno);
}

std::string UtcStamp(std::int64_t unixNow) {
    const std::time_t time = static_cast<std::time_t>(unixNow);
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames without ever replacing what is at to; false when to is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    // The flag makes the test and the rename one step; a plain rename would replace an existing
    // file.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    Fail("Cannot move aside", from, errno);
}

}  // namespace

void PrepareOwnerOnlyFile(const fs::path& file) {
    CreateOwnerOnlyFolders(file.parent_path());
    // O_EXCL creates the file with its final mode or reports that it exists, so a new file is
    // never open to others even briefly.
    const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (created >= 0) {
        ::close(created);
    } else if (errno != EEXIST) {
        Fail("Cannot create", file, errno);
    }
    TightenIfPresent(file);
    for (const char* suffix : kSideFileSuffixes) TightenIfPresent(file.string() + suffix);
}

// For data/game.db at time 0 the name is data/game.unreadable-19700101T000000Z.db, then the same
// with Z-2.
fs::path MoveAside(const fs::path& file, std::int64_t unixNow) {
    const std::string base = (file.parent_path() / file.stem()).string() + ".unreadable-" + UtcStamp(unixNow);
    for (int attempt = 1;; ++attempt) {
        const fs::path aside = base + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + file.extension().string();
        if (fs::exists(aside) || !RenameNoReplace(file, aside)) continue;
        // SQLite finds side files by the database's name, so they take the new name too; left
        // behind, they would lie beside the next database made at the old path.
        for (const char* suffix : kSideFileSuffixes) {
            const fs::path side = file.string() + suffix;
            if (fs::exists(side) && !RenameNoReplace(side, aside.string() + suffix))
                Fail("Cannot move aside", side, EEXIST);
        }
        return aside;
    }
}

}  // namespace Quor::DevServer
