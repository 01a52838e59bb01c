#pragma once
// CanvasElements: a canvas pass's active elements in drawing order (parents
// first), each with its resolved rectangle, the masks' clip, the groups'
// alpha and whether raycasts reach it. Drawing and hit testing read this
// flat list instead of walking the tree and looking components up each
// frame. The list is rebuilt when something it was made from changes: any
// UI component switched on, off or destroyed, a rectangle's numbers, a group's or a
// canvas's settings (these call MarkChanged), or a change the list notices
// itself: an object of the tree moved, activated, reparented or reordered,
// or the pass root's rectangle (the screen) resized.

#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;
class Image;
class TextLabel;

struct CanvasElement {
    const Transform* transform = nullptr;
    std::uint64_t stamp = 0;      // the transform's change stamp when listed
    bool excluded = false;        // a nested canvas drawn elsewhere (or off): listed only to notice changes
    bool shown = false;           // not wholly outside the masks above
    bool blocks = false;          // the groups above let raycasts reach it
    float alpha = 1.0f;           // the groups' alpha, its own included
    UiRect rect;                  // canvas units
    std::optional<UiRect> clip;   // the masks' clip, its own included
    const Image* image = nullptr;      // enabled ones only
    const TextLabel* label = nullptr;
    const Graphic* hitGraphic = nullptr;  // its enabled Graphic when it has a RectTransform

    GameObject& Object() const;
};

class CanvasElements {
public:
    // The elements of the pass the canvas starts, rebuilt first when stale.
    static const std::vector<CanvasElement>& Of(const Canvas& passRoot);
    // Something the lists were made from changed: every list is stale.
    static void MarkChanged();
    // Drops a canvas's list (a canvas going away).
    static void Forget(const Canvas& passRoot);
    // How many lists were rebuilt so far (for tests of the staleness rules).
    static std::uint64_t Rebuilds();
};

}  // namespace Engine::UI
