#include "weapons/colliders/persistent_combat_collider.h"

#include "combat/combatant.h"
#include "combat/ticking_effect.h"
#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"

namespace Quor::Combat {

PersistentCombatCollider::PersistentCombatCollider() = default;
PersistentCombatCollider::~PersistentCombatCollider() = default;

void PersistentCombatCollider::Awake() {
    CombatCollider::Awake();
    CreateEffect();
}

void PersistentCombatCollider::Configure(int damagePerSecondValue, float durationSeconds) {
    damagePerSecond = damagePerSecondValue;
    duration = durationSeconds;
    CreateEffect();
}

void PersistentCombatCollider::CreateEffect() {
    tickingEffect.reset();
    // The effect needs a first target; it is pointed at each fighter inside
    // before it ticks, so the first one only anchors it. An area copied
    // without an owner (a shot's landing) anchors it on the hero and deals
    // its ticks as attacker 0.
    Combatant* anchor = Owner();
    if (!anchor) anchor = HeroCombatant();
    if (!anchor) {
        Engine::Log::Warning("{0} has no fighter to aim its damage over time at", Name());
        return;
    }
    tickingEffect = TickingEffectFactory::Create(*anchor, damagePerSecond, duration, EffectType(),
                                                 DamageSource::Enemy, OwnerEntityId());
    if (tickingEffect)
        SetEndTime(StartTime() + tickingEffect->TickTime() * static_cast<float>(tickingEffect->TickCount()));
}

void PersistentCombatCollider::OnStepInside(Engine::Collider& other) {
    if (!tickingEffect) {
        Engine::Destroy(GetGameObject());
        return;
    }
    Combatant* target = nullptr;
    if (other.GetGameObject().CompareTag(Tags::Player)) target = HeroCombatant();
    if (!target) target = other.GetComponent<Combatant>();
    if (!target) return;
    tickingEffect->SetCombatant(*target);
    tickingEffect->Update(static_cast<float>(Engine::Time::FixedDeltaTime()));
}

void PersistentCombatCollider::Describe(Engine::Content::TypeBuilder<PersistentCombatCollider>& type) {
    type.Inherit<CombatCollider>()
        .Field("damagePerSecond", &PersistentCombatCollider::damagePerSecond)
        .Field("duration", &PersistentCombatCollider::duration);
}

}  // namespace Quor::Combat
