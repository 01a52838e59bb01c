#pragma once
// Selectable: the base of the controls a pointer presses. It keeps one of
// five selection states from what the pointer does and whether it may be
// used: Disabled while not interactable (its own flag, or a canvas group
// above it that is not interactable), else Pressed while a pointer is held
// down on it, else Selected while it is the selected control, else
// Highlighted while a pointer is over it, else Normal. Each change of state,
// and each enabling, runs DoStateTransition, which a subclass overrides to
// show the state (calling the base first); the base shows nothing itself.
//
// The hooks a subclass may override, in order: Awake (creation), OnEnable
// (enabling), OnPointerDown, OnPointerUp, DoStateTransition, and a Button's
// OnPointerClick.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine::UI {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Its own flag; setting it re-evaluates the state.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Its flag and the canvas groups above it together.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const { return currentState; }

    // Makes it the selected control (the one selected before is deselected);
    // nothing while it is not interactable or not active.
    void Select();
    // The selected control, or null.
    static Selectable* CurrentSelected();
    // Deselects whatever is selected.
    static void ClearSelection();

    // Re-evaluates the state (a canvas group above changed, say); runs the
    // transition only when the state changed.
    void RefreshState();
    // Re-evaluates every selectable on the object and below it.
    static void RefreshStatesUnder(GameObject& root);

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    static void Describe(Content::TypeBuilder<Selectable>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Shows `state`; `instant` when it should appear at once (on enabling).
    virtual void DoStateTransition(SelectionState state, bool instant);

    // Whether a pointer is over it and held down on it now.
    bool IsPointerInside() const { return pointerInside; }
    bool IsPointerDown() const { return pointerDown; }

private:
    SelectionState EvaluateState() const;
    void Evaluate(bool force, bool instant);

    bool interactable = true;
    SelectionState currentState = SelectionState::Normal;
    bool pointerInside = false;
    bool pointerDown = false;
};

}  // namespace Engine::UI
