/*
 * Throws a burst of grenades around the spawn point. For each one, Trigger draws an unused
 * direction, spawns through the base weapon, picks a landing point on the ground and clamps it to
 * the current level. It then aims the projectiles found in Volley() at that point and places a
 * timed marker there. The owner supplies the layer, and without one the aiming and the markers are
 * skipped.
 */
#include "weapons/kinds/grenade_weapon.h"

#include "gameplay/gameplay_controller.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "combat/combatant.h"
#include "levels/level.h"
#include "weapons/kinds/shot_layouts.h"
#include "presentation/indicators/targeted_area_indicator.h"
#include "weapons/projectiles/projectile.h"

#include <array>
#include <cmath>

namespace Quor::Weapons {

void GrenadeWeapon::Describe(Engine::Content::TypeBuilder<GrenadeWeapon>& type) {
    type.Inherit<ProjectileWeapon>()
        .Field("grenadeTargetAreaIndicator", &GrenadeWeapon::grenadeTargetAreaIndicator)
        .Field("grenadeLaunchRadiusMin", &GrenadeWeapon::grenadeLaunchRadiusMin)
        .Field("grenadeLaunchRadiusMax", &GrenadeWeapon::grenadeLaunchRadiusMax)
        .Field("grenadesPerTrigger", &GrenadeWeapon::grenadesPerTrigger);
}

void GrenadeWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::WholeSector(*layout, sector, numOfShots);
}

void GrenadeWeapon::Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    PlayFiringSound();
    Combat::Combatant* owner = Owner();
    const GameplayController* gameplay = GameplayController::Instance();
    const Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr;

    std::array<float, AngleCount> directions{};
    int remaining = AngleCount;
    // Fills the table with 0, 45, 90 and so on up to 315 degrees; the first `remaining` entries
    // are those still free.
    for (int k = 0; k < AngleCount; ++k) directions[static_cast<std::size_t>(k)] = static_cast<float>(k) * AngleSeparator;

    // Running out of directions also ends the loop, so grenadesPerTrigger above 8 still throws 8.
    for (int thrown = 0; thrown < grenadesPerTrigger && remaining > 0; ++thrown) {
        // Draw a direction and take it out, so no two grenades share one.
        const int index = Engine::Random::Range(0, remaining);
        const float theta = glm::radians(directions[static_cast<std::size_t>(index)]);
        // The last free entry fills the gap: drawing index 2 (90 degrees) first moves 315 into
        // slot 2, and the next draw covers slots 0 to 6.
        directions[static_cast<std::size_t>(index)] = directions[static_cast<std::size_t>(remaining - 1)];
        --remaining;

        SpawnProjectiles(spawnPoint, forwardDirection);
        // The x and z radii are drawn separately, so the point lies on an ellipse rather than
        // exactly along theta: at 45 degrees with r1 = 4 and r2 = 8 the offset is about 2.8 in x
        // and 5.7 in z.
        const float r1 = Engine::Random::Range(grenadeLaunchRadiusMin, grenadeLaunchRadiusMax);
        const float r2 = Engine::Random::Range(grenadeLaunchRadiusMin, grenadeLaunchRadiusMax);
        glm::vec3 landing(spawnPoint.x + r1 * std::cos(theta), 0.0f, spawnPoint.z + r2 * std::sin(theta));
        // Without a current level there are no bounds to keep it in.
        if (level) level->ClampWorldPosToBounds(landing);
        if (!owner) continue;

        for (Combat::Projectile* projectile : Volley()) {
            Engine::GameObject& shot = projectile->GetGameObject();
            // The start position must be set before the marker's lifetime is worked out, because
            // the flight distance is measured from it.
            shot.GetTransform().SetPosition(glm::vec3(spawnPoint.x, 0.5f, spawnPoint.z));
            shot.SetLayer(owner->GetGameObject().Layer());
            projectile->SetTargetInitPosition(landing);
            InitializeShot(*projectile);
            // The marker is optional; by now the grenade itself is fully set up.
            if (!grenadeTargetAreaIndicator) continue;
            // The marker keeps the template's own rotation.
            Engine::GameObject& marker = Engine::Instantiate(*grenadeTargetAreaIndicator);
            marker.GetTransform().SetPosition(landing);
            if (auto* indicator = marker.GetComponent<Quor::TargetedAreaIndicator>()) {
                const float speed = projectile->Speed();
                const float distance = glm::length(landing - shot.GetTransform().Position());
                // Straight-line flight time plus 0.1 s: a distance of 5 at speed 10 gives 0.6 s. A
                // speed of 0 would divide by zero, so it leaves just the 0.1 s.
                indicator->SetLifeTimeSeconds((speed > 0.0f ? distance / speed : 0.0f) + 0.1f);
            }
        }
    }
}

}  // namespace Quor::Weapons
