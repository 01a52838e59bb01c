#pragma once
// A directed graph by node name, and the search for a cycle in it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Layering {

using Graph = std::map<std::string, std::vector<std::string>>;

// The nodes of one cycle in edge order, the first repeated at the end;
// nothing when the graph has none. Edges to nodes without an entry are ends.
std::optional<std::vector<std::string>> FindCycle(const Graph& graph);

// "a -> b -> a".
std::string Describe(const std::vector<std::string>& cycle);

}  // namespace Layering
