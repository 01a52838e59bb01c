/*
 * Turns a draw list into GL calls. Draw uploads the frame's instances and camera-made geometry
 * once, then DrawPass clears, gives every valid program the camera and light values, and replays
 * its draws in list order. Each draw picks a shader pair, sets blending from its queue and ends in
 * DrawMesh or DrawDynamic. The culling members mirror GL's own state so that SetFaceCulling can
 * skip calls; Draw resets both sides together before the first pass.
 */
#include "engine/render/gl/gl_render_backend.h"

#include "engine/render/gl/gl_attributes.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine::Gl {
namespace {

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlRenderBackend::Shading::Shading(std::string name, bool lit, bool textured)
    : program(std::move(name), SharedVertexShader(), lit ? LitFragmentShader(textured) : UnlitFragmentShader(textured)) {
    // Filled by position, so this order must follow the fields of ProgramUniforms. The unlit
    // shaders declare no light uniforms, so those locations are -1 there.
    uniforms = {program.Uniform("uViewProjection"), program.Uniform("uUvTransform"),    program.Uniform("uTexture"),
                program.Uniform("uColor"),          program.Uniform("uLightDirection"), program.Uniform("uLightColor"),
                program.Uniform("uAmbient")};
}

GlRenderBackend::GlRenderBackend() {
    for (bool lit : {false, true})
        for (bool textured : {false, true})
            shadings[ShadingIndex(lit, textured)] =
                std::make_unique<Shading>(std::string(lit ? "Lit" : "Unlit") + (textured ? " textured" : " plain"), lit,
                                          textured);
    glGenBuffers(1, &instanceBuffer);
    // Geometry made per camera: position, uv and colour per vertex; the
    // normal, matrix and effects inputs read their constants.
    glGenVertexArrays(1, &dynamicArray);
    glGenBuffers(1, &dynamicVertices);
    glGenBuffers(1, &dynamicIndices);
    glBindVertexArray(dynamicArray);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    EnableAttribute(kPosition, 3, sizeof(DynamicVertex), offsetof(DynamicVertex, position));
    EnableAttribute(kUv, 2, sizeof(DynamicVertex), offsetof(DynamicVertex, uv));
    EnableAttribute(kColor, 4, sizeof(DynamicVertex), offsetof(DynamicVertex, color));
    // The vertex array remembers this binding, so DrawDynamic has to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices);
    glBindVertexArray(0);
}

// Only the objects generated in the constructor are deleted here. The mesh cache and the shader
// programs free theirs in their own destructors, which run after this body and need the context as
// well.
GlRenderBackend::~GlRenderBackend() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &dynamicArray);
    glDeleteBuffers(1, &dynamicVertices);
    glDeleteBuffers(1, &dynamicIndices);
}

void GlRenderBackend::SetViewport(int w, int h) {
    // GL rejects a negative viewport size; anything below 1 becomes 1.
    width = std::max(w, 1);
    height = std::max(h, 1);
}

void GlRenderBackend::Draw(const DrawList& list) {
    stats = {};
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    // These must agree with the GL calls just above: SetFaceCulling compares against them and
    // would otherwise skip a call that is needed.
    culling = false;
    frontCounterClockwise = true;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Every instance of the frame goes up at once; each draw points at its run.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // This gives the buffer new storage each frame, so draws still reading the previous instances
    // are not disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(InstanceData)),
                 list.instances.data(), GL_STREAM_DRAW);
    UploadGeometry(list.geometry);
    for (const CameraPass& pass : list.passes) DrawPass(list, pass);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Runs after the passes, so the meshes just drawn carry a fresh stamp. Idle time is therefore
    // counted in calls of Draw, not in passes.
    meshes.EndFrame();
}

void GlRenderBackend::DrawPass(const DrawList& list, const CameraPass& pass) {
    const CameraView& view = pass.view;
    // glClear obeys the depth mask, and a blended draw at the end of the previous pass leaves it
    // off; without this line the depth would not be cleared.
    glDepthMask(GL_TRUE);
    if (view.clear == CameraClear::Color) {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // An overlay draws over everything in the order given.
    if (view.clear == CameraClear::Nothing)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    const glm::mat4 viewProjection = view.projection * view.view;
    // GL's own projections turn a right-handed view space into a left-handed
    // clip space; a view that mirrors (ours looks along +z) swaps the
    // triangles' apparent winding.
    const bool mirroredView = glm::determinant(glm::mat3(view.view)) * glm::determinant(glm::mat3(view.projection)) > 0.0f;
    const Light* light = Light::Main();
    // Without a main light the colour is black, so lit surfaces show ambient light only and this
    // direction has no effect.
    const glm::vec3 lightDirection = light ? glm::normalize(light->Direction()) : glm::vec3(0, -1, 0);
    const Color lightColor = light ? light->GetColor() : Color{0, 0, 0, 1};
    const float intensity = light ? light->Intensity() : 0.0f;
    const Color ambient = RenderSettings::AmbientLight();
    for (const auto& shading : shadings) {
        // Uniform values belong to their program, so each one gets the pass's values up front and
        // the draw loop can switch programs without sending them again.
        if (!shading->program.Valid()) continue;
        const ProgramUniforms& uniforms = shading->uniforms;
        glUseProgram(shading->program.Id());
        glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1i(uniforms.texture, 0);
        glUniform3f(uniforms.lightDirection, lightDirection.x, lightDirection.y, lightDirection.z);
        glUniform3f(uniforms.lightColor, lightColor.r * intensity, lightColor.g * intensity, lightColor.b * intensity);
        glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    }
    glActiveTexture(GL_TEXTURE0);
    // Starts at null because the loop above leaves its last valid program in use, which need not
    // be the one the first draw wants.
    const Shading* current = nullptr;
    for (std::uint32_t i = 0; i < pass.drawCount; ++i) {
        const MeshDraw& draw = list.draws[pass.firstDraw + i];
        const GLuint texture = textures.Get(draw.material->MainTexture());
        // Getting the shared white texture back selects the plain shader: a lit material has index
        // 2 with it and 3 with another texture.
        const Shading& shading = *shadings[ShadingIndex(draw.material->Lit(), texture != textures.White())];
        if (!shading.program.Valid()) continue;
        if (current != &shading) {
            glUseProgram(shading.program.Id());
            current = &shading;
        }
        ApplyQueueState(draw.queue);
        SetMaterial(*draw.material, texture, shading.uniforms);
        if (draw.mesh) {
            DrawMesh(draw, mirroredView);
        } else {
            // Camera-made geometry shows both sides; with culling off the second argument is
            // ignored.
            SetFaceCulling(false, true);
            DrawDynamic(draw);
        }
    }
}

// Blended queues keep testing depth but do not write it, so one blended surface does not hide
// another drawn later behind it. At source alpha 0.25, Transparent gives 0.25 of the source plus
// 0.75 of what is there, while Additive adds 0.25 of the source to all of what is there.
void GlRenderBackend::ApplyQueueState(RenderQueue queue) {
    switch (queue) {
        case RenderQueue::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case RenderQueue::Transparent:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case RenderQueue::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

void GlRenderBackend::UploadGeometry(const DynamicGeometry& geometry) {
    if (geometry.indices.empty()) return;
    // The index buffer binding belongs to the bound vertex array; a mesh's array left bound here
    // would take dynamicIndices in place of its own.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(DynamicVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
}

void GlRenderBackend::SetMaterial(const Material& material, GLuint texture, const ProgramUniforms& uniforms) {
    const Color& color = material.GetColor();
    glUniform4f(uniforms.color, color.r, color.g, color.b, color.a);
    // Packed as the vertex shader unpacks it, scale in xy and offset in zw: with scale 2 and
    // offset 0.5, a uv of 0.25 becomes 1.
    const glm::vec2 scale = material.MainTextureScale(), offset = material.MainTextureOffset();
    glUniform4f(uniforms.uvTransform, scale.x, scale.y, offset.x, offset.y);
    // Lands in texture unit 0, which DrawPass made active and uTexture samples.
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlRenderBackend::DrawDynamic(const MeshDraw& draw) {
    if (draw.indexCount == 0) return;
    glBindVertexArray(dynamicArray);
    // Constants of the inputs without an array: GL leaves them undefined
    // after a draw that read them from one, so they are set every time.
    glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
    // The four columns of an identity matrix, so positions reach uViewProjection unchanged.
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttrib4f(kModel + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                         column == 2 ? 1.0f : 0.0f, column == 3 ? 1.0f : 0.0f);
    // Neutral effects: no whitening, no glow, alpha times 1 and nothing added.
    glVertexAttrib4f(kEffects, 0.0f, 0.0f, 1.0f, 0.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                   ByteOffset(draw.firstIndex * sizeof(std::uint32_t)));
    ++stats.draws;
    stats.triangles += draw.indexCount / 3;
}

void GlRenderBackend::SetFaceCulling(bool cull, bool frontIsCounterClockwise) {
    if (cull != culling) {
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        culling = cull;
    }
    // Winding matters only while culling, so a change is put off until a culled draw needs it, and
    // the member keeps the value GL really has.
    if (cull && frontIsCounterClockwise != frontCounterClockwise) {
        glFrontFace(frontIsCounterClockwise ? GL_CCW : GL_CW);
        frontCounterClockwise = frontIsCounterClockwise;
    }
}

void GlRenderBackend::DrawMesh(const MeshDraw& draw, bool mirroredView) {
    // Must come before the bindings below: an upload binds its own array buffer and leaves no
    // vertex array bound.
    const GlMeshCache::Uploaded& uploaded = meshes.Get(*draw.mesh);
    // A part number the mesh does not have throws std::out_of_range here instead of reading past
    // the list.
    const GlMeshCache::SubMeshRange& range = uploaded.subMeshes.at(static_cast<std::size_t>(draw.subMesh));
    // Through blended surfaces the inside shows: only opaque draws skip it.
    const bool closed = range.facing != MeshFacing::BothWays && draw.queue == RenderQueue::Opaque;
    // Each mirroring, of the object or of the view, flips the winding, and two cancel out. A part
    // wound counter-clockwise outside, on an unmirrored object in a mirrored view, gives true !=
    // true, so clockwise faces count as front.
    SetFaceCulling(closed, (range.facing == MeshFacing::CounterClockwiseOutside) != (draw.mirrored != mirroredView));
    glBindVertexArray(uploaded.vertexArray);
    // BindInstances records the array buffer bound at that moment, so the instance buffer must be
    // bound first. The inputs are pointed anew for each draw because draws of one mesh share its
    // vertex array but start at different instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    GlMeshCache::BindInstances(draw.firstInstance);
    // Meshes carry no vertex colour: the input reads white.
    glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            ByteOffset(range.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++stats.draws;
    stats.instances += draw.instanceCount;
    // A part of 36 indices drawn for 10 instances counts as 120 triangles.
    stats.triangles += static_cast<std::size_t>(range.count) / 3 * draw.instanceCount;
}

}  // namespace Engine::Gl
