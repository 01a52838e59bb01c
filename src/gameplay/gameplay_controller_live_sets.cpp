// GameplayController: the sets of live projectiles, hazards and mortar shells.

#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_clearable.h"
#include "gameplay/i_live_projectile.h"

#include <glm/geometric.hpp>

namespace Quor {

namespace {

// The live objects are components (shots, shells, level pieces); one without
// a place in the scene has no area.
bool WithinRadius(const IClearable& live, glm::vec3 centre, float radius) {
    // IClearable has no link to Component, so this casts across to the object's other base; the
    // pointer form gives null instead of throwing when there is none.
    const auto* object = dynamic_cast<const Engine::Component*>(&live);
    if (!object) return false;
    const glm::vec3 offset = object->GetTransform().Position() - centre;
    // Comparing squares needs no root and counts the edge as inside: an offset of (3, 0, 4) gives
    // 25, which a radius of 5 just reaches. The sign of the radius is lost, so -5 reaches as far
    // as 5.
    return glm::dot(offset, offset) <= radius * radius;
}

// Taking the base interface lets one function serve all three sets, since a live projectile
// converts to IClearable.
void ClearOne(IClearable* live) { live->Clear(); }

}  // namespace

void GameplayController::ClearAllProjectiles() {
    activeProjectiles.ClearWhere([](ILiveProjectile*) { return true; }, ClearOne);
}

void GameplayController::ClearEnemyProjectiles() {
    activeProjectiles.ClearWhere([](ILiveProjectile* projectile) { return !projectile->FiredByPlayer(); }, ClearOne);
}

void GameplayController::ClearProjectilesInArea(glm::vec3 position, float radius, bool destroyPlayerProjectiles) {
    activeProjectiles.ClearWhere(
        [&](ILiveProjectile* projectile) {
            // Distance decides first, then ownership: a player's shot in range survives unless
            // destroyPlayerProjectiles is set, while an enemy's shot in range goes either way.
            return WithinRadius(*projectile, position, radius) &&
                   (destroyPlayerProjectiles || !projectile->FiredByPlayer());
        },
        ClearOne);
}

void GameplayController::RegisterHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards) {
    for (const Engine::InterfaceRef<IClearable>& hazard : hazards) activeHazards.Add(hazard);
}

// Only takes the hazards out of the set; Clear is not called on them, unlike in ClearAllHazards.
void GameplayController::RemoveHazards(const std::vector<Engine::InterfaceRef<IClearable>>& hazards) {
    for (const Engine::InterfaceRef<IClearable>& hazard : hazards) activeHazards.Remove(hazard);
}

void GameplayController::ClearAllHazards() {
    activeHazards.ClearWhere([](IClearable*) { return true; }, ClearOne);
}

void GameplayController::ClearHazardsInArea(glm::vec3 position, float radius) {
    activeHazards.ClearWhere([&](IClearable* hazard) { return WithinRadius(*hazard, position, radius); }, ClearOne);
}

void GameplayController::ClearAllMortars() {
    activeMortars.ClearWhere([](IClearable*) { return true; }, ClearOne);
}

// Height counts too, as the offset is measured on all three axes.
void GameplayController::ClearMortarsInArea(glm::vec3 position, float radius) {
    activeMortars.ClearWhere([&](IClearable* mortar) { return WithinRadius(*mortar, position, radius); }, ClearOne);
}

}  // namespace Quor
