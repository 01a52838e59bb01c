#pragma once
// The kinds of a hit (a hit may carry several) and the marks a hit carries.
// Both are bit flags; the values travel in run records, so they never change.

#include <cstdint>

namespace Quor::Combat {

enum class DamageType : int {
    None = 0,
    MagicDamage = 1,
    BossDamage = 2,
    PhysicalDamage = 4,
    FireDamage = 8,
    PlasmaDamage = 16,
    Radiation = 32,
    ProjectileDamage = 64,
    MeleeDamage = 128,
    GlobalDamage = 256,
    Everything = -1,
};

enum class DamageModifier : int {
    None = 0,
    CriticalDamage = 1,
    HasDodged = 2,
    HideEffect = 4,  // no floating number or hit effect
    HeadShot = 8,
    Everything = -1,
};

// The single flags a resistance may be kept for, in value order.
inline constexpr DamageType kSingleDamageTypes[] = {
    DamageType::MagicDamage,  DamageType::BossDamage, DamageType::PhysicalDamage,
    DamageType::FireDamage,   DamageType::PlasmaDamage, DamageType::Radiation,
    DamageType::ProjectileDamage, DamageType::MeleeDamage, DamageType::GlobalDamage,
};

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DamageType operator&(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) & static_cast<int>(b));
}
// True when a and b share at least one bit.
constexpr bool SharesBits(DamageType a, DamageType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

constexpr DamageModifier operator|(DamageModifier a, DamageModifier b) {
    return static_cast<DamageModifier>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DamageModifier operator&(DamageModifier a, DamageModifier b) {
    return static_cast<DamageModifier>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(DamageModifier set, DamageModifier flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag) && flag != DamageModifier::None;
}

}  // namespace Quor::Combat
