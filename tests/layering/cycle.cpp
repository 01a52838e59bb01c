/*
 * Finds one cycle by a depth-first walk that keeps the nodes of the current path, and joins the
 * names of a cycle into one text for messages.
 */
#include "layering/cycle.h"

#include <algorithm>
#include <functional>

namespace Layering {

std::optional<std::vector<std::string>> FindCycle(const Graph& graph) {
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::vector<std::string>> cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        marks[node] = Mark::Open;
        path.push_back(node);
        auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (cycle) break;
                const Mark mark = marks[next];
                if (mark == Mark::Open) {
                    // With path a, b, c and an edge from c to b, the copy holds b, c, and the next
                    // line closes it to b, c, b.
                    cycle.emplace(std::find(path.begin(), path.end(), next), path.end());
                    cycle->push_back(next);
                } else if (mark == Mark::None) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        // Unless a cycle was found, a Done node leads to none, so later edges to it are skipped.
        marks[node] = Mark::Done;
    };
    for (const auto& [node, edges] : graph)
        if (!cycle && marks[node] == Mark::None) visit(node);
    return cycle;
}

std::string Describe(const std::vector<std::string>& cycle) {
    std::string text;
    for (const std::string& node : cycle) text += (text.empty() ? "" : " -> ") + node;
    return text;
}

}  // namespace Layering
