/*
 * Reads whole files under a size cap, and replaces files so that a reader finds either the old
 * content or the new. WriteFileAtomically fills a temporary file beside the target, flushes and
 * closes it, then renames it over the target; a failure on the way leaves the target as it was.
 * The stages named by AtomicWriteStep ask Injected first, so a test can make a chosen one fail.
 * Errors are logged here, and callers get only an empty result or false.
 */
#include "engine/storage/file_io.h"

#include "engine/log/log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Storage {
namespace {

// -1: no injected failure; otherwise the AtomicWriteStep that fails.
std::atomic<int> injectedFailure{-1};

bool Injected(AtomicWriteStep step) {
    if (injectedFailure.load() != static_cast<int>(step)) return false;
    // Set as a failing system call would, so the log line has a reason to print.
    errno = EIO;
    return true;
}

const char* StepName(AtomicWriteStep step) {
    switch (step) {
        case AtomicWriteStep::CreateTemp: return "creating the temporary file";
        case AtomicWriteStep::Write: return "writing";
        case AtomicWriteStep::Sync: return "flushing to disk";
        case AtomicWriteStep::Rename: return "replacing the file";
    }
    return "writing";
}

// A single write may take fewer bytes than asked. If 4096 of 10000 are taken, the next turn offers
// the remaining 5904. An interrupted call wrote nothing, so the same range is tried again.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth failing the write.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged. An empty file differs from it:
        // that returns an empty vector.
        if (errno != ENOENT) Log::Error("Cannot open {0}: {1}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the answer is about the very file being read.
    // Other kinds, such as pipes, have no size to rely on.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("Cannot read {0}: not a regular file", path.string());
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        Log::Error("Cannot read {0}: {1} bytes exceed the limit of {2}", path.string(),
                   static_cast<std::uint64_t>(info.st_size), maxBytes);
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat; keep reading up to the cap.
            if (bytes.size() > maxBytes) break;
            // Room for one byte past the cap is what reveals a file that is too long: with a cap
            // of 100 the buffer can reach 101, and filling it proves the excess.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Log::Error("Cannot read {0}: {1}", path.string(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        // Only a read of zero bytes marks the end. A 10-byte file is read in full, the buffer
        // grows to make room (to 4106 under a large cap), and the next read returns 0.
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    ::close(fd);
    if (filled > maxBytes) {
        Log::Error("Cannot read {0}: more than {1} bytes", path.string(), maxBytes);
        return std::nullopt;
    }
    // Cuts off the unused room, and also fits a file that shrank after its size was taken.
    bytes.resize(filled);
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::string tempName = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();

    AtomicWriteStep step = AtomicWriteStep::CreateTemp;
    // Fills in the X's inside tempName itself, so the rename and unlink below use the real name.
    // The file is created for its owner alone, and the target takes on those permissions.
    int fd = Injected(step) ? -1 : ::mkostemp(tempName.data(), O_CLOEXEC);
    bool ok = fd >= 0;
    if (ok) {
        step = AtomicWriteStep::Write;
        if (Injected(step)) {
            // Leaves a half-written temporary file, as a full disk might, so the cleanup has
            // something real to remove.
            WriteAll(fd, bytes.data(), bytes.size() / 2);
            errno = EIO;
            ok = false;
        } else {
            ok = WriteAll(fd, bytes.data(), bytes.size());
        }
    }
    if (ok) {
        step = AtomicWriteStep::Sync;
        // Must come before the rename; otherwise a crash could leave the target's name on data
        // that never reached the disk.
        ok = !Injected(step) && ::fsync(fd) == 0;
    }
    // Saved now because close may overwrite errno. A failing close counts only when nothing failed
    // earlier, and is then logged under the Sync step.
    int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok) {
        step = AtomicWriteStep::Rename;
        ok = !Injected(step) && std::rename(tempName.c_str(), target.c_str()) == 0;
        savedErrno = errno;
    }
    if (!ok) {
        // The descriptor is closed by now; its value only tells whether a temporary file was made.
        if (fd >= 0) ::unlink(tempName.c_str());
        Log::Error("Could not write {0} ({1}): {2}", target.string(), StepName(step), std::strerror(savedErrno));
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view text) {
    return WriteFileAtomically(
        target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

namespace Testing {
void FailAtomicWritesAt(std::optional<AtomicWriteStep> step) {
    // An empty step stores -1, which matches no step. A chosen step keeps failing until the next
    // call here.
    injectedFailure.store(step ? static_cast<int>(*step) : -1);
}
}  // namespace Testing

}  // namespace Engine::Storage
