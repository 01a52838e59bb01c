/*
 * Keeps a renderer in the drawable set while it is enabled, and exposes its material list to the
 * content system. The placement comes from the object's transform on each call, so none is stored
 * here.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/type_builder.h"
#include "engine/render/drawable_set.h"
#include "engine/render/material.h"

namespace Engine {

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) { sharedMaterials = {std::move(value)}; }

const glm::mat4& MeshRenderer::LocalToWorldMatrix() const { return GetTransform().LocalToWorldMatrix(); }

// Leaves the set even if destroyed without being disabled first.
MeshRenderer::~MeshRenderer() { DrawableSet<MeshRenderer>::Remove(*this); }

void MeshRenderer::OnEnable() { DrawableSet<MeshRenderer>::Add(*this); }
// Remove runs again from the destructor, so it has to accept a renderer that has already left.
void MeshRenderer::OnDisable() { DrawableSet<MeshRenderer>::Remove(*this); }

void MeshRenderer::Describe(Content::TypeBuilder<MeshRenderer>& type) {
    type.Field("sharedMaterials", &MeshRenderer::sharedMaterials);
}

}  // namespace Engine
