// GameplayController: the sets of live projectiles, hazards and mortar shells.

#include "core/gameplay/gameplay_controller.h"
#include "core/gameplay/i_clearable.h"
#include "engine/object/transform.h"
#include "weapons/mortars/mortar.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

namespace Quor {

namespace {

// Compares squared lengths, which avoids a square root; the edge counts as inside. An offset of
// (3, 4, 0) gives 25 and is within a radius of 5.
bool WithinRadius(const Engine::Component& object, glm::vec3 centre, float radius) {
    const glm::vec3 offset = object.GetTransform().Position() - centre;
    return glm::dot(offset, offset) <= radius * radius;
}

bool IsPlayers(const Combat::Projectile& projectile) {
    return projectile.DamageSource() == Combat::DamageSource::Player;
}

}  // namespace

// The set keeps bare pointers, so a projectile must be removed before it is destroyed. Nulls and
// repeats are skipped by the set.
void GameplayController::RegisterProjectiles(const std::vector<Combat::Projectile*>& projectiles) {
    for (Combat::Projectile* projectile : projectiles) activeProjectiles.Add(projectile);
}

void GameplayController::RemoveProjectiles(const std::vector<Combat::Projectile*>& projectiles) {
    for (Combat::Projectile* projectile : projectiles) activeProjectiles.Remove(projectile);
}

void GameplayController::ClearAllProjectiles() {
    // The set is not emptied here: each projectile leaves it by removing itself while it is
    // cleared.
    activeProjectiles.ClearWhere([](Combat::Projectile*) { return true; },
                                 [](Combat::Projectile* projectile) { projectile->Clear(); });
}

void GameplayController::ClearEnemyProjectiles() {
    // Everything not fired by the player goes, whatever other source it has.
    activeProjectiles.ClearWhere([](Combat::Projectile* projectile) { return !IsPlayers(*projectile); },
                                 [](Combat::Projectile* projectile) { projectile->Clear(); });
}

void GameplayController::ClearProjectilesInArea(glm::vec3 position, float radius, bool destroyPlayerProjectiles) {
    activeProjectiles.ClearWhere(
        [&](Combat::Projectile* projectile) {
            // With destroyPlayerProjectiles false, a player shot inside the radius stays and an
            // enemy shot beside it goes. All positions are tested before the first Clear, so
            // clearing one cannot change which others are chosen.
            return WithinRadius(*projectile, position, radius) &&
                   (destroyPlayerProjectiles || !IsPlayers(*projectile));
        },
        [](Combat::Projectile* projectile) { projectile->Clear(); });
}

void GameplayController::RegisterHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards) {
    for (const Engine::InterfaceRef<IClearable>& hazard : hazards) activeHazards.Add(hazard);
}

// May be called for hazards that have already left the set, for example after a clear; those are
// ignored.
void GameplayController::RemoveHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards) {
    for (const Engine::InterfaceRef<IClearable>& hazard : hazards) activeHazards.Remove(hazard);
}

void GameplayController::ClearAllHazards() {
    activeHazards.ClearWhere([](IClearable*) { return true; }, [](IClearable* hazard) { hazard->Clear(); });
}

void GameplayController::ClearHazardsInArea(glm::vec3 position, float radius) {
    activeHazards.ClearWhere(
        [&](IClearable* hazard) {
            // Hazards are level pieces; one without a place in the scene has no area.
            const auto* piece = dynamic_cast<const Engine::Component*>(hazard);
            // IClearable has no position of its own, hence the cast; a hazard that fails it is
            // kept here and goes only with ClearAllHazards.
            return piece && WithinRadius(*piece, position, radius);
        },
        [](IClearable* hazard) { hazard->Clear(); });
}

void GameplayController::ClearAllMortars() {
    activeMortars.ClearWhere([](Combat::Mortar*) { return true; }, [](Combat::Mortar* mortar) { mortar->Clear(); });
}

void GameplayController::ClearMortarsInArea(glm::vec3 position, float radius) {
    // Unlike projectiles, shells are not told apart by who fired them: every one in range is
    // cleared.
    activeMortars.ClearWhere([&](Combat::Mortar* mortar) { return WithinRadius(*mortar, position, radius); },
                             [](Combat::Mortar* mortar) { mortar->Clear(); });
}

}  // namespace Quor
