#pragma once
// MeshRenderer: draws its object's MeshFilter mesh, sub-mesh i with shared
// material i. Materials are shared with every renderer naming them; copy one
// (Material::Copy) before changing it for one object.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/render/material_property_block.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Material;

class MeshRenderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) { sharedMaterials = std::move(value); }
    // The first material, or nullptr without any.
    std::shared_ptr<Material> SharedMaterial() const;
    // Makes value the only material.
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // Where the mesh is drawn: the object's local-to-world matrix.
    const glm::mat4& LocalToWorldMatrix() const;
    // The renderer's own shader values over its materials': read into a
    // block, change, write back. An empty block clears them.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    bool HasPropertyBlock() const { return !propertyBlock.IsEmpty(); }

    static void Describe(Content::TypeBuilder<MeshRenderer>& type);

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace Engine
