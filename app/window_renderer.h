#pragma once
// WindowRenderer: what a window run draws with. The OpenGL backend replays
// each frame's draw list at the screen's current size (so a resized window
// keeps filling), and texts are laid out through the bundled font. Made once
// the window's context is current and the content root is set; it uninstalls
// itself when destroyed.

#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/ttf/ttf_glyph_atlas.h"

#include <functional>

namespace QuorApp {

class WindowRenderer final : public Engine::IRenderBackend {
public:
    WindowRenderer();
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    void Draw(const Engine::DrawList& list) override;
    // Runs after each frame is drawn, before it is shown (a screenshot reads it then).
    void SetAfterDraw(std::function<void()> callback) { afterDraw = std::move(callback); }

private:
    Engine::Gl::GlRenderBackend gl;
    Engine::UI::TtfGlyphAtlas glyphs;
    std::function<void()> afterDraw;
};

}  // namespace QuorApp
