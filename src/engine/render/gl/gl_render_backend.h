#pragma once
// GlRenderBackend: replays a frame's draw list with OpenGL 3.3 core (through
// libepoxy) into the framebuffer bound when Draw is called, over the viewport
// given. Per pass: clear as the camera asks, then each instanced draw with the
// lit or unlit shader its material asks for, blended as its queue says.
// Opaque draws of a closed, consistently wound part skip its back faces (the
// part's winding is found when it uploads, so built-in and authored meshes
// may wind either way); everything else draws both sides.
//
// Build and use it only while a context is current; it keeps what it
// uploaded (meshes, textures, shaders) until destroyed.

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/render_system.h"

#include <epoxy/gl.h>

namespace Engine {
class Material;
}

namespace Engine::Gl {

class GlRenderBackend final : public IRenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // The drawable's size in pixels.
    void SetViewport(int width, int height);
    void Draw(const DrawList& list) override;

    // What the last frame drew.
    const DrawStats& LastStats() const { return stats; }
    const GlMeshCache& Meshes() const { return meshes; }
    const GlTextureCache& Textures() const { return textures; }

private:
    struct ProgramUniforms {
        GLint viewProjection, uvTransform, texture, color, lightDirection, lightColor, ambient;
    };
    void Locate(const GlProgram& program, ProgramUniforms& out);
    void DrawPass(const DrawList& list, const CameraPass& pass);
    void SetMaterial(const Material& material, const ProgramUniforms& uniforms);
    void DrawMesh(const MeshDraw& draw, bool mirroredView);
    void SetFaceCulling(bool cull, bool frontIsCounterClockwise);
    void DrawDynamic(const MeshDraw& draw);
    void UploadGeometry(const DynamicGeometry& geometry);
    static void ApplyQueueState(RenderQueue queue);

    GlProgram lit;
    GlProgram unlit;
    ProgramUniforms litUniforms{};
    ProgramUniforms unlitUniforms{};
    GlMeshCache meshes;
    GlTextureCache textures;
    GLuint instanceBuffer = 0;
    GLuint dynamicArray = 0;
    GLuint dynamicVertices = 0;
    GLuint dynamicIndices = 0;
    bool culling = false;
    bool frontCounterClockwise = true;
    int width = 1;
    int height = 1;
    DrawStats stats;
};

}  // namespace Engine::Gl
