#pragma once
// NpcMenu: what the three character menus share. A menu pauses the flow when
// it starts, grows open on real time (the game is paused) and plays its
// intro sound, and closes once: it raises the encounter's end (listeners see
// the game still paused), asks the flow to resume, and destroys itself.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "levels/piece_configs.h"
#include "presentation/audio/sfx_config.h"

namespace Quor {
class GameplayController;
class NpcConfig;
class PlayerController;
}  // namespace Quor
namespace Quor::Combat {
class Health;
}

namespace Quor::UI::NpcEncounters {

class NpcMenu : public Engine::Component {
public:
    static constexpr float OpenDuration = 0.25f;

    void Close();
    bool Closing() const { return closing; }

protected:
    virtual LevelPieces::NpcType MenuNpcType() const = 0;

    // gc = the level's controller, and the flow is paused.
    void PauseGameplay();
    // Scale 0, then 1 over OpenDuration (in-circ, real time), then introSfx.
    void BeginAnimationSequence(const Audio::SfxConfig& introSfx);
    void PlaySfx(const Audio::SfxConfig& sfx);

    PlayerController* Hero() const;
    Combat::Health* HeroHealth() const;
    // The controller's tuning, or the defaults outside a level.
    const NpcConfig& Config() const;

    // Held across frames, so it reads as none once the controller is gone.
    Engine::Ref<GameplayController> gc;

private:
    bool closing = false;
};

}  // namespace Quor::UI::NpcEncounters
