#pragma once
// GlRenderBackend: replays a frame's draw list with OpenGL 3.3 core (through
// libepoxy) into the framebuffer bound when Draw is called, over the viewport
// given. Per pass: clear as the camera asks, then each instanced draw with the
// lit or unlit shader its material asks for (its plain version when the
// material has no texture), blended as its queue says.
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

#include <memory>
#include <string>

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
    // A shader pair with where its uniforms are: lit or not, textured or not.
    struct Shading {
        Shading(std::string name, bool lit, bool textured);
        GlProgram program;
        ProgramUniforms uniforms{};
    };
    static constexpr int kShadings = 4;
    static constexpr int ShadingIndex(bool lit, bool textured) { return (lit ? 2 : 0) + (textured ? 1 : 0); }

    void DrawPass(const DrawList& list, const CameraPass& pass);
    void SetMaterial(const Material& material, GLuint texture, const ProgramUniforms& uniforms);
    void DrawMesh(const MeshDraw& draw, bool mirroredView);
    void SetFaceCulling(bool cull, bool frontIsCounterClockwise);
    void DrawDynamic(const MeshDraw& draw);
    void UploadGeometry(const DynamicGeometry& geometry);
    static void ApplyQueueState(RenderQueue queue);

    std::unique_ptr<Shading> shadings[kShadings];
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
