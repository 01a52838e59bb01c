#pragma once
// Random secrets and their one-way forms. Passwords are hashed with
// Argon2id (crypto_pwhash_str); tokens, being 128-bit random, are stored as
// a plain BLAKE2b digest, which is enough for values that cannot be guessed.

#include <cstdint>
#include <string>
#include <string_view>

namespace Quor::DevServer {

enum class PasswordHashStrength {
    Interactive,  // libsodium's interactive limits: the default for a running server
    Minimal,      // libsodium's minimum limits: keeps test suites fast
};

// Throws std::runtime_error when libsodium cannot start.
void InitSecrets();

// 128 random bits as 32 lowercase hex digits (never contains ".").
std::string RandomToken();
// A random version-4 GUID, lowercase 8-4-4-4-12.
std::string RandomGuid();
bool IsGuid(std::string_view text);
// 64 random bits, to seed the game draws when no seed is given.
std::uint64_t RandomSeed();
// Lowercase hex BLAKE2b-256 of the text.
std::string TokenDigest(std::string_view token);

// Salted hash for storage; throws std::runtime_error when out of memory.
std::string HashPassword(std::string_view password, PasswordHashStrength strength);
bool VerifyPassword(const std::string& storedHash, std::string_view password);

}  // namespace Quor::DevServer
