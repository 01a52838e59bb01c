/*
 * Turns the text of a graph file into a graph of library names in two regex passes. The first maps
 * the ids of wanted nodes to names; the second adds an edge only when both its ends are in that
 * map.
 */
#include "layering/library_graph.h"

#include <map>
#include <regex>
#include <string>

namespace Layering {

Graph ReadLibraryGraph(std::string_view dot, const std::vector<std::string>& prefixes) {
    static const std::regex node(R"re("(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"\s*,\s*shape\s*=\s*(\w+))re");
    // The comment after an edge repeats the arrow with bare names; requiring quotes keeps it from
    // matching.
    static const std::regex edge(R"re("(node\d+)"\s*->\s*"(node\d+)")re");
    const std::string text(dot);
    std::map<std::string, std::string> libraries;  // node id -> name
    for (auto it = std::sregex_iterator(text.begin(), text.end(), node); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        const std::string shape = (*it)[3];
        if (shape == "egg" || shape == "box") continue;  // executables, custom targets
        for (const std::string& prefix : prefixes)
            if (name.starts_with(prefix)) libraries[(*it)[1]] = name;
    }
    Graph graph;
    // Gives a library that links nothing an empty entry.
    for (const auto& [id, name] : libraries) graph[name];
    for (auto it = std::sregex_iterator(text.begin(), text.end(), edge); it != std::sregex_iterator(); ++it) {
        auto from = libraries.find((*it)[1]);
        auto to = libraries.find((*it)[2]);
        if (from != libraries.end() && to != libraries.end()) graph[from->second].push_back(to->second);
    }
    return graph;
}

}  // namespace Layering
