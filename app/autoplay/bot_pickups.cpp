// The bot's health pick-ups: a hurt hero walks over the heals lying in the
// room: once the room is cleared always (nothing can hurt it on the way),
// during the fight only when badly hurt, the heal is near and no enemy
// stands close to it or to the hero.

#include "autoplay_bot.h"

#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "rooms/pickups/health_pickup_trigger.h"

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

namespace QuorApp::Autoplay {
namespace {

// In the fight: below this share of its maximum, for a heal at most this far
// off, with no enemy this near the heal or the hero.
constexpr float kHurtShare = 0.6f;
constexpr float kFightReach = 6.0f;
constexpr float kEnemyClearance = 4.0f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

float NearestEnemyTo(const Quor::GameplayController& gameplay, glm::vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameplay.CombatEnemyCount(); ++i)
        if (Quor::Combat::ICombatEnemy* enemy = gameplay.CombatEnemyAt(i))
            nearest = std::min(nearest, glm::length(Flat(enemy->CombatPosition() - point)));
    return nearest;
}

}  // namespace

bool AutoplayBot::WalkToHealthPickup(Quor::PlayerController& hero, bool inFight) {
    if (FallingHere()) return false;
    const Quor::Combat::Health* health = hero.GetHealth();
    if (!health || health->MaxHealth() <= 0 || health->CurrentHealth() >= health->MaxHealth()) return false;
    const Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    if (!gameplay) return false;
    const glm::vec3 at = hero.GetTransform().Position();
    if (inFight && (static_cast<float>(health->CurrentHealth()) > kHurtShare * static_cast<float>(health->MaxHealth()) ||
                    NearestEnemyTo(*gameplay, at) < kEnemyClearance))
        return false;
    std::vector<Quor::Pickups::HealthPickupTrigger*> heals;
    Engine::World::Get().FindObjectsOfType(heals);
    const Quor::Pickups::HealthPickupTrigger* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Quor::Pickups::HealthPickupTrigger* heal : heals) {
        if (!heal->IsCollectable() || heal->IsFlyingToPlayer()) continue;
        const glm::vec3 where = heal->GetTransform().Position();
        const float distance = glm::length(Flat(where - at));
        if (inFight && (distance > kFightReach || NearestEnemyTo(*gameplay, where) < kEnemyClearance)) continue;
        if (!HarmlessToStand(where) || distance >= best) continue;
        best = distance;
        chosen = heal;
    }
    if (!chosen) return false;
    WalkToward(chosen->GetTransform().Position());
    return true;
}

}  // namespace QuorApp::Autoplay
