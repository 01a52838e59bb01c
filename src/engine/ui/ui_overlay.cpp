/*
 * Draws the screen-space canvases by adding passes, draws and geometry to the frame's DrawList.
 * AddOverlayPasses brings layouts and scales up to date, then opens a pass per canvas and hands
 * its elements to EmitElements. That builds the geometry with AddImage and AddText, takes
 * materials from MaterialFor, and joins neighbouring draws of one material. Texts use the one
 * glyph source set by SetGlyphSource.
 */
#include "engine/ui/ui_overlay.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_elements.h"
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

// Returns a reference to the pointer, so the setter and the getter share one slot. It is null
// until a source is set and nothing here deletes it, so whoever sets it must keep it alive.
IGlyphSource*& InstalledGlyphs() {
    static IGlyphSource* source = nullptr;
    return source;
}

}  // namespace

std::optional<UiRect> MaskAbove(const GameObject& object) {
    // Stays empty when no mask is found, which differs from a clip of no area. Each further mask
    // up the hierarchy can only narrow the clip.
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
    // The groups were gathered nearest first, hence the reverse walk. From the top, 0.5, then 0.8
    // ignoring its parents, then 0.5 gives 0.5, 0.8 and finally 0.4.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        alpha = (*it)->IgnoreParentGroups() ? (*it)->Alpha() : alpha * (*it)->Alpha();
    return alpha;
}

void SetGlyphSource(IGlyphSource* source) { InstalledGlyphs() = source; }
IGlyphSource* GlyphSource() { return InstalledGlyphs(); }

void UiOverlay::Install() {
    // Lives until the program ends, so the pointer handed over stays valid, and a repeated call
    // passes the same one.
    static UiOverlay overlay;
    SetOverlaySource(&overlay);
}

const Material* UiOverlay::MaterialFor(const std::string& texture) {
    // Neighbours mostly share a texture: skip the look-up for a repeat.
    if (lastMaterial && texture == lastTexture) return lastMaterial;
    // One material is made per texture and kept. Draws hold its address and EmitElements compares
    // addresses to join them, so a texture must keep giving the same object.
    auto [at, added] = materials.try_emplace(texture);
    if (added) {
        at->second = std::make_shared<Material>();
        at->second->SetName("UI " + texture);
        at->second->SetMainTexture(texture);
        at->second->SetLit(false);
        at->second->SetRenderMode(Material::RenderMode::Transparent);
    }
    lastTexture = texture;
    lastMaterial = at->second.get();
    return lastMaterial;
}

void UiOverlay::EmitElements(const std::vector<CanvasElement>& elements, const glm::mat4& toTarget, DrawList& out) {
    const auto emit = [&](const Material& material, auto&& add) {
        // What add() appended is measured by the index count before and after it, so add must only
        // append. An element that adds no indices makes no draw.
        const auto first = static_cast<std::uint32_t>(out.geometry.indices.size());
        add();
        const auto count = static_cast<std::uint32_t>(out.geometry.indices.size()) - first;
        if (count == 0) return;
        // Only a draw of the current pass may be extended; at the start of a pass the last draw
        // belongs to an earlier one. This reads passes.back(), so a pass with its firstDraw set
        // must be in the list before EmitElements is called.
        MeshDraw* last = out.draws.size() > out.passes.back().firstDraw ? &out.draws.back() : nullptr;
        // Joining also needs the index ranges to touch: a draw of 6 indices from 12 takes in one
        // that starts at 18.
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
    IGlyphSource* glyphs = GlyphSource();
    for (const CanvasElement& element : elements) {
        if (!element.shown) continue;
        // The image goes before the label, so an object's text lies over its own image.
        if (const Image* image = element.image) {
            const Color& c = image->GetColor();
            const glm::vec4 color(c.r, c.g, c.b, c.a * element.alpha);
            emit(*MaterialFor(image->Sprite()), [&] { AddImage(*image, element.rect, color, toTarget, out.geometry); });
        }
        // Without a glyph source labels are skipped and images are still drawn.
        if (const TextLabel* label = element.label; label && glyphs) {
            const Color& c = label->GetColor();
            const glm::vec4 color(c.r, c.g, c.b, c.a * element.alpha);
            emit(*MaterialFor(glyphs->AtlasTexture()),
                 [&] { AddText(*label, element.rect, color, toTarget, *glyphs, line, out.geometry); });
        }
    }
}

void UiOverlay::AddOverlayPasses(DrawList& out, glm::vec2 screen) {
    LayoutRebuilder::RebuildMarked();
    Canvas::ScreenPasses(canvases);
    // Scalers run in a loop of their own, ahead of the drawing loop that reads ScaleFactor().
    for (Canvas* canvas : canvases) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
    }
    for (Canvas* canvas : canvases) {
        CameraPass pass;
        // One unit is one pixel, with the origin at the bottom left. Clearing nothing keeps what
        // the passes before have drawn.
        pass.view.projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
        pass.view.clear = CameraClear::Nothing;
        pass.firstDraw = static_cast<std::uint32_t>(out.draws.size());
        out.passes.push_back(pass);
        const float scale = canvas->ScaleFactor();
        // Canvas units become pixels here: at a scale of 2, a point at 100 lands on pixel 200.
        const glm::mat4 toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        EmitElements(CanvasElements::Of(*canvas), toPixels, out);
    }
}

}  // namespace Engine::UI
