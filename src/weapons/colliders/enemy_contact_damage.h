#pragma once
// EnemyContactDamage: sits on an enemy's body. While the hero touches an
// enemy, that enemy deals the level's contact damage, scaled by the run's
// difficulty, once per contact interval; only one enemy at a time does so,
// the one the hero touched first. The shared active contact is a safe
// reference: an enemy destroyed while active counts as none, and it is
// forgotten when a room is destroyed or the level is left.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

namespace Quor::Combat {

class ICombatEnemy;

class EnemyContactDamage : public Engine::Component {
public:
    // The enemy whose touch damages the hero now, or nullptr.
    static EnemyContactDamage* ActiveContact();
    // Makes `instance` (or none) the active contact; this component's timer
    // becomes the contact interval when one is now active, else 0.
    void SetActiveContactDamage(EnemyContactDamage* instance);
    // The interval step: counts the step down and hits the hero when it runs out.
    void UpdateDamage();

    void OnTriggerEnter(Engine::Collider& other) override { OnHeroInside(other); }
    void OnTriggerStay(Engine::Collider& other) override { OnHeroInside(other); }
    void OnTriggerExit(Engine::Collider& other) override;

    float Timer() const { return timer; }
    // round((max(total scale, 0) + 1) × the level's contact damage).
    static int ScaledContactDamage();

    static void Describe(Engine::Content::TypeBuilder<EnemyContactDamage>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnHeroInside(Engine::Collider& other);
    void OnEnemyDeath();
    static void ForgetActiveContact();

    float timer = 0.0f;
    Engine::InterfaceRef<ICombatEnemy> enemy;
    Engine::Subscription enemyDying;
    Engine::Subscription roomDestroyed;
    Engine::Subscription levelLeft;
};

}  // namespace Quor::Combat
