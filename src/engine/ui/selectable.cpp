/*
 * Derives a control's state from its own flag, the canvas groups, the pointer flags and one
 * selection shared by all controls. Pointer events and setters change one of these inputs and then
 * go through Evaluate, which runs the transition only when the result differs or it is forced.
 * Selecting a control also refreshes the one selected before.
 */
#include "engine/ui/selectable.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_group.h"

#include <utility>
#include <vector>

namespace Engine::UI {
namespace {

Ref<Selectable>& SelectedRef() {
    static Ref<Selectable> selected;
    static bool hooked = false;
    if (!hooked) {
        // Set before the hook is added so that it is registered once. The hook drops the selection
        // without refreshing the control that held it.
        hooked = true;
        Runtime::Get().AddResetHook("engine.ui.selection", [] { SelectedRef() = nullptr; });
    }
    return selected;
}

void RefreshBelow(Transform& node) {
    std::vector<Selectable*> found;
    node.GetGameObject().GetComponents<Selectable>(found);
    for (Selectable* selectable : found) selectable->RefreshState();
    // Inactive children are visited too; RefreshState ignores those that are not active and
    // enabled.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) RefreshBelow(*node.GetChild(i));
}

}  // namespace

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // The flag is already false here, so the refresh inside ClearSelection takes an active control
    // straight to Disabled, not through Normal.
    if (!interactable && CurrentSelected() == this) ClearSelection();
    if (IsActiveAndEnabled()) Evaluate(false, false);
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetGameObject()); }

Selectable::SelectionState Selectable::EvaluateState() const {
    // The order of the tests is the precedence: a control that is pressed, selected and under the
    // pointer reads Pressed, then Selected once released.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (CurrentSelected() == this) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Evaluate(bool force, bool instant) {
    const SelectionState state = EvaluateState();
    if (!force && state == currentState) return;
    // Stored before the transition runs, so an override that evaluates again sees the new state
    // and does not recurse.
    currentState = state;
    DoStateTransition(state, instant);
}

void Selectable::RefreshState() {
    if (IsActiveAndEnabled()) Evaluate(false, false);
}

void Selectable::RefreshStatesUnder(GameObject& root) { RefreshBelow(root.GetTransform()); }

void Selectable::Select() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Ref<Selectable>& selected = SelectedRef();
    if (selected.Get() == this) return;
    const Ref<Selectable> before = selected;
    // The new selection must be in place before the previous control refreshes, or that one would
    // still evaluate as Selected.
    selected = Ref<Selectable>(this);
    if (Selectable* previous = before.Get()) previous->RefreshState();
    RefreshState();
}

Selectable* Selectable::CurrentSelected() { return SelectedRef().Get(); }

void Selectable::ClearSelection() {
    const Ref<Selectable> before = std::exchange(SelectedRef(), nullptr);
    if (Selectable* previous = before.Get()) previous->RefreshState();
}

void Selectable::OnPointerDown() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    pointerDown = true;
    Select();
    // Select may have re-entered and changed what it is; evaluate after.
    Evaluate(false, false);
}

void Selectable::OnPointerUp() {
    // Interactability is not asked here, so a control disabled during a press still lets go of it.
    if (!pointerDown) return;
    pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter() {
    pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit() {
    pointerInside = false;
    RefreshState();
}

void Selectable::Awake() {}

// Forced because OnDisable puts the state back to Normal without a transition; an unforced
// evaluation giving Normal would show nothing.
void Selectable::OnEnable() { Evaluate(true, true); }

void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
    if (CurrentSelected() == this) SelectedRef() = nullptr;
    currentState = SelectionState::Normal;
}

void Selectable::OnDestroy() {
    if (CurrentSelected() == this) SelectedRef() = nullptr;
}

void Selectable::DoStateTransition(SelectionState /*state*/, bool /*instant*/) {}

void Selectable::Describe(Content::TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
}

}  // namespace Engine::UI
