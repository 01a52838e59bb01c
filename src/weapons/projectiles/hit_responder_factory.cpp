/*
 * Turns a responder type into a new responder and into its name. Create gives the caller sole
 * ownership of a separate object on each call, so shots do not share one through it. A type
 * without a responder leaves the switch for a common error path and yields null, which callers
 * have to expect. A new type needs a case in both switches.
 */
#include "weapons/projectiles/hit_responder_factory.h"

#include "engine/log/log.h"
#include "weapons/projectiles/hit_responders.h"

#include <string>

namespace Quor::Combat {

// With no default label, compilers can warn about an enumerator that was left out. A value outside
// the enum reaches the end and gives an empty view, which Create relies on.
std::string_view HitResponderFactory::NameOf(HitResponderType type) {
    switch (type) {
        case HitResponderType::None: return "None";
        case HitResponderType::Pierce: return "Pierce";
        case HitResponderType::Bounce: return "Bounce";
        case HitResponderType::Ricochet: return "Ricochet";
        case HitResponderType::FireDamageEffect: return "FireDamageEffect";
        case HitResponderType::Headshot: return "Headshot";
        case HitResponderType::HarvexPierce: return "HarvexPierce";
        case HitResponderType::ExplosiveDamage: return "ExplosiveDamage";
        case HitResponderType::MagicDamageEffect: return "MagicDamageEffect";
        case HitResponderType::PlasmaChargeEffect: return "PlasmaChargeEffect";
        case HitResponderType::FlameSkorlInferno: return "FlameSkorlInferno";
    }
    return {};
}

std::unique_ptr<IProjectileHitResponder> HitResponderFactory::Create(HitResponderType type) {
    switch (type) {
        case HitResponderType::Pierce: return std::make_unique<PierceHitResponder>();
        case HitResponderType::Bounce: return std::make_unique<BounceHitResponder>();
        case HitResponderType::Ricochet: return std::make_unique<RicochetHitResponder>();
        case HitResponderType::FireDamageEffect: return std::make_unique<FireDamageEffectHitResponder>();
        case HitResponderType::Headshot: return std::make_unique<HeadshotHitResponder>();
        case HitResponderType::HarvexPierce: return std::make_unique<HarvexPierceHitResponder>();
        case HitResponderType::ExplosiveDamage: return std::make_unique<ExplosiveDamageHitResponder>();
        case HitResponderType::MagicDamageEffect: return std::make_unique<MagicDamageEffectHitResponder>();
        case HitResponderType::PlasmaChargeEffect: return std::make_unique<PlasmaChargeEffectHitResponder>();
        case HitResponderType::FlameSkorlInferno: return std::make_unique<FlameSkorlInfernoHitResponder>();
        // None is listed so that it reaches the error below like any other type without a
        // responder.
        case HitResponderType::None: break;
    }
    const std::string_view name = NameOf(type);
    // A nameless value is logged as its number: None appears as "None", while 42 cast to the type
    // appears as "42".
    Engine::Log::Error("Unhandled hit responder type: {0}",
                       name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
    return nullptr;
}

}  // namespace Quor::Combat
