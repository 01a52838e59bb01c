#pragma once
// Which way a sub-mesh's triangles face: a closed surface whose triangles all
// wind one way round, seen from outside, has faces that only ever show their
// back from inside it, where an opaque draw never looks; those back faces
// need not be drawn at all. Anything else (an open surface such as a plane,
// a mixed winding) faces both ways.
//
// Vertices at one place (seams, poles) count as one point, and triangles
// with two corners there (a pole's slivers) have no face at all.

#include <cstdint>

namespace Engine {

class Mesh;

enum class MeshFacing : std::uint8_t {
    BothWays,                  // open or not consistently wound: draw both sides
    CounterClockwiseOutside,   // corners counter-clockwise seen from outside (right-handed)
    ClockwiseOutside,
};

// Throws std::out_of_range for a sub-mesh that does not exist.
MeshFacing FacingOf(const Mesh& mesh, int subMesh);

}  // namespace Engine
