/*
 * Binds the render types to the names that content refers to them by. Components and assets go
 * through separate registry calls, and lights add themselves through their own function. Renaming
 * a string here breaks content that uses it.
 */
#include "engine/render/render_content.h"

#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

void RegisterRenderContent(Content::Registry& registry) {
    registry.RegisterComponent<MeshFilter>("MeshFilter");
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
    registry.RegisterComponent<Camera>("Camera");
    registry.RegisterAsset<Mesh>("Mesh");
    registry.RegisterAsset<Material>("Material");
    RegisterLightContent(registry);
}

}  // namespace Engine
