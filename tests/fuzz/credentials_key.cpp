/*
 * Writes a 32-byte key file into a folder and then points the credential cipher at it. Two fill
 * values give two repeatable keys.
 */
#include "credentials_key.h"

#include "fuzz_support.h"
#include "launch/credential_cipher.h"

#include <array>
#include <cstdint>
#include <sys/stat.h>

namespace Quor::Fuzz {
namespace {

void UseKey(const std::filesystem::path& keyFolder, std::uint8_t fill) {
    std::array<std::uint8_t, 32> key{};
    // The cast wraps the sum modulo 256. Both keys step by 7, so different fills give keys that
    // differ at every position.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(fill + i * 7);
    std::filesystem::create_directories(keyFolder);
    const std::filesystem::path file = keyFolder / CredentialCipher::KeyFileName;
    WriteFileOrDie(file, key);
    ::chmod(file.c_str(), 0600);
    CredentialCipher::SetKeyFolder(keyFolder);
}

}  // namespace

void UseFixedCredentialsKey(const std::filesystem::path& keyFolder) { UseKey(keyFolder, 0x11); }
void UseForeignCredentialsKey(const std::filesystem::path& keyFolder) { UseKey(keyFolder, 0x80); }

}  // namespace Quor::Fuzz
