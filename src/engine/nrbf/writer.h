#pragma once
// Writes an object graph as an NRBF stream laid out the way the standard
// runtime's binary formatter lays it out: ids handed out in its order
// (objects and libraries share one counter, inline values take negative
// ids), a library record before the first record that needs it, full class
// metadata once per class and ClassWithId records after that, and the
// compact array records for one-dimensional arrays.

#include <cstdint>
#include <vector>

namespace Engine::Nrbf {

class Graph;
class Object;

// Throws Engine::ProgrammingError when the graph cannot be written (no root, a
// primitive member holding another type, inline values nested in a loop).
std::vector<std::uint8_t> Write(const Graph& graph);
// The same for the objects reachable from root (no graph needed).
std::vector<std::uint8_t> Write(const Object& root);

}  // namespace Engine::Nrbf
