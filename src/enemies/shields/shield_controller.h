#pragma once
// ShieldController: the component on an enemy's shield, a breakable object
// with its own Health tied to its owner. It supplies the shield's starting
// health, scaled with the run's difficulty, and handles the break: a shield
// broken by plasma overloads, killing its owner (unless a boss) and
// exploding onto the enemies and destructible pieces around it; any other
// break only shows its destruction effect.

#include "combat/health_data.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Engine {
class Collider;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor {
enum class Layer : int;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::Combat {

class CombatDamage;
class Health;

class ShieldController : public Engine::Component, public IHealthDataProvider {
public:
    // The most colliders of one layer the explosion damages.
    static constexpr std::size_t kExplosionTargetsPerLayer = 10;

    // The scaled values; the shield's Health reads them at the end of its first frame.
    HealthData GetHealthData() override { return healthData; }

    AI::EnemyController* Owner() const;
    // The owner, for shields built in code.
    void SetOwner(AI::EnemyController* owner);
    // Authored values, for shields built in code; set before the object wakes.
    void SetHealthData(const HealthData& data) { healthData = data; }
    void SetDestroyFx(Engine::TemplateRef regular, Engine::TemplateRef plasma);

    static void Describe(Engine::Content::TypeBuilder<ShieldController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleHealthData();
    void OnDeath(Health& dying);
    void Explode(Layer layer, const CombatDamage& finalBlow);

    Engine::Ref<Health> health;
    Engine::Ref<AI::EnemyController> enemy;
    Engine::TemplateRef regularDestroyFx;
    Engine::TemplateRef plasmaDestroyFx;
    float explosionRadius = 1.0f;
    int explosionDamage = 20;
    std::array<Engine::Collider*, kExplosionTargetsPerLayer> colliderAloc{};
    HealthData healthData;
    Engine::Subscription dying;
    bool broken = false;
};

}  // namespace Quor::Combat
