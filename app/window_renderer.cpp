/*
 * Registers itself with the render system and its font atlas with the UI for as long as it lives,
 * passing each draw list on to the OpenGL backend.
 */
#include "window_renderer.h"

#include "engine/content/content_root.h"
#include "engine/log/log.h"
#include "engine/ui/glyph_source.h"
#include "engine/window/screen.h"

namespace QuorApp {

WindowRenderer::WindowRenderer() : glyphs(Engine::Content::Root() / "fonts" / "DejaVuSans.ttf") {
    Engine::RenderSystem::Use(this);
    if (glyphs.Ready()) Engine::UI::SetGlyphSource(&glyphs);
    else Engine::Log::Warning("The UI font could not be opened: texts are not drawn");
}

WindowRenderer::~WindowRenderer() {
    // Both globals point into this object, so they are cleared before its members go.
    Engine::UI::SetGlyphSource(nullptr);
    Engine::RenderSystem::Use(nullptr);
}

void WindowRenderer::Draw(const Engine::DrawList& list) {
    gl.SetViewport(Engine::Screen::Width(), Engine::Screen::Height());
    gl.Draw(list);
    if (afterDraw) afterDraw();
}

}  // namespace QuorApp
