#pragma once
// The benchmarks share one process. One that reads content from a folder of
// its own (a written fixture, bench/*/data) holds a ContentRootScope, so the
// benchmarks after it find the game's content where quor finds it.

#include "engine/content/content_root.h"

#include <filesystem>
#include <utility>

class ContentRootScope {
public:
    explicit ContentRootScope(std::filesystem::path root) : previous(Engine::Content::Root()) {
        Engine::Content::SetRoot(std::move(root));
    }
    ~ContentRootScope() { Engine::Content::SetRoot(previous); }
    ContentRootScope(const ContentRootScope&) = delete;
    ContentRootScope& operator=(const ContentRootScope&) = delete;

private:
    std::filesystem::path previous;
};

// A folder of bench data by its path under bench/ ("weapons/data"), found
// from the build's record of the source tree, not from the working folder.
inline std::filesystem::path BenchDataFolder(const char* underBench) {
    return std::filesystem::path(QUOR_BENCH_DIR) / underBench;
}
