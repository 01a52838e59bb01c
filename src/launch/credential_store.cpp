#include "launch/credential_store.h"

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "launch/credential_cipher.h"
#include "server/data/utc_clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Quor {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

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
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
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

struct StoredRecord {
    CredentialStore credentials;
    bool plainPassword = false;
};

// The record in the file; nothing, with why in reason, when it holds none
// that can be used. Failures are logged by kind only, never with the text.
std::optional<StoredRecord> ReadStored(const std::filesystem::path& path, std::string& reason) {
    std::optional<std::vector<std::uint8_t>> bytes = Engine::Storage::ReadFile(path, kMaxFileBytes);
    if (!bytes) {
        reason = "the file cannot be read";
        Engine::Log::Error("Device credentials could not be read");
        return std::nullopt;
    }
    // An empty file holds no record; moving it aside says enough.
    if (std::all_of(bytes->begin(), bytes->end(), [](std::uint8_t c) { return std::isspace(c) != 0; })) {
        reason = "the file is empty";
        return std::nullopt;
    }
    // Parse errors quote the text they stopped at, so only their position is logged.
    nlohmann::json record = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (record.is_discarded()) {
        reason = "the file is not valid JSON";
        Engine::Log::Error("Device credentials could not be read: the file is not valid JSON");
        return std::nullopt;
    }
    if (!record.is_object()) {
        reason = "the file holds no record";
        if (!record.is_null()) Engine::Log::Error("Device credentials could not be read: no record in the file");
        return std::nullopt;
    }
    const auto userId = record.find("userId");
    const auto deviceId = record.find("deviceId");
    const auto password = record.find("password");
    if (userId == record.end() || !userId->is_number_integer() || deviceId == record.end() ||
        !deviceId->is_string() || password == record.end() || !password->is_string()) {
        reason = "a value is missing or of the wrong type";
        Engine::Log::Error("Device credentials could not be read: a value is missing or of the wrong type");
        return std::nullopt;
    }
    StoredRecord stored{CredentialStore(userId->get<std::int64_t>(), deviceId->get<std::string>(), {})};
    const std::string& sealed = password->get_ref<const std::string&>();
    if (!CredentialCipher::IsProtected(sealed)) {
        stored.credentials.Password = sealed;
        stored.plainPassword = true;
        return stored;
    }
    std::optional<std::string> plain = CredentialCipher::Unprotect(sealed);  // logs why it cannot
    if (!plain) {
        reason = "its password is damaged or cannot be opened with this installation's key";
        return std::nullopt;
    }
    stored.credentials.Password = std::move(*plain);
    return stored;
}

// "credentials.unreadable-20250101T000000Z.json" for the current UTC second.
std::string SideFileStem() {
    using Clock = GameApi::DataObjects::UtcClock;
    const auto seconds = static_cast<std::time_t>((Clock::NowTicks() - Clock::UnixEpochTicks) / Clock::TicksPerSecond);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return std::string("credentials.unreadable-") + stamp;
}

// Renames from to to unless to exists. Where the file system cannot refuse
// a replacement itself, a hard link and an unlink do the same.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// Keeps an unusable credentials file beside the data folder's others under a
// name no earlier one has, so the account it may hold can still be recovered.
void SetAside(const std::filesystem::path& path, const std::string& reason) {
    constexpr int kMaxSuffix = 1000;
    const std::string stem = SideFileStem();
    for (int suffix = 1; suffix <= kMaxSuffix; ++suffix) {
        const std::filesystem::path aside =
            path.parent_path() / (stem + (suffix == 1 ? std::string() : "-" + std::to_string(suffix)) + ".json");
        if (MoveWithoutReplacing(path, aside)) {
            Engine::Log::Warning("Device credentials {0} cannot be used ({1}); kept as {2}, a new account is registered",
                                 path.string(), reason, aside.string());
            return;
        }
        if (errno != EEXIST) break;
    }
    Engine::Log::Error("Device credentials {0} cannot be used ({1}) and could not be moved aside: {2}", path.string(),
                       reason, std::strerror(errno));
}

}  // namespace

std::filesystem::path CredentialStore::CredentialsFilePath() { return Engine::Storage::DataPath("credentials.json"); }
std::filesystem::path CredentialStore::TempPath() { return Engine::Storage::DataPath("credentials.temp"); }

std::optional<CredentialStore> CredentialStore::Load() {
    const std::filesystem::path path = CredentialsFilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::string reason;
    std::optional<StoredRecord> stored = ReadStored(path, reason);
    if (!stored) {
        // The launch registers a new account next and saves it over this
        // file; the old account's password would then exist nowhere.
        SetAside(path, reason);
        return std::nullopt;
    }
    // A plain password does not wait for a next save that may never come.
    if (stored->plainPassword && stored->credentials.Save())
        Engine::Log::Info("Device credentials re-saved with the password protected");
    return std::move(stored->credentials);
}

bool CredentialStore::Save() const {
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
    std::filesystem::remove(CredentialsFilePath(), error);
    if (error) Engine::Log::Error("Could not delete the device credentials: {0}", error.message());
}

}  // namespace Quor
