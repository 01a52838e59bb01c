#pragma once
// How deep a request body nests, measured on its text before any tree is
// built: a body of a million "[" would otherwise cost a node per bracket.

#include <cstddef>
#include <string_view>

namespace Quor::DevServer {

// The deepest request the client sends (a run's progress with its loot) nests
// four levels; this leaves a wide margin and still bounds the parse.
inline constexpr std::size_t kMaxBodyDepth = 64;

// True when no point of the text lies inside more than maxDepth open arrays
// or objects. Brackets inside strings do not count; the text need not be
// valid JSON (the parser judges that afterwards).
bool NestsAtMost(std::string_view text, std::size_t maxDepth);

}  // namespace Quor::DevServer
