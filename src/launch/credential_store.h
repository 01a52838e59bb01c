#pragma once
// CredentialStore: the three values the game server hands out when the device
// registers (user id, device id, password), kept in "credentials.json" in the
// persistent data folder so that later launches authenticate instead of
// registering again. The file is compact JSON {"version", "userId",
// "deviceId", "password"} with the password protected at rest
// (CredentialCipher); a plain password is still read, and re-saved protected
// at once. Nothing about the password or the file's contents is logged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Quor {

class CredentialStore {
public:
    static constexpr int SaveDataVersion = 2;

    CredentialStore() = default;
    CredentialStore(std::int64_t userId, std::string deviceId, std::string password)
        : UserId(userId), DeviceId(std::move(deviceId)), Password(std::move(password)) {}

    static std::filesystem::path CredentialsFilePath();
    static std::filesystem::path TempPath();

    // The stored credentials; nothing when the file is missing (quietly) or
    // empty, unreadable, malformed or its password cannot be opened. Such a
    // file is first moved aside, never over an earlier one, as
    // "credentials.unreadable-<UTC yyyyMMddTHHmmssZ>[-n].json", with a warning
    // naming both files, so the account it held is not lost to the next save.
    static std::optional<CredentialStore> Load();
    // Writes the three values through the temporary file (flushed, then
    // renamed over the real one). False, logged, when it could not: a
    // password is never written unprotected.
    bool Save() const;
    // Removes the credentials file when it exists.
    static void Delete();

    std::int64_t UserId = 0;
    std::string DeviceId;
    std::string Password;
};

}  // namespace Quor
