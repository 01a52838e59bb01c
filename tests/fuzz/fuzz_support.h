#pragma once
// What the fuzz targets and their seeder share: quiet logs, a scratch
// folder per process, whole-file writes.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Quor::Fuzz {

// Routes log lines to a sink that formats each message and drops it, so a
// format fault still shows while the run is not slowed down by output.
void QuietLogs();

// A fresh folder under /dev/shm (or the temporary folder), removed with
// everything in it when the process exits normally.
std::filesystem::path ScratchFolder(std::string_view name);

// Writes the whole file; aborts when it cannot (the run would mean nothing).
void WriteFileOrDie(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void WriteFileOrDie(const std::filesystem::path& file, std::string_view text);

}  // namespace Quor::Fuzz
