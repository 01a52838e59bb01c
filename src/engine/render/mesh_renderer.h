#pragma once
// MeshRenderer: draws its object's MeshFilter mesh, sub-mesh i with shared
// material i. Materials are shared with every renderer naming them; copy one
// (Material::Copy) before changing it for one object.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/render/material_property_block.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Material;
template <class T>
class DrawableSet;

class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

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
    // The block as set, read without a copy (the draw list reads it each frame).
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }

    static void Describe(Content::TypeBuilder<MeshRenderer>& type);

protected:
    // An enabled renderer on an active object is in the frame's draw list.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawableSet<MeshRenderer>;
    std::size_t drawableSlot = static_cast<std::size_t>(-1);
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace Engine
