#pragma once
// FenwoKillMarker: one arrow at the hero's feet pointing at a staggered
// enemy. It lives until that enemy recovers, dies, is finished or combat
// ends (or the enemy is gone without notice), and hides while the hero
// plays a finisher.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <vector>

namespace Quor::AI {
class EnemyController;
}

namespace Quor {

class FenwoKillMarker : public Engine::Component {
public:
    static constexpr float kHeight = 0.2f;

    void Initialize(AI::EnemyController* enemy);
    AI::EnemyController* Enemy() const { return enemy.Get(); }
    Engine::GameObject* Visuals() const { return visuals.Get(); }
    // The after-frame follow: face the enemy on the ground, keep the marker's
    // height, show the visuals unless the hero plays a finisher.
    void Follow();

    static void Describe(Engine::Content::TypeBuilder<FenwoKillMarker>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void DestroyIfOwn(AI::EnemyController* other);
    void DestroySelf();

    Engine::InterfaceRef<AI::EnemyController> enemy;
    bool hadEnemy = false;
    Engine::Ref<Engine::GameObject> visuals;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
