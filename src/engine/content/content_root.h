#pragma once
// Where authored content lives: "content/" of the checkout by default (the
// build passes QUOR_CONTENT_DIR), or a folder given at run time (--content-dir).
// Content paths are relative and use '/': "ui/loading_screen" names
// <root>/ui/loading_screen.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Content {

// Changes the root and forgets every cached template and asset.
void SetRoot(std::filesystem::path root);
// The current root.
const std::filesystem::path& Root();

// The file a content path names (".json" added when missing). Nothing for an
// empty or absolute path or one that climbs out of the root with "..".
std::optional<std::filesystem::path> ResolvePath(std::string_view contentPath);

// A data file a content path names as it is (no extension added), under the
// same rules: nothing for an empty or absolute path or one that climbs out.
std::optional<std::filesystem::path> ResolveDataFile(std::string_view contentPath);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);

}  // namespace Engine::Content
