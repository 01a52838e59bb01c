#pragma once
// DeathExplosionTracker: the charge of one enemy under plasma hits. A hit
// that follows the previous one within the reset time continues the chain;
// once the health lost since the chain began reaches the threshold share of
// the enemy's maximum, the tracker asks its ability to explode the enemy.
// Each hit adds a charge visual (at most EffectLimit) and starts a check on
// the target that clears them when no later hit comes in time.
//
// The check holds the tracker weakly: a tracker dropped while a check waits
// is never reached by it.

#include "engine/object/ref.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Routine;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

class Combatant;

class DeathExplosionTracker : public std::enable_shared_from_this<DeathExplosionTracker> {
public:
    static constexpr int EffectLimit = 10;

    // Reads the target's current health and maximum; the caller counts the
    // first hit with DamageTaken.
    DeathExplosionTracker(Combatant& target, float countDownTime, float damagePercentThreshold,
                          Engine::TemplateRef buildUpVfxPrefab);
    ~DeathExplosionTracker();
    DeathExplosionTracker(const DeathExplosionTracker&) = delete;
    DeathExplosionTracker& operator=(const DeathExplosionTracker&) = delete;

    // One plasma hit with the target's health after it; true when the chain
    // has reached the threshold and the target should explode.
    bool DamageTaken(int currentHealth);
    // Destroys the charge visuals, the newest first.
    void DestroyBuildUpVfx();

    Combatant* Target() const { return target.Get(); }
    bool ShouldRemove() const { return shouldRemove; }
    void MarkForRemoval() { shouldRemove = true; }
    int EffectCount() const { return effectCount; }
    int InitialHealth() const { return initialHealth; }
    int MaxHealth() const { return maxHealth; }
    int HitId() const { return hitId; }

private:
    void AddBuildUpVfx();
    static Engine::Routine CheckRoutine(std::weak_ptr<DeathExplosionTracker> tracker, int hitId, float wait);

    float countDownTime = 0.0f;
    int maxHealth = 0;
    float damagePercentThreshold = 0.0f;
    double lastHitTime = 0.0;
    int initialHealth = 0;
    Engine::Ref<Combatant> target;
    bool shouldRemove = false;
    int effectCount = 0;
    std::vector<Engine::Ref<Engine::GameObject>> builtUpVfxList;
    Engine::TemplateRef buildUpVfxPrefab;
    int hitId = 0;
};

}  // namespace Quor::Combat
