/*
 * Exposes the component's mesh reference to the content system under the name sharedMesh.
 */
#include "engine/render/mesh_filter.h"

#include "engine/content/type_builder.h"
#include "engine/render/mesh.h"

namespace Engine {

void MeshFilter::Describe(Content::TypeBuilder<MeshFilter>& type) { type.Field("sharedMesh", &MeshFilter::sharedMesh); }

}  // namespace Engine
