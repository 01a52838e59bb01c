/*
 * Seals and opens the device password with one secret key per install, kept in a file of its own.
 * Protect reads that key, or makes and stores one when ReadKey gives none, then encrypts under a
 * fresh random nonce and returns marked base64 text; Unprotect reverses these steps and only ever
 * reads the key. Both get libsodium ready through SodiumReady before touching the key, and both
 * report failure as an empty optional. The shared state is the key file and the folder override,
 * which KeyFolder consults anew on each call.
 */
#include "launch/credential_cipher.h"

#include "engine/log/log.h"

#include <sodium.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Quor {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

std::filesystem::path& KeyFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

bool SodiumReady() {
    // sodium_init returns 0 on the first success, 1 when already initialised and -1 on failure,
    // hence the test for >= 0. The static runs it once; a failure is remembered and logged again
    // on each call.
    static const bool ready = sodium_init() >= 0;
    if (!ready) Engine::Log::Error("The cipher library could not be initialised");
    return ready;
}

std::filesystem::path KeyPath() { return CredentialCipher::KeyFolder() / CredentialCipher::KeyFileName; }

bool ReadAll(int fd, unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t count = ::read(fd, data, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t count = ::write(fd, data, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// The stored key; nothing when the file is missing (quietly) or unusable (logged).
std::optional<Key> ReadKey() {
    const std::filesystem::path path = KeyPath();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ENOENT) Engine::Log::Error("Cannot open the credentials key: {0}", std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    Key key{};
    // The checks run on the open descriptor, so they describe the very file that is read. ReadAll
    // comes last and runs only for a regular file of exactly the key's size, owned by the
    // effective user.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(key.size()) &&
              info.st_uid == ::geteuid() && ReadAll(fd, key.data(), key.size());
    // Someone widened the permissions: take them back before using the key.
    if (ok && (info.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
    if (!ok) {
        sodium_memzero(key.data(), key.size());
        Engine::Log::Error("The credentials key is not usable (wrong size, owner or type)");
        return std::nullopt;
    }
    return key;
}

// A fresh key, written owner-only and renamed into place.
std::optional<Key> CreateKey() {
    const std::filesystem::path folder = CredentialCipher::KeyFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("Cannot create the credentials key folder: {0}", error.message());
        return std::nullopt;
    }
    ::chmod(folder.c_str(), 0700);
    Key key{};
    randombytes_buf(key.data(), key.size());
    // A temp file left by an interrupted run would make the O_EXCL open below fail, so it is
    // removed first.
    const std::filesystem::path temp = folder / (std::string(CredentialCipher::KeyFileName) + ".temp");
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The bytes are flushed before the rename, so that a crash does not leave the final name on a
    // half-written key.
    bool ok = fd >= 0 && WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), KeyPath().c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        sodium_memzero(key.data(), key.size());
        Engine::Log::Error("Cannot write the credentials key: {0}", std::strerror(savedErrno));
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::filesystem::path CredentialCipher::KeyFolder() {
    if (!KeyFolderOverride().empty()) return KeyFolderOverride();
    // A relative XDG_CONFIG_HOME is ignored: "conf" falls through to HOME, while "/conf" gives
    // /conf/quor.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::filesystem::path(config) / "quor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "quor";
    return std::filesystem::path(".config") / "quor";
}

void CredentialCipher::SetKeyFolder(std::filesystem::path folder) { KeyFolderOverride() = std::move(folder); }

bool CredentialCipher::IsProtected(std::string_view stored) { return stored.starts_with(ProtectedPrefix); }

std::optional<std::string> CredentialCipher::Protect(std::string_view plain) {
    if (!SodiumReady()) return std::nullopt;
    std::optional<Key> key = ReadKey();
    if (!key) key = CreateKey();
    if (!key) return std::nullopt;
    // Layout: nonce (24 bytes), authentication tag (16), then ciphertext as long as the password.
    // A 3-byte password gives 43 bytes, which become 60 base64 characters.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char* nonce = sealed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, key->data());
    sodium_memzero(key->data(), key->size());
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    // The length macro counts the terminating NUL, so those 60 characters got a buffer of 61; the
    // NUL is cut off here to keep it out of the stored text.
    text.resize(std::strlen(text.c_str()));
    return std::string(ProtectedPrefix) + text;
}

std::optional<std::string> CredentialCipher::Unprotect(std::string_view stored) {
    if (!IsProtected(stored) || !SodiumReady()) return std::nullopt;
    std::string_view encoded = stored.substr(ProtectedPrefix.size());
    std::vector<unsigned char> sealed(encoded.size());
    std::size_t length = 0;
    // The whole text must be base64 and decode to at least 40 bytes (nonce and tag); without that
    // minimum the subtractions below would wrap around. For 43 bytes, sealedLength is 19 and plain
    // holds 3.
    if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        Engine::Log::Error("The stored device password is damaged");
        return std::nullopt;
    }
    std::optional<Key> key = ReadKey();
    if (!key) {
        Engine::Log::Error("The stored device password cannot be opened: its key is missing");
        return std::nullopt;
    }
    const unsigned char* nonce = sealed.data();
    const std::size_t sealedLength = length - crypto_secretbox_NONCEBYTES;
    std::string plain(sealedLength - crypto_secretbox_MACBYTES, '\0');
    // The tag is checked as part of opening, so a changed byte or another key gives a failure
    // rather than garbled text.
    const bool opened =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   sealedLength, nonce, key->data()) == 0;
    sodium_memzero(key->data(), key->size());
    if (!opened) {
        Engine::Log::Error("The stored device password cannot be opened with this installation's key");
        return std::nullopt;
    }
    return plain;
}

}  // namespace Quor
