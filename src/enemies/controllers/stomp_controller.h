#pragma once
// StompController: the state large enemies enter while the hero stands in a
// trigger area around their feet. One stomp, or several: each plays its
// sound and shockwave effect and pushes the hero away from the enemy when it
// is still in the area. It deals no damage itself, and none of its timings
// scales with attack speed. A state of its own kind (Stomp), not an attack.

#include "enemies/state_machine/i_machine_parts.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <cstdint>

namespace Engine {
class Collider;
}
namespace Quor {
class VisualController;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
}

namespace Quor::AI::Controllers {

struct StompTuning {
    float stompTime = 1.0f;
    float startDelay = 0.0f;
    float cooldown = 0.0f;
    float knockbackForce = 20.0f;
    // Extra stomps after the first.
    std::int32_t repetitions = 0;
    float delayBetweenRepetitions = 0.0f;
    static void Describe(Engine::Content::TypeBuilder<StompTuning>& type);
};

class StompController : public Engine::Component, public States::ITransitionState {
public:
    enum class StompState : std::int32_t { Start = 0, Stomp = 1, Cooldown = 2, Finished = 3 };
    static const int StompAnimId;

    void StateEnter() override;
    void StateUpdate() override;
    void StateExit() override { isStomping = false; }
    States::EnemyStateValue StateValue() const override { return States::EnemyStateValue::Stomp; }
    bool CanTransitionIn() const override { return isSetUp && shouldStomp && !isStomping; }
    bool ShouldTransitionOut() const override { return !isSetUp || stompState == StompState::Finished; }

    StompState State() const { return stompState; }
    StompTuning& Tuning() { return tuning; }
    bool IsSetUp() const { return isSetUp; }
    bool PlayerInArea() const { return shouldStomp; }
    int Stomps() const { return stomps; }

    static void Describe(Engine::Content::TypeBuilder<StompController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoStomp();

    StompTuning tuning;
    Engine::Ref<VisualController> visualController;
    Engine::Ref<Combat::CollisionTriggerDelegator> trigger;
    Engine::TemplateRef shockwave;
    Audio::SfxConfig stompSfx;

    float timer = 0.0f;
    int countRepetitions = 0;
    int stomps = 0;
    StompState stompState = StompState::Finished;
    bool shouldStomp = false;
    bool isStomping = false;
    bool isSetUp = true;
    Engine::Subscription entered;
    Engine::Subscription exited;
};

}  // namespace Quor::AI::Controllers
