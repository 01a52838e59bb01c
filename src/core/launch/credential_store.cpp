/*
 * Keeps the device's account record in a JSON file whose password is sealed by CredentialCipher.
 * Load checks the file step by step and returns nothing when there is no usable record, so a
 * caller gets either a complete store or none. Save seals the password, builds the record and
 * swaps it in through a temporary file, so a failed write leaves the previous record in place.
 * Load itself calls Save when it meets a password that is not yet protected. In memory the
 * password is held in plain form.
 */
#include "core/launch/credential_store.h"

#include "core/launch/credential_cipher.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Quor {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

// write may take only part of the text: if 120 of 200 bytes go out, the prefix is dropped and the
// loop sends the other 80. An interrupted call is repeated, and a count of 0 is a failure, so the
// loop cannot spin without progress.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Temp file (owner-only), flushed to disk, renamed over the target.
bool ReplaceThroughTemp(const std::filesystem::path& target, const std::filesystem::path& temp, std::string_view text) {
    ::unlink(temp.c_str());
    // O_EXCL refuses a file that already exists, which is why a leftover temp file is unlinked
    // first.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because the close and unlink below can overwrite errno before the message is
    // logged.
    int savedErrno = errno;
    // close can report a late write error, so it counts as a failure too, but it replaces the
    // saved errno only if nothing failed earlier.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    // Comes last, after the flush: the target must not be replaced by a file whose content is not
    // yet on disk.
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Engine::Log::Error("Could not save the device credentials: {0}", std::strerror(savedErrno));
    }
    return ok;
}

}  // namespace

std::filesystem::path CredentialStore::CredentialsFilePath() { return Engine::Storage::DataPath("credentials.json"); }
std::filesystem::path CredentialStore::TempPath() { return Engine::Storage::DataPath("credentials.temp"); }

std::optional<CredentialStore> CredentialStore::Load() {
    const std::filesystem::path path = CredentialsFilePath();
    std::error_code error;
    // A missing file is the normal state of a new device, so it is not logged.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = Engine::Storage::ReadFile(path, kMaxFileBytes);
    if (!bytes) {
        Engine::Log::Error("Device credentials could not be read");
        return std::nullopt;
    }
    // An empty file holds no record; that is not worth an error.
    if (std::all_of(bytes->begin(), bytes->end(), [](std::uint8_t c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    // Parse errors quote the text they stopped at, so only their position is logged.
    nlohmann::json record = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (record.is_discarded()) {
        Engine::Log::Error("Device credentials could not be read: the file is not valid JSON");
        return std::nullopt;
    }
    if (!record.is_object()) {
        if (!record.is_null()) Engine::Log::Error("Device credentials could not be read: no record in the file");
        return std::nullopt;
    }
    const auto userId = record.find("userId");
    const auto deviceId = record.find("deviceId");
    const auto password = record.find("password");
    if (userId == record.end() || !userId->is_number_integer() || deviceId == record.end() ||
        !deviceId->is_string() || password == record.end() || !password->is_string()) {
        Engine::Log::Error("Device credentials could not be read: a value is missing or of the wrong type");
        return std::nullopt;
    }
    // The password starts empty; one of the two branches below fills it.
    CredentialStore store(userId->get<std::int64_t>(), deviceId->get<std::string>(), {});
    const std::string& stored = password->get_ref<const std::string&>();
    if (CredentialCipher::IsProtected(stored)) {
        std::optional<std::string> plain = CredentialCipher::Unprotect(stored);
        if (!plain) return std::nullopt;  // logged by the cipher; the device registers anew
        store.Password = std::move(*plain);
        return store;
    }
    store.Password = stored;
    // A plain password does not wait for a next save that may never come.
    if (store.Save()) Engine::Log::Info("Device credentials re-saved with the password protected");
    // Returned even if the re-save failed: the old file is still there, and the next load will try
    // again.
    return store;
}

bool CredentialStore::Save() const {
    // Sealing comes before any file is touched, so a failure here leaves the stored record as it
    // was.
    std::optional<std::string> sealed = CredentialCipher::Protect(Password);
    if (!sealed) {
        Engine::Log::Error("Device credentials not saved: the password could not be protected");
        return false;
    }
    nlohmann::ordered_json record;
    record["version"] = SaveDataVersion;
    record["userId"] = UserId;
    record["deviceId"] = DeviceId;
    record["password"] = std::move(*sealed);
    return ReplaceThroughTemp(CredentialsFilePath(), TempPath(), record.dump());
}

void CredentialStore::Delete() {
    std::error_code error;
    // Removing a file that does not exist sets no error, so a repeated delete stays silent.
    std::filesystem::remove(CredentialsFilePath(), error);
    if (error) Engine::Log::Error("Could not delete the device credentials: {0}", error.message());
}

}  // namespace Quor
