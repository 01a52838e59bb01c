/*
 * Builds the ability object for a kind, choosing between two routes. Kinds on a fixed list are
 * made by makers that other libraries register in a shared map; the rest are matched to classes in
 * a switch. Either route ends in a plain BaseCombatAbility when nothing more specific applies, so
 * a valid kind still gets its modifiers. Registration has to come before Create, since an ability
 * already made is not replaced.
 */
#include "combat/ability_factory.h"

#include "combat/base_combat_ability.h"
#include "combat/weapon_ability_kinds.h"
#include "engine/log/log.h"

#include <map>

namespace Quor::Combat {

namespace {

using Type = CombatAbilityType;

// A static inside the function is built on first use, so a registration running during static
// initialisation finds a ready map. Callers get the map itself and change shared state through it.
std::map<CombatAbilityType, AbilityFactory::Maker>& Makers() {
    static std::map<CombatAbilityType, AbilityFactory::Maker> makers;
    return makers;
}

template <typename Ability>
std::unique_ptr<BaseCombatAbility> Make(CombatAbilityType abilityType, Combatant& combatant) {
    return std::make_unique<Ability>(abilityType, combatant);
}

// The kinds whose class lives above the combat model and comes through RegisterKind.
bool IsRegisteredKind(CombatAbilityType abilityType) {
    // Create asks this list before it looks at the map, so a maker registered for a kind not named
    // here is stored but never called.
    switch (abilityType) {
        case Type::Invulnerable: case Type::Berserk: case Type::Trebmor: case Type::Haste:
        case Type::ExtraLife: case Type::ExplosiveDeathShotgun: case Type::DeathExplosion:
        case Type::ExplosiveDeathChainGun: case Type::Chainsaw: case Type::FenwoKillRush:
        case Type::FenwoKillRage: case Type::FlameSkorlInferno:
            return true;
        default:
            return false;
    }
}

// Several kinds share one class, and the kind passed on to the constructor tells their objects
// apart.
std::unique_ptr<BaseCombatAbility> MakeOwnKind(CombatAbilityType abilityType, Combatant& combatant) {
    switch (abilityType) {
        case Type::SideShotShotgun: case Type::DiagonalShotAssaultRifle: case Type::RearShot:
        case Type::FrontShotPlasmaRifle: case Type::FrontShotHarvex: case Type::FrontShotAssaultRifle:
        case Type::FrontShotShotgun: case Type::FrontShotChaingun: case Type::DiagonalShotShotgun:
        case Type::DiagonalShotPlasmaRifle: case Type::DiagonalShotChaingun: case Type::SideShotAssaultRifle:
        case Type::SideShotPlasmaRifle: case Type::SideShotChaingun: case Type::RearShotAssaultRifle:
        case Type::RearShotShotgun: case Type::RearShotPlasmaRifle: case Type::RearShotChaingun:
            return Make<CombatShotAbility>(abilityType, combatant);
        case Type::BounceChaingun: case Type::BounceAssaultRifle: case Type::BounceShotgun:
        case Type::BouncePlasmaRifle:
            return Make<BounceAbility>(abilityType, combatant);
        case Type::PierceMellox: case Type::PierceAssaultRifle: case Type::PierceShotgun:
        case Type::PiercePlasmaRifle: case Type::PierceChainGun:
            return Make<PierceAbility>(abilityType, combatant);
        case Type::RicochetPlasmaRifle: case Type::RicochetAssaultRifle: case Type::RicochetShotgun:
        case Type::RicochetChaingun:
            return Make<RicochetAbility>(abilityType, combatant);
        case Type::FireDamageRocketLauncher: case Type::FireDamageChaingun: case Type::MagicalDamage:
            return Make<DamageOverTimeAbility>(abilityType, combatant);
        case Type::Headshot:
            return Make<HeadshotAbility>(abilityType, combatant);
        case Type::ExplosiveDamage:
            return Make<ExplosiveDamageAbility>(abilityType, combatant);
        case Type::MultishotRocketLauncher: case Type::MultishotMellox: case Type::MultiShotAssaultRifle:
        case Type::MultiShotShotgun: case Type::MultiShotPlasmaRifle: case Type::MultiShotChaingun:
            return Make<MultishotAbility>(abilityType, combatant);
        // A new kind that needs its own class lands here without any log message until it gets a
        // case.
        default:
            // Modifiers and plus-modifiers only.
            return Make<BaseCombatAbility>(abilityType, combatant);
    }
}

}  // namespace

std::unique_ptr<BaseCombatAbility> AbilityFactory::Create(CombatAbilityType abilityType, Combatant& combatant) {
    const int value = static_cast<int>(abilityType);
    // The upper bound is exclusive: a value equal to CombatAbilityTypeCount is already refused.
    if (value >= CombatAbilityTypeCount || value < 0) {
        Engine::Log::Error("Unhandled combat ability type: {0}", CombatAbilityTypeName(abilityType));
        return nullptr;
    }
    if (abilityType == CombatAbilityType::None) return nullptr;
    if (IsRegisteredKind(abilityType)) {
        // Without its maker (a library that did not register its kinds) the
        // kind still applies its modifiers.
        auto maker = Makers().find(abilityType);
        // The second test skips an empty Maker, since calling an empty std::function throws.
        if (maker != Makers().end() && maker->second) return maker->second(abilityType, combatant);
        return Make<BaseCombatAbility>(abilityType, combatant);
    }
    return MakeOwnKind(abilityType, combatant);
}

void AbilityFactory::RegisterKind(CombatAbilityType abilityType, Maker maker) {
    Makers()[abilityType] = std::move(maker);
}

// Tells what was registered at run time, unlike the fixed list Create checks first.
bool AbilityFactory::HasRegisteredKind(CombatAbilityType abilityType) { return Makers().contains(abilityType); }

}  // namespace Quor::Combat
