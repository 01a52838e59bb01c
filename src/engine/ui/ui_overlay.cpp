#include "engine/ui/ui_overlay.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine::UI {
namespace {

IGlyphSource*& InstalledGlyphs() {
    static IGlyphSource* source = nullptr;
    return source;
}

}  // namespace

void SetGlyphSource(IGlyphSource* source) { InstalledGlyphs() = source; }
IGlyphSource* GlyphSource() { return InstalledGlyphs(); }

void UiOverlay::Install() {
    static UiOverlay overlay;
    SetOverlaySource(&overlay);
}

const Material* UiOverlay::MaterialFor(const std::string& texture) {
    auto [at, added] = materials.try_emplace(texture);
    if (added) {
        at->second = std::make_shared<Material>();
        at->second->SetName("UI " + texture);
        at->second->SetMainTexture(texture);
        at->second->SetLit(false);
        at->second->SetRenderMode(Material::RenderMode::Transparent);
    }
    return at->second.get();
}

void UiOverlay::EmitTree(const GameObject& object, const UiRect& parent, float alpha, const glm::mat4& toTarget,
                         DrawList& out) {
    if (!object.ActiveInHierarchy()) return;
    const UiRect rect = object.GetComponent<Canvas>() ? parent : ElementRect(object, parent);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    const auto emit = [&](const Material& material, auto&& add) {
        const auto first = static_cast<std::uint32_t>(out.geometry.indices.size());
        add();
        const auto count = static_cast<std::uint32_t>(out.geometry.indices.size()) - first;
        if (count == 0) return;
        MeshDraw* last = out.draws.size() > out.passes.back().firstDraw ? &out.draws.back() : nullptr;
        if (last && !last->mesh && last->material == &material && last->firstIndex + last->indexCount == first) {
            last->indexCount += count;
            return;
        }
        MeshDraw draw;
        draw.material = &material;
        draw.queue = RenderQueue::Transparent;
        draw.instanceCount = 1;
        draw.firstIndex = first;
        draw.indexCount = count;
        out.draws.push_back(draw);
        ++out.passes.back().drawCount;
    };
    if (const Image* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled()) {
        const Color& c = image->GetColor();
        const glm::vec4 color(c.r, c.g, c.b, c.a * alpha);
        emit(*MaterialFor(image->Sprite()), [&] { AddImage(*image, rect, color, toTarget, out.geometry); });
    }
    if (const TextLabel* label = object.GetComponent<TextLabel>(); label && label->IsActiveAndEnabled()) {
        if (IGlyphSource* glyphs = GlyphSource()) {
            const Color& c = label->GetColor();
            const glm::vec4 color(c.r, c.g, c.b, c.a * alpha);
            emit(*MaterialFor(glyphs->AtlasTexture()),
                 [&] { AddText(*label, rect, color, toTarget, *glyphs, line, out.geometry); });
        }
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        EmitTree(transform.GetChild(i)->GetGameObject(), rect, alpha, toTarget, out);
}

void UiOverlay::AddOverlayPasses(DrawList& out, glm::vec2 screen) {
    LayoutRebuilder::RebuildMarked();
    canvases.clear();
    for (Canvas* canvas : Canvas::Enabled())
        if (canvas->IsScreenSpace() && canvas->GetGameObject().ActiveInHierarchy()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : canvases) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
        CameraPass pass;
        pass.view.projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
        pass.view.clear = CameraClear::Nothing;
        pass.firstDraw = static_cast<std::uint32_t>(out.draws.size());
        out.passes.push_back(pass);
        const float scale = canvas->ScaleFactor();
        const glm::mat4 toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        EmitTree(canvas->GetGameObject(), {glm::vec2(0.0f), canvas->CanvasSize()}, 1.0f, toPixels, out);
    }
}

}  // namespace Engine::UI
