/*
 * Turns the text of the layer table into rows and answers which row a file belongs to and which
 * rows it may include. Parse reads line by line, then Resolve checks the rows against each other
 * and fills the set of rows each one reaches. RowOf and MayInclude are plain lookups on that
 * result. Problems are appended to the caller's list and parsing goes on, so a table is returned
 * even when errors were found, and the caller has to look at the list.
 */
#include "layering/layer_table.h"

#include "layering/cycle.h"

#include <algorithm>
#include <sstream>

namespace Layering {

namespace {

// Text from "#" on is dropped; without one, find gives npos and substr keeps the whole line. Blank
// and comment-only lines therefore yield no words, and Parse skips them.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Where(std::string_view name, int line) { return std::string(name) + ":" + std::to_string(line) + ": "; }

}  // namespace

std::string TopFolder(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

bool MatchesPattern(std::string_view pattern, std::string_view path) {
    if (pattern.empty()) return path.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= path.size(); ++skip) {
            if (MatchesPattern(pattern.substr(1), path.substr(skip))) return true;
            if (skip < path.size() && path[skip] == '/') break;
        }
        return false;
    }
    return !path.empty() && pattern.front() == path.front() && MatchesPattern(pattern.substr(1), path.substr(1));
}

LayerTable LayerTable::Parse(std::string_view text, std::string_view name, std::vector<std::string>& errors) {
    LayerTable table;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "bands:") {
            if (!table.bands.empty()) errors.push_back(Where(name, number) + "a second bands line");
            // A second bands line is reported and still replaces the first.
            table.bands.assign(words.begin() + 1, words.end());
            continue;
        }
        if (words[0] == "file") {
            if (words.size() != 3) errors.push_back(Where(name, number) + "a file line is: file <pattern> <row>");
            else table.files.push_back({words[1], words[2], number});
            continue;
        }
        if (words.size() < 3) {
            errors.push_back(Where(name, number) + "a row is: <folder> <band> <may include...> (or -)");
            continue;
        }
        Row row;
        row.name = words[0];
        row.subtree = row.name.ends_with("/**");
        row.folder = row.subtree ? row.name.substr(0, row.name.size() - 3) : row.name;
        row.band = words[1];
        row.line = number;
        if (!(words.size() == 3 && words[2] == "-")) row.mayInclude.assign(words.begin() + 2, words.end());
        table.rows.push_back(std::move(row));
    }
    // Rows may list rows that stand further down, so references are checked only after the last
    // line has been read.
    table.Resolve(errors, name);
    return table;
}

void LayerTable::Resolve(std::vector<std::string>& errors, std::string_view name) {
    if (bands.empty()) errors.push_back(std::string(name) + ": no bands line");
    std::set<std::string> seen;
    for (Row& row : rows) {
        if (!seen.insert(row.name).second) errors.push_back(Where(name, row.line) + "a second row for " + row.name);
        auto band = std::find(bands.begin(), bands.end(), row.band);
        if (band != bands.end()) row.bandIndex = static_cast<std::size_t>(band - bands.begin());
        else if (!bands.empty()) errors.push_back(Where(name, row.line) + "unknown band " + row.band);
    }
    // A top-level folder is one band: the tree itself shows the order.
    for (const Row& row : rows) {
        // The first row of a top-level folder sets its band, and later rows that differ are
        // reported against it.
        const Row* first = BandOf(TopFolder(row.folder));
        if (first && first->band != row.band)
            errors.push_back(Where(name, row.line) + row.name + " is in band " + row.band + ", but " + first->name +
                             " puts " + TopFolder(row.folder) + " in band " + first->band);
    }
    for (const Row& row : rows) {
        for (const std::string& target : row.mayInclude) {
            const Row* other = FindRow(target);
            if (!other) errors.push_back(Where(name, row.line) + row.name + " lists " + target + ", which has no row");
            else if (other->bandIndex > row.bandIndex)
                errors.push_back(Where(name, row.line) + row.name + " (" + row.band + ") lists " + target +
                                 " of the higher band " + other->band);
        }
    }
    for (const FileEntry& entry : files)
        if (!FindRow(entry.row))
            errors.push_back(Where(name, entry.line) + "files placed in " + entry.row + ", which has no row");

    // What each row reaches; a cycle, reported by FindCycle, stops at rows already walked.
    for (const Row& row : rows) {
        std::set<std::string>& reached = reachable[row.name];
        // This works on a copy because the loop empties it. If a lists b and b lists c, then a
        // reaches both b and c without listing c.
        std::vector<std::string> pending = row.mayInclude;
        while (!pending.empty()) {
            std::string next = std::move(pending.back());
            pending.pop_back();
            if (!reached.insert(next).second) continue;
            if (const Row* other = FindRow(next))
                pending.insert(pending.end(), other->mayInclude.begin(), other->mayInclude.end());
        }
    }
}

const Row* LayerTable::BandOf(std::string_view topFolder) const {
    for (const Row& row : rows)
        if (TopFolder(row.folder) == topFolder) return &row;
    return nullptr;
}

// The pointer leads into the table's own rows, so it is valid only as long as the table lives and
// its rows stay unchanged. With a repeated name the first row is found.
const Row* LayerTable::FindRow(std::string_view name) const {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
    return found == rows.end() ? nullptr : &*found;
}

std::optional<std::vector<std::string>> LayerTable::FindCycle() const {
    Graph graph;
    for (const Row& row : rows) graph[row.name] = row.mayInclude;
    // The qualifier is needed because the member of the same name hides the free function.
    return Layering::FindCycle(graph);
}

const Row* LayerTable::RowOf(std::string_view path) const {
    // The first matching file line in table order wins, even over an exact folder row.
    for (const FileEntry& entry : files)
        if (MatchesPattern(entry.pattern, path)) return FindRow(entry.row);
    const std::size_t slash = path.rfind('/');
    std::string folder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
    for (const Row& row : rows)
        if (!row.subtree && row.folder == folder) return &row;
    // Walks outward from the file's folder: for "ui/framework/a.h" it tries "ui/framework", then
    // "ui". The nearest subtree row wins because inner folders come first. The test for a
    // remaining slash must come before the next cut, since substr with npos would return the same
    // folder forever.
    for (std::string outer = folder;; outer = outer.substr(0, outer.rfind('/'))) {
        for (const Row& row : rows)
            if (row.subtree && row.folder == outer) return &row;
        if (outer.find('/') == std::string::npos) return nullptr;
    }
}

bool LayerTable::MayInclude(const Row& from, const Row& to) const {
    // A row need not list itself, so files sharing a row may include each other. Otherwise the
    // answer comes from the reach computed by Resolve, indirect rows included.
    if (from.name == to.name) return true;
    auto found = reachable.find(from.name);
    return found != reachable.end() && found->second.contains(to.name);
}

}  // namespace Layering
