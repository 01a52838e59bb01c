#pragma once
// MeshCombiner: merges the static meshes under an object into one mesh on
// that object, one sub-mesh per distinct material name, to cut draw calls.
// The geometry is put into world space while the merged mesh is drawn with
// the target's own placement, so the target must sit at the world origin
// without rotation or scale (the level builder's static roots do).

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
struct CombineInstance;
}  // namespace Engine

namespace Quor::Levels {

class MeshCombiner {
public:
    MeshCombiner() = delete;

    // Merges every active filter in target and below whose renderer can draw
    // it (as many materials as sub-meshes) and that is not marked
    // IgnoreForMeshCombiner; their renderers go, and every collected filter
    // not so marked goes too (unmergeable ones included). Returns the merged
    // mesh, now the target filter's shared mesh.
    static std::shared_ptr<Engine::Mesh> CombineMesh(Engine::GameObject& target);
    // Index of the first material named name; -1 when none is.
    static int Contains(std::span<const std::shared_ptr<Engine::Material>> materials, std::string_view name);
    static std::size_t GetCombinedVertexCount(std::span<const Engine::CombineInstance> instances);
};

}  // namespace Quor::Levels
