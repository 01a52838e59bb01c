/*
 * Gives fuzz programs a log sink that drops its lines, file writes that abort on failure, and
 * scratch folders recorded in one process-wide list. An exit handler deletes the listed folders,
 * so a run that aborts leaves its folders behind.
 */
#include "fuzz_support.h"

#include "engine/log/log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Quor::Fuzz {
namespace {

class DiscardSink final : public Engine::Log::ISink {
public:
    void Write(Engine::Log::Level, std::string_view) override {}
};

std::vector<std::filesystem::path>& ScratchFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void RemoveScratchFolders() {
    std::error_code ignored;
    for (const auto& folder : ScratchFolders()) std::filesystem::remove_all(folder, ignored);
}

[[noreturn]] void Die(const std::string& what) {
    std::fprintf(stderr, "fuzz setup failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace

void QuietLogs() {
    static DiscardSink sink;
    Engine::Log::SetSink(&sink);
}

std::filesystem::path ScratchFolder(std::string_view name) {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / ("quor-fuzz-" + std::string(name) + "-XXXXXX")).string();
    // mkdtemp replaces the trailing X characters in place, so afterwards pattern holds the real
    // folder name.
    if (!::mkdtemp(pattern.data())) Die("cannot create a scratch folder in " + base.string());
    // The call to ScratchFolders() constructs the static list before the handler is registered, so
    // the list is destroyed only after the handler has run. The emptiness check registers it once.
    if (ScratchFolders().empty()) std::atexit(RemoveScratchFolders);
    ScratchFolders().emplace_back(pattern);
    return pattern;
}

void WriteFileOrDie(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes buffered bytes, so a late write failure also shows in the check below.
    out.close();
    if (!out) Die("cannot write " + file.string());
}

void WriteFileOrDie(const std::filesystem::path& file, std::string_view text) {
    WriteFileOrDie(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Quor::Fuzz
