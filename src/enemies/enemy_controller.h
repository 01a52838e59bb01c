#pragma once
// EnemyController: the root component of every enemy. So far: the values the
// gameplay flow reads (the experience it drops, the finisher points it is
// worth, whether it is a boss), its Health and Combatant found at creation,
// the stagger and targetable flags with the target marker, the distance to
// the hero refreshed each physics step, the spawn notice before its first
// frame and the death notice when its health runs out, and the shockwave
// reaction. The enemy's body, weapons and behaviour arrive with the enemy
// area itself.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/i_combat_enemy.h"

namespace Engine {
class Routine;
}
namespace Quor::Combat {
class Combatant;
class Health;
}  // namespace Quor::Combat

namespace Quor::AI {

class EnemyController : public Engine::Component, public Combat::ICombatEnemy {
public:
    // Run experience granted on death.
    int ExperienceDropped() const { return experienceDropped; }
    // Finisher points and ultimate charge of a kill, from the enemy's record.
    int PointValue() const { return pointValue; }
    // The enemy carries a boss component.
    bool IsBoss() const { return isBoss; }

    // Set up from content or the enemy's record.
    void SetExperienceDropped(int value) { experienceDropped = value; }
    void SetPointValue(int value) { pointValue = value; }
    void SetIsBoss(bool value) { isBoss = value; }

    Combat::Health* GetHealth() const override;
    Combat::Combatant* GetCombatant() const override;
    Engine::GameObject& EnemyObject() const override { return GetGameObject(); }
    Engine::Transform& EnemyTransform() const override { return GetTransform(); }
    // The finisher window is open.
    bool IsStaggered() const override { return isStaggered; }
    // Opened and closed by the stagger flow.
    void SetStaggered(bool value) { isStaggered = value; }
    bool IsTargetable() const override { return isTargetable; }
    void SetTargetable(bool value) { isTargetable = value; }
    // Shows or hides the target marker (the authored targetIndicator; without
    // one, logged at creation, only the flag changes).
    void TargetEnemy(bool targeted) override;
    bool IsTargeted() const { return isTargeted; }
    // The enemy has died (its death notice was raised).
    bool IsDead() const { return isDead; }
    // Idling after a shockwave (or while the hero is hidden).
    bool IsIdle() const { return isIdle; }
    glm::vec3 CombatPosition() const override;
    float DistanceToPlayer() const override { return distanceToPlayer; }
    // The 3D distance between the enemy and the hero; unchanged without a hero.
    void UpdatePlayerDistance();
    // Unless staggered, idles the enemy for 1 s of game time. The push
    // itself needs the enemy's body, which comes with it.
    void HitWithShockwave(glm::vec3 force, bool quickRecover) override;

    static void Describe(Engine::Content::TypeBuilder<EnemyController>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Engine::Routine ShockwaveIdle();
    void OnDying();

    int experienceDropped = 5;
    int pointValue = 0;
    bool isBoss = false;
    Engine::Ref<Combat::Health> health;
    Engine::Ref<Combat::Combatant> combatant;
    bool isStaggered = false;
    bool isTargetable = true;
    bool isTargeted = false;
    bool isDead = false;
    bool spawnRaised = false;
    Engine::Ref<Engine::GameObject> targetIndicator;
    Engine::Subscription healthDying;
    bool isIdle = false;
    float distanceToPlayer = 0.0f;
};

}  // namespace Quor::AI
