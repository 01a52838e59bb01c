#pragma once
// The built-in shapes: a 10 x 10 plane in x and z facing up (10 x 10 quads,
// uvs 0..1 across it), a unit cube centred on its object, a sphere of
// diameter 1, and a capsule and a cylinder of radius 0.5 and height 2 along
// y, all centred on their object. Their meshes are shared by every object
// made while any of them lives.

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType { Plane, Cube, Sphere, Capsule, Cylinder };

// An object with a MeshFilter holding the shape and a MeshRenderer with the
// default material.
GameObject& CreatePrimitive(PrimitiveType type, std::string name, Transform* parent = nullptr);

// The shared mesh of a shape.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

// A built-in round shape's version with fewer facets, for drawing it a few
// pixels across, and the radius about its centre that holds the shape. The
// sphere also has flat stand-ins: a disc of diameter 1 in x and y facing +z
// with as many sides as the sphere (or its low detail version) has around its
// axis. Turned to face the camera, it covers exactly the pixels the sphere's
// outline does, with a tenth of the triangles: what an unlit, untextured
// sphere (a glowing shot) looks like from any side.
struct LowDetailMesh {
    std::shared_ptr<Mesh> mesh;  // null: the mesh is no built-in round shape
    float radius = 0.0f;
    std::shared_ptr<Mesh> disc;     // null but for the sphere
    std::shared_ptr<Mesh> lowDisc;  // the disc of the low detail sphere
};
LowDetailMesh LowDetailOf(const Mesh& mesh);

// The plane's edge length in world units.
inline constexpr float kPrimitivePlaneSize = 10.0f;

}  // namespace Engine
