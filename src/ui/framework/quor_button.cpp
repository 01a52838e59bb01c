/*
 * Drives a button's look, clips and click sound from its selection state and its focus flag.
 * DoStateTransition shows the groups that fit the state and points playOnClick at the matching
 * sound, and OnPointerClick later plays whatever it points at. SetFocus runs the same transition
 * again, so look and sound follow a focus change together. Awake fills in group references that
 * content left empty, and a group that stays null is skipped when the look changes.
 */
#include "ui/framework/quor_button.h"

#include "engine/anim/animation.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/button_clips.h"
#include "ui/framework/quor_pointer_sfx.h"

#include <string>

namespace Quor::UI {

namespace {

// The direct children in order, then each child's subtree in order.
Engine::GameObject* FindGroup(Engine::Transform& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (node.GetChild(i)->GetGameObject().Name() == name) return &node.GetChild(i)->GetGameObject();
    // Reached when no direct child matches. With the children A, which holds an IdleGroup of its
    // own, and IdleGroup, the direct child is returned although A comes first.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Engine::GameObject* found = FindGroup(*node.GetChild(i), name)) return found;
    return nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& group, bool shown) {
    if (Engine::GameObject* object = group.Get()) object->SetActive(shown);
}

}  // namespace

void QuorButton::Describe(Engine::Content::TypeBuilder<QuorButton>& type) {
    type.Inherit<Engine::UI::Button>();
    type.Field("enabledGroup", &QuorButton::enabledGroup)
        .Field("focusedGroup", &QuorButton::focusedGroup)
        .Field("disabledGroup", &QuorButton::disabledGroup)
        .Field("onClickEnabledSfx", &QuorButton::onClickEnabledSfx)
        .Field("onClickFocusSfx", &QuorButton::onClickFocusSfx)
        .Field("onClickDisabledSfx", &QuorButton::onClickDisabledSfx)
        .Field("playOnlyOnInteractable", &QuorButton::playOnlyOnInteractable)
        .Field("isFocus", &QuorButton::isFocus);
}

void QuorButton::Awake() {
    Button::Awake();
    // The table holds pointers to the fields, so a group found by the search is stored in the
    // button itself. A field already set is left alone.
    const struct {
        Engine::Ref<Engine::GameObject>* group;
        const char* field;
        const char* childName;
    } groups[] = {{&enabledGroup, "enabledGroup", "IdleGroup"},
                  {&focusedGroup, "focusedGroup", "FocusGroup"},
                  {&disabledGroup, "disabledGroup", "DisabledGroup"}};
    for (const auto& entry : groups) {
        if (*entry.group) continue;
        if (Engine::GameObject* found = FindGroup(GetTransform(), entry.childName)) {
            *entry.group = *found;
            Engine::Log::Warning(
                "{0} is not set on QuorButton {1}; it was found by a search, which is slow: set it in the template",
                entry.field, GetGameObject().Name());
        } else {
            Engine::Log::Error("{0} is not set on QuorButton", entry.field);
        }
    }
    // The button plays its own sounds; a second set would play each twice.
    if (auto* sounds = GetGameObject().GetComponent<QuorPointerSfx>()) {
        Engine::Log::Warning("An QuorPointerSfx component was found on {0} and will be ignored. Please remove.",
                             GetGameObject().Name());
        sounds->SetEnabled(false);
    }
}

void QuorButton::ShowGroups(bool enabled, bool focused, bool disabled) {
    SetShown(enabledGroup, enabled);
    SetShown(focusedGroup, focused);
    SetShown(disabledGroup, disabled);
}

void QuorButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // Disabled is tested before focus: with isFocus true, the Disabled state gives (false, false,
    // true), and another state gives (true, true, false). The enabled group stays on under the
    // focus group.
    if (state == SelectionState::Disabled) {
        ShowGroups(false, false, true);
        playOnClick = &onClickDisabledSfx;
    } else if (isFocus) {
        ShowGroups(true, true, false);
        playOnClick = &onClickFocusSfx;
    } else {
        ShowGroups(true, false, false);
        playOnClick = &onClickEnabledSfx;
    }
}

void QuorButton::OnEnable() {
    Button::OnEnable();
    // Fetched before a clip is asked for, because both the paused path below and PlayClip read
    // anim.
    anim = GetGameObject().GetComponent<Engine::Animation>();
    if (auto* paused = GetGameObject().GetComponent<AnimateEvenWhenPaused>()) {
        animatePaused = *paused;
        Engine::Animation* clips = anim.Get();
        // This path does not go through PlayClip, so the idle clip is played here even when the
        // button is not interactable. Without an Animation the clip is set to null.
        paused->SetClip(clips ? clips->GetClip(IdleAnim) : nullptr);
        paused->Play();
        return;
    }
    PlayClip(IdleAnim);
    // The focus sound wins over the disabled one here, so a focused disabled
    // button keeps the focus sound while its disabled group shows.
    if (isFocus) playOnClick = &onClickFocusSfx;
    else if (CurrentSelectionState() == SelectionState::Disabled) playOnClick = &onClickDisabledSfx;
    else playOnClick = &onClickEnabledSfx;
}

void QuorButton::SetFocus(bool value) {
    if (value == isFocus) return;
    // Stored before the transition, which reads isFocus to choose the groups and the sound.
    isFocus = value;
    DoStateTransition(CurrentSelectionState(), true);
}

void QuorButton::PlayClip(std::string_view name) {
    // A button that is not interactable plays no idle, press or release clip from here.
    if (!IsInteractable()) return;
    PlayButtonClip(anim.Get(), animatePaused.Get(), name);
}

void QuorButton::OnPointerDown() {
    Button::OnPointerDown();
    PlayClip(DownAnim);
}

void QuorButton::OnPointerUp() {
    Button::OnPointerUp();
    PlayClip(UpAnim);
}

void QuorButton::OnPointerClick() {
    // The sound is played before the base class handles the click, so a click listener that
    // changes the focus or the state cannot change the sound of this click. With
    // playOnlyOnInteractable false, a disabled button still plays the sound chosen for it.
    if (!(playOnlyOnInteractable && !IsInteractable()) && playOnClick->IsSet())
        Audio::SoundManager::Instance().PlaySfx(playOnClick, GetGameObject());
    Button::OnPointerClick();
}

}  // namespace Quor::UI
