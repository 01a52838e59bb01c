#pragma once
// Whole-file reads with a size cap, and atomic replacement of a file: the
// bytes go to a temporary file beside the target, are flushed to disk, and
// the temporary file is renamed over the target, so a failure at any step
// leaves the old file as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::Storage {

inline constexpr std::size_t kDefaultReadLimit = 16u << 20;

// The file's bytes; nullopt when it is missing (not logged) or cannot be
// read, is not a regular file or is larger than maxBytes (logged).
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path,
                                                  std::size_t maxBytes = kDefaultReadLimit);

// False (and logged) when the file could not be replaced.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view text);

enum class AtomicWriteStep { CreateTemp, Write, Sync, Rename };

namespace Testing {
// Makes every atomic write fail at the step (half the bytes are written when
// it is Write); nullopt ends the injection.
void FailAtomicWritesAt(std::optional<AtomicWriteStep> step);
}  // namespace Testing

}  // namespace Engine::Storage
