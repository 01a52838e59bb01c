/*
 * Plays an element's press, release and click sounds, which all pass through Play and its
 * interactable check. Clicks arrive either from the pointer handler or from the button's click
 * event, and both lead to PlayClick. The selectable found in Awake is what OnEnable subscribes to,
 * so it has to be known by then.
 */
#include "ui/framework/quor_pointer_sfx.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

namespace Quor::UI {

void QuorPointerSfx::Describe(Engine::Content::TypeBuilder<QuorPointerSfx>& type) {
    type.Field("onClick", &QuorPointerSfx::onClick)
        .Field("onPointerDown", &QuorPointerSfx::onPointerDown)
        .Field("onPointerUp", &QuorPointerSfx::onPointerUp)
        .Field("playOnlyOnInteractable", &QuorPointerSfx::playOnlyOnInteractable)
        .Field("selectable", &QuorPointerSfx::selectable);
}

void QuorPointerSfx::Awake() {
    if (!selectable)
        if (auto* found = GetGameObject().GetComponent<Engine::UI::Selectable>()) selectable = *found;
}

void QuorPointerSfx::OnPointerDown() { Play(onPointerDown); }

void QuorPointerSfx::OnPointerUp() {
    if (!onPointerUp.IsSet()) return;
    const Engine::UI::PointerEventData* event = Engine::UI::PointerEventData::Current();
    // The click that follows plays its own sound.
    if (onClick.IsSet() && event && event->eligibleForClick) return;
    Play(onPointerUp);
}

void QuorPointerSfx::OnEnable() {
    // The cast gives null for a missing selectable or one that is not a Button; clicks then come
    // through OnPointerClick alone.
    if (auto* button = dynamic_cast<Engine::UI::Button*>(selectable.Get()))
        buttonClicks = button->OnClick.Subscribe([this] { PlayClick(); });
}

void QuorPointerSfx::OnDisable() { buttonClicks.Reset(); }

void QuorPointerSfx::OnPointerClick() { PlayClick(); }

void QuorPointerSfx::PlayClick() {
    const std::uint64_t frame = Engine::Time::FrameCount();
    // If one click in frame 120 reaches both paths, the first call stores 120 and the second
    // returns here. The starting value is the largest 64-bit number, so frame 0 still counts as
    // new.
    if (frame == lastClickFrame) return;
    lastClickFrame = frame;
    Play(onClick);
}

const Audio::SfxConfig* QuorPointerSfx::GetOnClickSfx() const {
    if (onClick.IsSet()) return &onClick;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? &defaults->GenericButtonSfx() : nullptr;
}

void QuorPointerSfx::Play(const Audio::SfxConfig& sound) {
    if (!sound.IsSet()) return;
    if (playOnlyOnInteractable) {
        const Engine::UI::Selectable* target = selectable.Get();
        // With the restriction on, a missing selectable counts as not interactable and keeps the
        // element silent.
        if (!target || !target->IsInteractable()) return;
    }
    Audio::SoundManager::Instance().PlaySfx(&sound, GetGameObject());
}

}  // namespace Quor::UI
