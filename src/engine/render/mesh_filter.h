#pragma once
// MeshFilter: the mesh an object shows, drawn by the MeshRenderer beside it.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <memory>

namespace Engine {

class Mesh;

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { sharedMesh = std::move(value); }

    static void Describe(Content::TypeBuilder<MeshFilter>& type);

private:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Engine
