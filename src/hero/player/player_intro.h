#pragma once
// PlayerIntro: the drop-in intro cut-scene's signals on the hero. It sits on
// the cut-scene's object and answers the timeline's signals by name:
// "PlayBattleSfx", "PlaySlamSfx", "PlayerDropSignal" (the hero starts its
// drop) and "EndIntro" (the gameplay flow hears that the intro is over). A
// timeline that stops without having signalled "EndIntro" ends the intro
// then, so a cut-scene authored without the signal cannot hold the run.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quor {

class PlayerIntro : public Engine::Component {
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

    static void Describe(Engine::Content::TypeBuilder<PlayerIntro>& type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSignal(const std::string& name);

    Audio::SfxConfig battleSfx;
    Audio::SfxConfig slamSfx;
    Engine::Ref<Engine::GameObject> player;
    Engine::Ref<Engine::GameObject> blast;
    bool ended = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
