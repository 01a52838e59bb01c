#pragma once
// The link graph of the project's own libraries, read from the graph file
// that "cmake --graphviz" writes.

#include "layering/cycle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Layering {

// The libraries (every target drawn other than an executable or a custom
// target) whose names start with one of prefixes, each with the libraries of
// that kind it links.
Graph ReadLibraryGraph(std::string_view dot, const std::vector<std::string>& prefixes);

}  // namespace Layering
