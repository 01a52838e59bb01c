#pragma once
// The values a shot takes from the gun that fires it, besides the attribute
// totals its fighter combines with that gun. The firing code fills them from
// its weapon or launcher.

namespace Quor::Combat {

// What a weapon gives every shot it fires.
struct WeaponShotValues {
    int sourceId = 0;  // instance id of the weapon; damage over time carries it
    float speed = 0.0f;
    float splashKnockback = 0.0f;
    bool applySplashThroughWalls = false;
    int burnDamagePerSecond = 0;
    float burnDuration = 0.0f;
    int magicDamagePerSecond = 0;
    float magicDotDuration = 0.0f;
};

// What a launcher gives its shots: its cached range, damage and burn, and
// its own splash values (the splash damage a ratio of the damage).
struct LauncherShotValues {
    int sourceId = 0;
    float range = 0.0f;
    int damage = 0;
    float speed = 0.0f;
    float splashDamage = 0.0f;
    float splashRadius = 0.0f;
    float splashKnockback = 0.0f;
    bool applySplashThroughWalls = false;
    int burnDamagePerSecond = 0;
    float burnDuration = 0.0f;
    int magicDamagePerSecond = 0;
    float magicDotDuration = 0.0f;
};

}  // namespace Quor::Combat
