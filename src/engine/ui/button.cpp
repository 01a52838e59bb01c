/*
 * Carries clicks, made directly or by object path, to a button's click event, and holds the change
 * handling of canvas groups and masks and the registration of the UI component types. Whether a
 * control may act depends on the groups on it and above it, so group changes that bear on this
 * refresh the selectables below. Other group and mask changes mark the canvas elements as changed.
 */
#include "engine/ui/button.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_elements.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

// Walks from the object itself up to the root, passing over groups that are off. Interactable is
// tested first, so a blocked group blocks even when it ignores its parents. Under a blocked outer
// group, an interactable inner group gives true if it ignores its parents; otherwise the walk goes
// on and gives false.
bool GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const CanvasGroup* group = at->GetGameObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) return true;
    }
    return true;
}

bool Button::Click() {
    if (!IsActiveAndEnabled()) return false;
    // Read before the click, since a handler may change the button's state; the result tells
    // whether this click could go through.
    const bool clickable = Clickable();
    OnPointerClick();
    return clickable;
}

void Button::OnPointerClick() {
    if (Clickable()) OnClick.Raise();
}

Button* Button::FindByPath(std::string_view path) {
    // "Canvas/Panel/Ok" splits at index 6: the object "Canvas" is looked up, then "Panel/Ok" below
    // it. Without a slash the whole path names the root.
    const std::size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root) return nullptr;
    if (slash == std::string_view::npos) return root->GetComponent<Button>();
    Transform* target = root->GetTransform().Find(path.substr(slash + 1));
    return target ? target->GetGameObject().GetComponent<Button>() : nullptr;
}

bool Button::ClickPath(std::string_view path) {
    Button* button = FindByPath(path);
    return button && button->Click();
}

void Button::Describe(Content::TypeBuilder<Button>& type) { type.Inherit<Selectable>(); }

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    // Stored before the refresh, so a state worked out during it sees the new value.
    interactable = value;
    Selectable::RefreshStatesUnder(GetGameObject());
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups == value) return;
    ignoreParentGroups = value;
    CanvasElements::MarkChanged();
    Selectable::RefreshStatesUnder(GetGameObject());
}

// A group switched on or off changes what the controls below may do.
void CanvasGroup::OnEnable() {
    CanvasElements::MarkChanged();
    // An interactable group that does not ignore its parents changes nothing in
    // GroupsAllowInteraction, so switching it on needs no refresh.
    if (!interactable || ignoreParentGroups) Selectable::RefreshStatesUnder(GetGameObject());
}

void CanvasGroup::OnDisable() {
    CanvasElements::MarkChanged();
    if (!interactable || ignoreParentGroups) Selectable::RefreshStatesUnder(GetGameObject());
}

void CanvasGroup::SetAlpha(float value) {
    if (alpha == value) return;
    // Stored as given, without a clamp.
    alpha = value;
    CanvasElements::MarkChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts == value) return;
    blocksRaycasts = value;
    CanvasElements::MarkChanged();
}

void CanvasGroup::Describe(Content::TypeBuilder<CanvasGroup>& type) {
    // Binds the members themselves, so the setters' change marking and refresh are not part of
    // this path.
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void RectMask::Describe(Content::TypeBuilder<RectMask>&) {}
void RectMask::OnEnable() { CanvasElements::MarkChanged(); }
void RectMask::OnDisable() { CanvasElements::MarkChanged(); }

void RegisterUiContent(Content::Registry& registry) {
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Selectable>("Selectable");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasScaler>("CanvasScaler");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    registry.RegisterComponent<LayoutElement>("LayoutElement");
    registry.RegisterComponent<RectMask>("RectMask");
}

}  // namespace Engine::UI
