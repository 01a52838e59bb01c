#pragma once
// LayerTable: the include layering of src/layers.txt. The bands line orders
// the bands from the bottom up; each top-level folder belongs to one band.
// Each row names a folder (with "/**" its subfolders too), its band and the
// folders its files may include besides their own; what those may include is
// allowed as well. A "file" line places matching files into another folder's
// row.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Layering {

struct Row {
    std::string name;    // as written: "server/api", "engine/**"
    std::string folder;  // without "/**"
    bool subtree = false;
    std::string band;
    std::size_t bandIndex = 0;
    std::vector<std::string> mayInclude;  // row names
    int line = 0;
};

struct FileEntry {
    std::string pattern;  // a path whose "*" matches any run of characters but "/"
    std::string row;
    int line = 0;
};

class LayerTable {
public:
    // Reads the table; every problem of its own text ("name:line: ...") goes to errors.
    static LayerTable Parse(std::string_view text, std::string_view name, std::vector<std::string>& errors);

    // The rows of the table that form a cycle of may-include edges, first row
    // repeated at the end; nothing when there is none.
    std::optional<std::vector<std::string>> FindCycle() const;

    // The row of a file (its path under src/, or under the repository for
    // devserver/ and app/): a file line first, then its folder's row, then the
    // nearest enclosing "/**" row. Null when none holds it.
    const Row* RowOf(std::string_view path) const;
    // Whether a file of row from may include a file of row to.
    bool MayInclude(const Row& from, const Row& to) const;
    // The band of a top-level folder ("core", "devserver"): the band of its
    // rows. Null when no row is in that folder.
    const Row* BandOf(std::string_view topFolder) const;

    const std::vector<FileEntry>& FileEntries() const { return files; }
    const Row* FindRow(std::string_view name) const;

private:
    void Resolve(std::vector<std::string>& errors, std::string_view name);

    std::vector<std::string> bands;
    std::vector<Row> rows;
    std::vector<FileEntry> files;
    std::map<std::string, std::set<std::string>, std::less<>> reachable;  // row -> rows it may include
};

// The first folder of a path: "rooms" of "rooms/npcs/angel.h".
std::string TopFolder(std::string_view path);

// Whether path matches pattern, where "*" stands for any run of characters other than "/".
bool MatchesPattern(std::string_view pattern, std::string_view path);

}  // namespace Layering
