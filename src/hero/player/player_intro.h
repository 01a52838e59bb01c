#pragma once
// PlayerIntro: the drop-in intro cut-scene's signals on the hero. It sits on
// the cut-scene's object and answers the signals of the tracks bound to it
// (an unbound signal track speaks to the cut-scene's own object) by name:
// "PlayBattleSfx", "PlaySlamSfx", "PlayerDropSignal" (the hero starts its
// drop) and "EndIntro" (the gameplay flow hears that the intro is over); any
// other name is logged. A timeline that stops without having signalled
// "EndIntro" ends the intro then, so a cut-scene authored without the signal
// cannot hold the run.

#include "engine/content/content_fwd.h"
#include "engine/cutscene/cutscene_player.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class GameObject;
}

namespace Quor {

class PlayerIntro : public Engine::Component, public Engine::ICutsceneSignalReceiver {
public:
    void EndIntro();
    void PlayBattleSfx();
    void PlaySlamSfx();
    void PlayerDropSignal();
    // Moves the blast to the position, when it is set.
    void SetOffset(glm::vec3 position);

    Engine::GameObject* Player() const { return player.Get(); }
    Engine::GameObject* Blast() const { return blast.Get(); }
    bool Ended() const { return ended; }

    void OnCutsceneSignal(const std::string& name) override;

    static void Describe(Engine::Content::TypeBuilder<PlayerIntro>& type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Audio::SfxConfig battleSfx;
    Audio::SfxConfig slamSfx;
    Engine::Ref<Engine::GameObject> player;
    Engine::Ref<Engine::GameObject> blast;
    bool ended = false;
    Engine::Subscription stopped;
};

}  // namespace Quor
