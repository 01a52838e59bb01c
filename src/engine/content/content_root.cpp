/*
 * Maps content paths to files under one process-wide root and reads them whole. ResolvePath builds
 * on ResolveDataFile, so both apply the same path rules.
 */
#include "engine/content/content_root.h"

#include "engine/content/asset_cache.h"

#include <fstream>
#include <sstream>

#ifndef QUOR_CONTENT_DIR
#define QUOR_CONTENT_DIR "content"
#endif

namespace Engine::Content {

namespace {
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = QUOR_CONTENT_DIR;
    return root;
}
}  // namespace

void SetRoot(std::filesystem::path root) {
    RootStorage() = std::move(root);
    // Cached entries are keyed by content path without the root, so they would otherwise keep
    // answering with files from the old one.
    AssetCache::Get().Clear();
}

const std::filesystem::path& Root() { return RootStorage(); }

std::optional<std::filesystem::path> ResolveDataFile(std::string_view contentPath) {
    if (contentPath.empty() || contentPath.front() == '/' || contentPath.find('\\') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path relative(contentPath);
    // Compares whole components: "ui/a..b" passes, while "ui/../x" is refused even though it stays
    // inside the root.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return Root() / relative;
}

std::optional<std::filesystem::path> ResolvePath(std::string_view contentPath) {
    std::optional<std::filesystem::path> file = ResolveDataFile(contentPath);
    // Appends rather than replaces, so "level.v2" becomes "level.v2.json".
    if (file && file->extension() != ".json") *file += ".json";
    return file;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports failure without throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace Engine::Content
