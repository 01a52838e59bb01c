/*
 * Connects the runtime's render phase to the backend in use. Setting a backend registers a frame
 * callback, which gathers the enabled cameras, turns each into a view, builds the draw list and
 * passes it on. One static state holds the backend, the builder and the reused buffers. BuildFrame
 * runs the same build into the caller's list and needs no backend.
 */
#include "engine/render/render_system.h"

#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <memory>

namespace Engine {
namespace {

struct FrameState {
    IRenderBackend* backend = nullptr;
    Runtime::SystemId system = 0;
    std::unique_ptr<DrawListBuilder> builder;
    std::vector<Camera*> cameras;
    std::vector<CameraView> views;
    DrawList list;
};

FrameState& State() {
    static FrameState state;
    return state;
}

// The builder is made on first use and then kept from frame to frame. Views follow the camera
// order that EnabledByDepth gives.
void Build(FrameState& state, DrawList& out) {
    if (!state.builder) state.builder = std::make_unique<DrawListBuilder>();
    Camera::EnabledByDepth(state.cameras);
    state.views.clear();
    for (const Camera* camera : state.cameras) state.views.push_back(RenderSystem::ViewOf(*camera));
    state.builder->Build(state.views, out, static_cast<float>(Time::DeltaTime()));
}

void DrawFrame() {
    FrameState& state = State();
    if (!state.backend) return;
    Build(state, state.list);
    state.backend->Draw(state.list);
}

}  // namespace

void RenderSystem::Use(IRenderBackend* backend) {
    FrameState& state = State();
    state.backend = backend;
    // A system id of 0 means not registered. Swapping one backend for another changes only the
    // pointer, so a frame is never drawn twice.
    if (backend && state.system == 0) {
        state.system = Runtime::Get().AddSystem(FramePhase::Render, DrawFrame);
        Runtime::Get().AddResetHook("engine.render", [] { Use(nullptr); });
    } else if (!backend && state.system != 0) {
        Runtime::Get().RemoveSystem(state.system);
        state.system = 0;
        state.list.Clear();
    }
}

IRenderBackend* RenderSystem::Backend() { return State().backend; }

CameraView RenderSystem::ViewOf(const Camera& camera) {
    CameraView view;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    const Transform& transform = camera.GetTransform();
    view.position = transform.Position();
    view.forward = transform.Forward();
    view.cullingMask = camera.CullingMask();
    // Only the Depth flag maps to a depth clear; any other setting clears colour.
    view.clear = camera.ClearFlags() == CameraClearFlags::Depth ? CameraClear::Depth : CameraClear::Color;
    view.clearColor = camera.BackgroundColor();
    return view;
}

void RenderSystem::BuildFrame(DrawList& out) { Build(State(), out); }

}  // namespace Engine
