#pragma once
// RenderSystem: once a frame, in the loop's render phase, builds the draw list
// of every enabled camera (lowest depth first) and hands it to the drawing
// backend in use. With no backend, as in plain headless runs, nothing is
// built: rendering costs those runs nothing.

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace Engine {

class Camera;

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Draws one frame's list; the list lives until the next frame.
    virtual void Draw(const DrawList& list) = 0;
};

// A backend that draws nothing: tests and benchmarks read the list it got.
class HeadlessRenderBackend final : public IRenderBackend {
public:
    void Draw(const DrawList& list) override {
        last = &list;
        ++frames;
    }
    const DrawList* LastList() const { return last; }
    int Frames() const { return frames; }

private:
    const DrawList* last = nullptr;
    int frames = 0;
};

class RenderSystem {
public:
    // Draws every following frame with backend, or stops drawing (nullptr).
    // The backend must outlive its use; a Runtime reset stops it too.
    static void Use(IRenderBackend* backend);
    static IRenderBackend* Backend();

    // What a camera's pass needs of it, as it stands now.
    static CameraView ViewOf(const Camera& camera);
    // Builds the list of the enabled cameras now, without a backend
    // (dynamic renderers advance by the frame's delta time).
    static void BuildFrame(DrawList& out);
};

}  // namespace Engine
