#pragma once
// QuorButton: the game's button. It shows one of its child groups per state
// (enabled, enabled with the focus group, disabled), plays its press and
// release clips even while the game is paused, and plays a click sound
// chosen by its state.

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"
#include "presentation/audio/sfx_config.h"
#include "ui/framework/button_clips.h"

#include <string_view>

namespace Engine {
class Animation;
class GameObject;
}  // namespace Engine

namespace Quor::UI {

class AnimateEvenWhenPaused;

class QuorButton : public Engine::UI::Button {
public:
    static constexpr const char* IdleAnim = ButtonIdleAnim;
    static constexpr const char* DownAnim = ButtonDownAnim;
    static constexpr const char* UpAnim = ButtonUpAnim;

    // Re-runs the state's look at once when the value changes.
    void SetFocus(bool value);
    bool IsFocus() const { return isFocus; }
    // The sound the next click plays.
    const Audio::SfxConfig& PlayOnClick() const { return *playOnClick; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    static void Describe(Engine::Content::TypeBuilder<QuorButton>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void PlayClip(std::string_view name);
    void ShowGroups(bool enabled, bool focused, bool disabled);

    Engine::Ref<Engine::GameObject> enabledGroup;
    Engine::Ref<Engine::GameObject> focusedGroup;
    Engine::Ref<Engine::GameObject> disabledGroup;
    Audio::SfxConfig onClickEnabledSfx;
    Audio::SfxConfig onClickFocusSfx;
    Audio::SfxConfig onClickDisabledSfx;
    bool playOnlyOnInteractable = false;
    const Audio::SfxConfig* playOnClick = &onClickEnabledSfx;
    bool isFocus = false;
    Engine::Ref<Engine::Animation> anim;
    Engine::Ref<AnimateEvenWhenPaused> animatePaused;
};

}  // namespace Quor::UI
