#pragma once
// UiOverlay: draws the screen-space canvases over the cameras' passes, one
// pass per canvas by sort order (ties in the order enabled). Each canvas's
// images and texts are drawn in hierarchy order, parents first, with the
// canvas groups' alpha; runs of one sprite (or the glyph atlas) share a draw.
// A nested canvas that overrides the sorting gets a pass of its own at its
// order. World canvases are not drawn yet.

#include "engine/render/overlay_source.h"

#include "engine/render/draw_list.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/rect_transform.h"

#include <glm/mat4x4.hpp>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Material;
}

namespace Engine::UI {

class Canvas;
struct CanvasElement;

// The alpha the enabled canvas groups above an object (not its own) give it.
float GroupAlphaAbove(const GameObject& object);
// Where the enabled RectMasks above an object (not its own) clip it, in its
// canvas's units; nothing when none does.
std::optional<UiRect> MaskAbove(const GameObject& object);

class UiOverlay final : public IOverlaySource {
public:
    // Makes the overlay the draw list's source (idempotent).
    static void Install();

    void AddOverlayPasses(DrawList& out, glm::vec2 screenPixels) override;

    // Appends the geometry of a pass's elements: rects in canvas units
    // turned to world or screen by toTarget; a draw per run of one material.
    void EmitElements(const std::vector<CanvasElement>& elements, const glm::mat4& toTarget, DrawList& out);

private:
    const Material* MaterialFor(const std::string& texture);

    std::map<std::string, std::shared_ptr<Material>> materials;  // by texture
    std::string lastTexture;
    const Material* lastMaterial = nullptr;
    std::vector<Canvas*> canvases;
    TextLine line;
};

}  // namespace Engine::UI
