#pragma once
// CanvasGroup: rules for a UI subtree. Every element below it is drawn with
// its alpha multiplied by the group's (groups below multiply again); a group
// that is not interactable makes the Buttons below it refuse clicks, and one
// that does not block raycasts lets the pointer through its elements to what
// lies under them. A group that ignores its parent groups starts afresh:
// the groups above it count for nothing below it.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    // Changing it re-evaluates the selection states below (see Selectable).
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    static void Describe(Content::TypeBuilder<CanvasGroup>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Whether the enabled groups on the object and above it let its controls
// take clicks (every one interactable, up to one that ignores its parents).
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace Engine::UI
