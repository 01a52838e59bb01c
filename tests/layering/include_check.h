#pragma once
// Checks every #include "..." of the game's sources against a LayerTable.

#include "layering/layer_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Layering {

struct SourceFile {
    std::filesystem::path path;  // on disk
    std::string key;             // what the table names it by: under src/, else under the repository
};

// The .h and .cpp files of src/ and of each extra top-level folder (devserver, app).
std::vector<SourceFile> ListSources(const std::filesystem::path& repository, const std::vector<std::string>& extraFolders);

// One message per file without a row, per include that cannot be found, per
// include of a higher band (naming both bands) and per other include the
// table does not allow, each naming the file and line.
std::vector<std::string> CheckIncludes(const LayerTable& table, const std::filesystem::path& repository,
                                       const std::vector<SourceFile>& sources);

}  // namespace Layering
