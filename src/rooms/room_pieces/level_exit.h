#pragma once
// LevelExit: the door out of a cleared room. Closed at creation, it opens
// when the room enters LevelComplete. The hero walking into the open exit
// (or standing in it when it opens) starts one of its outro variants: the
// door's "Enter" animation after exitAnimDelay, the hero's outro, its
// animation after playerAnimDelay, and after playerAnimDuration more the
// request for the next room. All waits run on game time, so a pause holds
// the outro. An exit opens once and is taken once.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sfx_config.h"

#include <vector>

namespace Engine {
class Animator;
}
namespace Quor {
class GameplayController;
enum class GameplayState : int;
}  // namespace Quor

namespace Quor::LevelPieces {

class LevelExit : public Engine::Component {
public:
    using LevelExitStyle = PlayerController::LevelExitStyle;

    struct PlayerOutroConfig {
        LevelExitStyle outroStyle = LevelExitStyle::Portal;
        int variant = 0;  // animation variants of that style
        float exitAnimDelay = 0.0f;
        float playerAnimDelay = 0.0f;
        float playerAnimDuration = 0.0f;
        static void Describe(Engine::Content::TypeBuilder<PlayerOutroConfig>& type);
    };

    static const int OpenAnimTrigger;
    static const int EnterAnimTrigger;

    bool IsOpen() const { return isOpen; }
    bool HasPlayer() const { return hasPlayer; }
    const std::vector<PlayerOutroConfig>& OutroConfigs() const { return outroConfigs; }
    void SetOutroConfigs(std::vector<PlayerOutroConfig> configs) { outroConfigs = std::move(configs); }

    // Already open: nothing. Shows openFx, plays openSfx and sets "Open".
    void OpenExit();
    // Stops the outro, closes and forgets the hero, hides openFx.
    void CloseExit();
    // Picks an outro (an all-zero one without any) and starts it.
    void OnPlayerEnter(GameplayController& gameplay);

    void OnTriggerEnter(Engine::Collider& other) override { OnPlayerInside(other); }
    void OnTriggerStay(Engine::Collider& other) override { OnPlayerInside(other); }

    static void Describe(Engine::Content::TypeBuilder<LevelExit>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerInside(Engine::Collider& other);
    void OnEnteredState(GameplayState state);
    Engine::Routine EnterBehavior(Engine::Ref<GameplayController> gameplay, PlayerOutroConfig config);
    Engine::Routine ExitAnimSequence(float delay);
    void SetShown(Engine::GameObject* object, bool shown);

    std::vector<PlayerOutroConfig> outroConfigs;
    Engine::Ref<Engine::GameObject> openFx;
    Audio::SfxConfig openSfx;  // none: no name
    Audio::SfxConfig enteredSfx;
    Engine::Ref<Engine::Animator> exitAnimator;
    bool isOpen = false;
    bool hasPlayer = false;
    Engine::Subscription enteredState;
};

}  // namespace Quor::LevelPieces
