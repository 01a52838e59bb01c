#pragma once
// GrenadeWeapon: an enemy weapon that lobs up to eight grenades per trigger,
// each in its own compass direction, to a landing point at a random distance
// clamped into the room, with a ground marker there until it lands.

#include "weapons/kinds/projectile_weapon.h"

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Weapons {

class GrenadeWeapon : public ProjectileWeapon {
public:
    static constexpr int AngleCount = 8;
    static constexpr float AngleSeparator = 45.0f;

    int GrenadesPerTrigger() const { return grenadesPerTrigger; }
    void SetGrenadesPerTrigger(int count) { grenadesPerTrigger = count; }

    // Every shot takes the whole sector as its yaw range.
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    // No readiness and no timer: the sound, then the grenades.
    void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;

    static void Describe(Engine::Content::TypeBuilder<GrenadeWeapon>& type);

private:
    Engine::TemplateRef grenadeTargetAreaIndicator;
    float grenadeLaunchRadiusMin = 3.0f;
    float grenadeLaunchRadiusMax = 8.0f;
    int grenadesPerTrigger = 1;
};

}  // namespace Quor::Weapons
