/*
 * Collects source files from disk and tests their quoted includes against the layer table. Each
 * file gets a key, its path in the form the table uses, and that key selects the row that governs
 * it. Every include line is then resolved to a real file, whose own key selects the target row,
 * and the two rows are compared. Problems are gathered as text instead of stopping the check, so
 * one run reports them for all the files.
 */
#include "layering/include_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

namespace Layering {

namespace fs = std::filesystem;

namespace {

// A relative path that starts with ".." lies outside src/, so it is keyed from the repository
// instead: src/ui/a.h becomes "ui/a.h", while devserver/a.cpp keeps its full "devserver/a.cpp".
std::string KeyOf(const fs::path& repository, const fs::path& file) {
    const fs::path src = repository / "src";
    const fs::path relative = file.lexically_relative(src);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.lexically_relative(repository).generic_string();
}

// An include names a file beside the including one, or one under src/, or
// one under the repository (devserver/...); the first that exists.
std::optional<fs::path> Resolve(const fs::path& repository, const fs::path& includer, const std::string& name) {
    for (const fs::path& base : {includer.parent_path(), repository / "src", repository}) {
        // Normalizing folds ".." away, so "../core/a.h" included from src/ui is keyed as
        // "core/a.h" and finds the row of its real folder, not one under ui.
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::vector<SourceFile> ListSources(const fs::path& repository, const std::vector<std::string>& extraFolders) {
    std::vector<SourceFile> sources;
    std::vector<fs::path> roots{repository / "src"};
    for (const std::string& folder : extraFolders) roots.push_back(repository / folder);
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
            sources.push_back({path, KeyOf(repository, path)});
        }
    }
    // Directory iteration has no fixed order; sorting by key keeps the messages in the same order
    // from run to run.
    std::sort(sources.begin(), sources.end(), [](const SourceFile& a, const SourceFile& b) { return a.key < b.key; });
    return sources;
}

std::vector<std::string> CheckIncludes(const LayerTable& table, const fs::path& repository,
                                       const std::vector<SourceFile>& sources) {
    // Only the quoted form matches, so includes in angle brackets are not checked. The "#" must be
    // the first thing on the line after blanks, which leaves out includes behind "//".
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> problems;
    for (const SourceFile& source : sources) {
        const std::string shown = source.path.lexically_relative(repository).generic_string();
        const Row* from = table.RowOf(source.key);
        if (!from) {
            problems.push_back(shown + ": its folder has no row in the layer table");
            continue;
        }
        std::ifstream in(source.path);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string name = match[1];
            const std::string where = shown + ":" + std::to_string(number) + ": #include \"" + name + "\"";
            const std::optional<fs::path> target = Resolve(repository, source.path, name);
            if (!target) {
                problems.push_back(where + " names no file of the repository");
                continue;
            }
            const std::string targetKey = KeyOf(repository, *target);
            const Row* to = table.RowOf(targetKey);
            if (!to) {
                problems.push_back(where + ": the included file's folder has no row in the layer table");
                continue;
            }
            // The first rule: a top-level folder includes its own band and lower ones only.
            const std::string fromTop = TopFolder(source.key);
            const std::string toTop = TopFolder(targetKey);
            // Bands are compared before the row's own list, so an include that goes upward gets
            // one message, the one naming both bands. Folders of the same or a lower band still
            // have to pass MayInclude.
            if (to->bandIndex > from->bandIndex) {
                problems.push_back(where + ": " + fromTop + " (band " + from->band + ") includes " + toTop +
                                   " of the higher band " + to->band);
                continue;
            }
            if (!table.MayInclude(*from, *to))
                problems.push_back(where + " reaches " + to->name + " (" + to->band + "), which " + from->name +
                                   " (" + from->band + ") may not include");
        }
    }
    return problems;
}

}  // namespace Layering
