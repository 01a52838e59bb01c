/*
 * Finds the button's clip set and optional paused-time player each time the object is enabled,
 * then starts the idle clip. Pointer events go through PlayClip, which plays the press or release
 * clip.
 */
#include "ui/framework/basic_button_animator.h"

#include "engine/anim/animation.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/button_clips.h"

namespace Quor::UI {

void BasicButtonAnimator::Describe(Engine::Content::TypeBuilder<BasicButtonAnimator>& type) {
    type.Field("anim", &BasicButtonAnimator::anim)
        .Field("animatePaused", &BasicButtonAnimator::animatePaused)
        .Field("btn", &BasicButtonAnimator::btn);
}

void BasicButtonAnimator::OnEnable() {
    Engine::GameObject& object = GetGameObject();
    anim = object.GetComponent<Engine::Animation>();
    btn = object.GetComponent<Engine::UI::Button>();
    if (auto* paused = object.GetComponent<AnimateEvenWhenPaused>()) {
        animatePaused = *paused;
        Engine::Animation* clips = anim.Get();
        // Without a clip set, or without an idle clip in it, the player is cleared and the Play
        // below does nothing.
        paused->SetClip(clips ? clips->GetClip(ButtonIdleAnim) : nullptr);
        paused->Play();
        return;
    }
    PlayButtonClip(anim.Get(), nullptr, ButtonIdleAnim);
}

void BasicButtonAnimator::PlayClip(const char* name) {
    const Engine::UI::Button* button = btn.Get();
    // Checked at each event, so a button that stops being interactable while held skips its
    // release clip.
    if (!button || !button->IsInteractable()) return;
    PlayButtonClip(anim.Get(), animatePaused.Get(), name);
}

void BasicButtonAnimator::OnPointerDown() { PlayClip(ButtonDownAnim); }
void BasicButtonAnimator::OnPointerUp() { PlayClip(ButtonUpAnim); }

}  // namespace Quor::UI
