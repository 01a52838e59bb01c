/*
 * Switches a tab button between its four looks and reports clicks by id, and closes or hides a
 * target object for CloseButton. Show does the switching by turning one group on and the others
 * off. Awake checks the four groups once and keeps the result in referencesValid, which Select,
 * Deselect and SetFocus consult before they touch the look.
 */
#include "ui/framework/quor_tab_button.h"

#include "engine/anim/animation.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/button_clips.h"

namespace Quor::UI {

void QuorTabButton::Describe(Engine::Content::TypeBuilder<QuorTabButton>& type) {
    type.Field("inactiveGroup", &QuorTabButton::inactiveGroup)
        .Field("activeGroup", &QuorTabButton::activeGroup)
        .Field("focusGroup", &QuorTabButton::focusGroup)
        .Field("disabledGroup", &QuorTabButton::disabledGroup)
        .Field("buttonPip", &QuorTabButton::buttonPip)
        .Field("buttonId", &QuorTabButton::buttonId);
}

void QuorTabButton::Awake() {
    anim = GetGameObject().GetComponent<Engine::Animation>();
    if (auto* paused = GetGameObject().GetComponent<AnimateEvenWhenPaused>()) {
        animatePaused = *paused;
        Engine::Animation* clips = anim.Get();
        // The clip is set here but not played; without an Animation it is null.
        paused->SetClip(clips ? clips->GetClip("BtnBaseIdle") : nullptr);
    }
    const struct {
        const Engine::Ref<Engine::GameObject>* group;
        const char* message;
    } groups[] = {{&inactiveGroup, "Inactive Group on {0} is null!"},
                  {&activeGroup, "Active Group on {0} is null!"},
                  {&focusGroup, "Focused Group on {0} is null!"},
                  {&disabledGroup, "Disabled Group on {0} is null!"}};
    for (const auto& entry : groups) {
        if (*entry.group) continue;
        Engine::Log::Warning(entry.message, GetGameObject().Name());
        referencesValid = false;
        // One missing group is enough to make the references invalid, so the loop stops and at
        // most one warning is logged per button.
        break;
    }
    if (referencesValid) Show(inactiveGroup);
    SetButtonPip(false);
}

// Replaces the id that content gave the button, and any earlier callback. An empty callback is
// allowed: Select then just changes the look.
void QuorTabButton::Init(int id, std::function<void(int)> callback) {
    buttonId = id;
    clickCallback = std::move(callback);
}

void QuorTabButton::Show(const Engine::Ref<Engine::GameObject>& shown) {
    // Groups are compared by the address of the field, not by the object they refer to. The
    // argument must therefore be one of these four members; a copy of one would match none and
    // hide them all.
    for (const Engine::Ref<Engine::GameObject>* group : {&inactiveGroup, &activeGroup, &focusGroup, &disabledGroup})
        if (Engine::GameObject* object = group->Get()) object->SetActive(group == &shown);
}

void QuorTabButton::Select() {
    // A copy: the callback may re-initialise this button.
    if (std::function<void(int)> callback = clickCallback) callback(buttonId);
    // The active look comes after the callback, so a callback that calls Deselect on every tab,
    // this one included, still leaves this one active.
    if (referencesValid) Show(activeGroup);
}

void QuorTabButton::Deselect() {
    if (referencesValid) Show(inactiveGroup);
}

void QuorTabButton::SetFocus(bool focus) {
    // Losing the focus leads to the inactive look even if the tab was active before.
    if (referencesValid) Show(focus ? focusGroup : inactiveGroup);
}

void QuorTabButton::SetDisabled() { Show(disabledGroup); }

void QuorTabButton::SetButtonPip(bool shown) {
    if (Engine::GameObject* pip = buttonPip.Get()) pip->SetActive(shown);
}

void QuorTabButton::PlayClip(std::string_view name) { PlayButtonClip(anim.Get(), animatePaused.Get(), name); }

void CloseButton::Describe(Engine::Content::TypeBuilder<CloseButton>& type) {
    type.Field("closeTarget", &CloseButton::closeTarget);
}

void CloseButton::CloseByDestroy() {
    if (Engine::GameObject* target = closeTarget.Get()) Engine::Destroy(*target);
}

// The target stays alive and can be shown again, unlike after CloseByDestroy. A null target is
// ignored by both.
void CloseButton::CloseByDeactivate() {
    if (Engine::GameObject* target = closeTarget.Get()) target->SetActive(false);
}

}  // namespace Quor::UI
