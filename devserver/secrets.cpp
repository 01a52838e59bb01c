/*
 * Wraps libsodium for random tokens, GUIDs and seeds, and for the digests and password hashes that
 * get stored. InitSecrets has to succeed before the other libsodium calls are made. Token digests
 * are repeatable and can be looked up by equality, whereas password hashes are salted and need
 * VerifyPassword.
 */
#include "devserver/secrets.h"

#include <sodium.h>

#include <array>
#include <cctype>
#include <stdexcept>

namespace Quor::DevServer {

namespace {

std::string ToHex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a terminating zero, so 16 bytes need room for 33 characters; the
    // last one is then removed to leave 32.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

void InitSecrets() {
    // Only a negative result is a failure; libsodium returns 1 when it is already initialised, so
    // repeated calls are harmless.
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
}

std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes.data(), bytes.size());
}

std::string RandomGuid() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Fixes the version and variant bits and keeps the rest random: 0xAB in byte 6 becomes 0x4B,
    // and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = ToHex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::uint64_t RandomSeed() {
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof(seed));
    return seed;
}

// Checks the shape alone: 36 characters, dashes in four places and hex digits of either case
// elsewhere. The version and variant digits are not examined.
bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

std::string TokenDigest(std::string_view token) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    // No key is used, so the same token gives the same digest after a restart too.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return ToHex(digest.data(), digest.size());
}

std::string HashPassword(std::string_view password, PasswordHashStrength strength) {
    const bool minimal = strength == PasswordHashStrength::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Password hashing ran out of memory");
    // Building from the C string drops the unused zero bytes of the buffer. The text carries its
    // own salt and limits, so verification needs no strength setting.
    return std::string(hash.data());
}

bool VerifyPassword(const std::string& storedHash, std::string_view password) {
    return crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Quor::DevServer
