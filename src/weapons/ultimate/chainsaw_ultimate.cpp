/*
 * Runs the hero's chainsaw mode on a countdown. The base class calls OnActivate and OnDeactivate
 * around the mode, and the physics update ends it when the time is used up.
 */
#include "weapons/ultimate/chainsaw_ultimate.h"

#include "combat/combatant.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "weapons/ultimate/i_chainsaw_hero.h"

namespace Quor::Weapons::Ultimates {

void ChainsawUltimate::Describe(Engine::Content::TypeBuilder<ChainsawUltimate>& type) { type.Inherit<Ultimate>(); }

int ChainsawUltimate::Damage() { return Utils::QuorMath::RoundToInt(Combined(Combat::CombatantAttributes::Damage)); }

// Looked up on each call, so nothing is held if the owner goes away; callers must handle nullptr.
IChainsawHero* ChainsawUltimate::Hero() const {
    Combat::Combatant* owner = Owner();
    return owner ? owner->GetGameObject().GetComponent<IChainsawHero>() : nullptr;
}

void ChainsawUltimate::OnActivate() {
    // The duration is read once: a change while sawing does not stretch it.
    chainsawTimer = Duration();
    if (IChainsawHero* hero = Hero()) hero->StartChainsaw();
}

void ChainsawUltimate::OnDeactivate() {
    if (IChainsawHero* hero = Hero()) hero->EndChainsaw();
}

void ChainsawUltimate::OnFixedUpdate() {
    if (!UltimateActive()) return;
    chainsawTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    // Deactivate clears the active flag, so this fires once per activation. A 5 s duration at 0.02
    // s steps lasts about 250 steps; a zero duration ends on the first one.
    if (chainsawTimer <= 0.0f) Deactivate();
}

}  // namespace Quor::Weapons::Ultimates
