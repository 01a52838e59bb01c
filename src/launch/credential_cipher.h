#pragma once
// Protection at rest of the device password: libsodium secretbox with a
// per-install key kept in an owner-only file outside the data folder
// ("credentials.key" under $XDG_CONFIG_HOME/quor, or ~/.config/quor). A
// protected value is the marker "secretbox:1:" followed by base64 of the
// nonce and the sealed bytes; anything else is taken as a plain password.
//
// This keeps the password out of copies and backups of the data folder and
// away from casual reading; it does not protect against a reader of the
// whole home folder, who can read the key file too.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quor {

class CredentialCipher {
public:
    static constexpr std::string_view ProtectedPrefix = "secretbox:1:";
    static constexpr const char* KeyFileName = "credentials.key";

    CredentialCipher() = delete;

    static bool IsProtected(std::string_view stored);
    // The sealed form; nothing (logged) when no key can be read or made.
    static std::optional<std::string> Protect(std::string_view plain);
    // The plain password; nothing (logged) when the value is damaged or the
    // key is missing or another one. Never creates a key.
    static std::optional<std::string> Unprotect(std::string_view stored);

    // The key folder in use: the override, else the config home's "quor".
    static std::filesystem::path KeyFolder();
    // Overrides the key folder (tests); an empty path drops the override.
    static void SetKeyFolder(std::filesystem::path folder);
};

}  // namespace Quor
