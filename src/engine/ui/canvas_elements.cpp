/*
 * Each pass keeps a flat list of its elements, filled by a depth-first walk and kept until it no
 * longer fits. One change count, shared by all the lists, covers component and settings changes; a
 * second, cheaper walk compares the live tree with the list to notice moved, activated or
 * reordered objects. Of runs these checks at each call and rebuilds only on a mismatch, so marking
 * a change costs no more than an increment.
 */
#include "engine/ui/canvas_elements.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_overlay.h"

#include <unordered_map>

namespace Engine::UI {
namespace {

struct PassList {
    std::uint64_t madeAt = 0;  // the change count it was built at
    UiRect rootRect;
    std::vector<CanvasElement> elements;
};

struct Lists {
    std::uint64_t changes = 1;  // lists start stale
    std::uint64_t rebuilds = 0;
    std::unordered_map<const Canvas*, PassList> byCanvas;
};

Lists& Get() {
    static Lists lists;
    return lists;
}

// Whether the raycasts reach an object as the enabled groups above it allow.
bool BlocksFromAbove(const GameObject& object) {
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent()) {
        const CanvasGroup* group = at->GetGameObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        // The group's own refusal is tested before its ignore flag, so a group that ignores its
        // parents can still keep raycasts out.
        if (!group->BlocksRaycasts()) return false;
        if (group->IgnoreParentGroups()) return true;
    }
    return true;
}

template <typename T>
const T* EnabledComponent(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Alpha, blocks and clip are passed by value: what a group or mask changes reaches its own subtree
// and not its siblings.
void Collect(const Transform& node, const UiRect& parent, float alpha, bool blocks, std::optional<UiRect> clip,
             bool isRoot, std::vector<CanvasElement>& out) {
    const GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    CanvasElement element;
    element.transform = &node;
    element.stamp = node.ChangeStamp();
    // A nested canvas switched off, or with a pass of its own, is not part of this one.
    if (const Canvas* nested = object.GetComponent<Canvas>();
        !isRoot && nested && (!nested->IsActiveAndEnabled() || nested->OwnsPass())) {
        // The entry carries just the transform and stamp, and the subtree is left out. Without it
        // StillMatches would meet an object the list lacks and force a rebuild at each call.
        element.excluded = true;
        out.push_back(element);
        return;
    }
    const UiRect rect = isRoot ? parent : ElementRect(object, parent);
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) {
        // Under an alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        blocks = (blocks || group->IgnoreParentGroups()) && group->BlocksRaycasts();
    }
    if (EnabledComponent<RectMask>(object)) clip = clip ? Intersection(*clip, rect) : rect;
    element.rect = rect;
    element.clip = clip;
    element.alpha = alpha;
    element.blocks = blocks;
    // Strict comparisons: a rectangle that merely touches the clip's edge is not shown. It is
    // still listed and its children walked, since a child may reach back into the clip.
    element.shown = !clip || (rect.max.x > clip->min.x && rect.min.x < clip->max.x && rect.max.y > clip->min.y &&
                              rect.min.y < clip->max.y);
    element.image = EnabledComponent<Image>(object);
    element.label = EnabledComponent<TextLabel>(object);
    if (object.GetComponent<RectTransform>()) element.hitGraphic = EnabledComponent<Graphic>(object);
    out.push_back(element);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Collect(*node.GetChild(i), rect, alpha, blocks, clip, false, out);
}

// Walks the live tree against the list: the same active objects in the same
// order, none moved since. Reads only objects reachable in the live tree.
bool StillMatches(const Transform& node, const std::vector<CanvasElement>& list, std::size_t& at) {
    // Inactive objects are skipped just as in Collect, so one that was switched on shows up as a
    // mismatch at its place.
    if (!node.GetGameObject().ActiveInHierarchy()) return true;
    if (at >= list.size() || list[at].transform != &node || list[at].stamp != node.ChangeStamp()) return false;
    if (list[at++].excluded) return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (!StillMatches(*node.GetChild(i), list, at)) return false;
    return true;
}

bool SameRect(const UiRect& a, const UiRect& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

GameObject& CanvasElement::Object() const { return transform->GetGameObject(); }

// The reference survives lists being added for other canvases, as an unordered_map does not move
// its elements. A later call for the same canvas may refill the vector, and Forget destroys it.
const std::vector<CanvasElement>& CanvasElements::Of(const Canvas& passRoot) {
    Lists& lists = Get();
    PassList& pass = lists.byCanvas[&passRoot];
    const GameObject& start = passRoot.GetGameObject();
    const UiRect rootRect = RectTransform::CanvasRectOf(start);
    // The walk succeeds even if the list's last objects have left the tree, as it merely ends
    // sooner; comparing the count with the list's size catches that.
    std::size_t matched = 0;
    if (pass.madeAt == lists.changes && SameRect(pass.rootRect, rootRect) &&
        StillMatches(start.GetTransform(), pass.elements, matched) && matched == pass.elements.size())
        return pass.elements;
    pass.elements.clear();
    // A nested pass root starts with the alpha, raycast blocking and mask gathered from above it,
    // so having its own pass does not free it from them.
    Collect(start.GetTransform(), rootRect, GroupAlphaAbove(start), BlocksFromAbove(start), MaskAbove(start), true,
            pass.elements);
    pass.rootRect = rootRect;
    pass.madeAt = lists.changes;
    ++lists.rebuilds;
    return pass.elements;
}

void CanvasElements::MarkChanged() { ++Get().changes; }

void CanvasElements::Forget(const Canvas& passRoot) { Get().byCanvas.erase(&passRoot); }

std::uint64_t CanvasElements::Rebuilds() { return Get().rebuilds; }

}  // namespace Engine::UI
