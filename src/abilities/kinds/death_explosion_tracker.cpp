/*
 * Measures the health a target loses over a chain of quick hits and manages the visuals that show
 * the charge. Each DamageTaken call adds a visual while there is room, takes a new hit number,
 * starts a delayed check and then judges the chain. The reset time limits the gap between two
 * hits, not the length of the whole chain.
 */
#include "abilities/kinds/death_explosion_tracker.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"

namespace Quor::Combat {

DeathExplosionTracker::DeathExplosionTracker(Combatant& target, float countDownTime, float damagePercentThreshold,
                                             Engine::TemplateRef buildUpVfxPrefab)
    : countDownTime(countDownTime),
      damagePercentThreshold(damagePercentThreshold),
      lastHitTime(Engine::Time::FixedTime()),
      target(target),
      buildUpVfxPrefab(std::move(buildUpVfxPrefab)) {
    const Health* health = target.GetHealth();
    initialHealth = health ? health->CurrentHealth() : 0;
    maxHealth = Utils::QuorMath::RoundToInt(target.GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MaxHealth));
}

DeathExplosionTracker::~DeathExplosionTracker() = default;

bool DeathExplosionTracker::DamageTaken(int currentHealth) {
    AddBuildUpVfx();
    // Raised before the check starts, so the check carries this hit's number. The weak pointer
    // needs a shared_ptr to own the tracker already; inside the constructor it would still be
    // empty.
    ++hitId;
    if (Combatant* owner = target.Get())
        owner->StartRoutine(CheckRoutine(weak_from_this(), hitId, countDownTime));
    const double now = Engine::Time::FixedTime();
    if (now - lastHitTime >= countDownTime) {
        // The chain had broken: this hit starts a new one.
        initialHealth = currentHealth;
        lastHitTime = now;
        return false;
    }
    lastHitTime = now;
    // With a threshold of 0.25 and a maximum of 200 the chain needs a loss of 50: begun at 180
    // health, it gives false at 131 and true at 130.
    return damagePercentThreshold * static_cast<float>(maxHealth) <= static_cast<float>(initialHealth - currentHealth);
}

void DeathExplosionTracker::AddBuildUpVfx() {
    Combatant* owner = target.Get();
    if (!owner || !buildUpVfxPrefab || effectCount >= EffectLimit) return;
    Engine::Transform& holder = owner->GetTransform();
    Engine::GameObject* copy = Engine::Instantiate(buildUpVfxPrefab, holder.Position(), holder.Rotation(), &holder);
    if (!copy) return;
    builtUpVfxList.emplace_back(copy);
    ++effectCount;
}

void DeathExplosionTracker::DestroyBuildUpVfx() {
    for (auto it = builtUpVfxList.rbegin(); it != builtUpVfxList.rend(); ++it)
        if (Engine::GameObject* vfx = it->Get()) Engine::Destroy(*vfx);
    builtUpVfxList.clear();
    effectCount = 0;
}

Engine::Routine DeathExplosionTracker::CheckRoutine(std::weak_ptr<DeathExplosionTracker> tracker, int hitId,
                                                    float wait) {
    co_await Engine::Seconds{wait};
    std::shared_ptr<DeathExplosionTracker> alive = tracker.lock();
    // Only the newest hit's check clears. With a wait of 2 seconds and hits at 0 and 1.5, the
    // check at 2 finds a later number and leaves the visuals; the one at 3.5 removes them.
    if (alive && alive->hitId == hitId) alive->DestroyBuildUpVfx();
}

}  // namespace Quor::Combat
