#include "engine/ui/ui_overlay.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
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

std::optional<UiRect> MaskAbove(const GameObject& object) {
    std::optional<UiRect> clip;
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent()) {
        const GameObject& above = at->GetGameObject();
        if (const RectMask* mask = above.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
            const UiRect rect = RectTransform::CanvasRectOf(above);
            clip = clip ? Intersection(*clip, rect) : rect;
        }
    }
    return clip;
}

float GroupAlphaAbove(const GameObject& object) {
    // Multiplied from the top down, so a group ignoring its parents restarts it.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        if (const CanvasGroup* group = at->GetGameObject().GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
            groups.push_back(group);
    float alpha = 1.0f;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        alpha = (*it)->IgnoreParentGroups() ? (*it)->Alpha() : alpha * (*it)->Alpha();
    return alpha;
}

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
    UiRect rect = parent;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->ParentCanvas()) {
        // A nested canvas switched off draws nothing; one with its own pass is drawn there.
        if (!nested->IsActiveAndEnabled() || (nested->OwnsPass() && &object != passRoot)) return;
        if (&object != passRoot) rect = ElementRect(object, parent);
    } else if (!nested) {
        rect = ElementRect(object, parent);
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    const std::optional<UiRect> clipAbove = clip;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
        clip = clip ? Intersection(*clip, rect) : rect;
    // Wholly outside the masks above: not drawn (its children may still be inside).
    const bool shown = !clip || (rect.max.x > clip->min.x && rect.min.x < clip->max.x && rect.max.y > clip->min.y &&
                                 rect.min.y < clip->max.y);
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
    if (const Image* image = object.GetComponent<Image>(); shown && image && image->IsActiveAndEnabled()) {
        const Color& c = image->GetColor();
        const glm::vec4 color(c.r, c.g, c.b, c.a * alpha);
        emit(*MaterialFor(image->Sprite()), [&] { AddImage(*image, rect, color, toTarget, out.geometry); });
    }
    if (const TextLabel* label = object.GetComponent<TextLabel>(); shown && label && label->IsActiveAndEnabled()) {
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
    clip = clipAbove;
}

void UiOverlay::AddOverlayPasses(DrawList& out, glm::vec2 screen) {
    LayoutRebuilder::RebuildMarked();
    Canvas::ScreenPasses(canvases);
    for (Canvas* canvas : canvases) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
    }
    for (Canvas* canvas : canvases) {
        CameraPass pass;
        pass.view.projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
        pass.view.clear = CameraClear::Nothing;
        pass.firstDraw = static_cast<std::uint32_t>(out.draws.size());
        out.passes.push_back(pass);
        const float scale = canvas->ScaleFactor();
        const glm::mat4 toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        // A nested canvas's pass starts at its place, with the groups above it.
        const GameObject& start = canvas->GetGameObject();
        passRoot = &start;
        clip = MaskAbove(start);
        EmitTree(start, RectTransform::CanvasRectOf(start), GroupAlphaAbove(start), toPixels, out);
        passRoot = nullptr;
        clip.reset();
    }
}

}  // namespace Engine::UI
