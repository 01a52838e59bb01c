#pragma once
// LayoutRebuilder: which layouts need laying out again, and doing it. A
// layout is a layout group with the groups nested below it; a change that
// can move things (an element's numbers, an element appearing or going, a
// group's or a LayoutElement's settings) marks the outermost group of the
// unbroken chain of groups above the change. The UI lays out every marked
// layout once before it is hit-tested or drawn, so many changes in a frame
// cost one rebuild, and a frame without changes rebuilds nothing.

#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout the element belongs to (its own group's, or its
    // parent's); nothing when neither holds a layout group.
    static void MarkForRebuild(RectTransform& element);
    static void MarkForRebuild(GameObject& element);
    // Lays out now the layout the element belongs to, and unmarks it.
    static void ForceRebuild(RectTransform& element);
    // Lays out every marked layout once (each nested group after the group
    // that places it); marks made while it runs wait for the next call.
    static void RebuildMarked();

    static bool AnyMarked();
    // The groups laid out by the last RebuildMarked or ForceRebuild.
    static std::size_t GroupsRebuiltLastTime();
    // Forgets the marks (reset hook).
    static void Reset();
};

}  // namespace Engine::UI
