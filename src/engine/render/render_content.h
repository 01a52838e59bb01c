#pragma once
// Content registration of the render components and assets, so templates can
// author "MeshFilter", "MeshRenderer" and "Camera" and files can be "Mesh" or "Material".

#include "engine/content/content_fwd.h"

namespace Engine {

// Registers MeshFilter, MeshRenderer, Camera, Light, Mesh and Material (idempotent).
void RegisterRenderContent(Content::Registry& registry);

}  // namespace Engine
