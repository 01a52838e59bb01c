/*
 * Scales a shield's health as it wakes and turns the death of that health into the break of the
 * shield. Awake finds the Health that OnEnable then subscribes to, so it has to run first. OnDeath
 * decides between an ordinary break and an overload, which can kill the owner and damages what
 * stands nearby, and then destroys the shield's object.
 */
#include "enemies/shields/shield_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "enemies/enemy_controller.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/gameplay_controller.h"

#include <vector>

namespace Quor::Combat {

void ShieldController::Describe(Engine::Content::TypeBuilder<ShieldController>& type) {
    type.Field("enemy", &ShieldController::enemy)
        .Field("regularDestroyFx", &ShieldController::regularDestroyFx)
        .Field("plasmaDestroyFx", &ShieldController::plasmaDestroyFx)
        .Field("explosionRadius", &ShieldController::explosionRadius)
        .Field("explosionDamage", &ShieldController::explosionDamage)
        .Field("healthData", &ShieldController::healthData);
}

AI::EnemyController* ShieldController::Owner() const { return enemy.Get(); }

void ShieldController::SetOwner(AI::EnemyController* owner) { enemy = owner; }

void ShieldController::SetDestroyFx(Engine::TemplateRef regular, Engine::TemplateRef plasma) {
    regularDestroyFx = std::move(regular);
    plasmaDestroyFx = std::move(plasma);
}

void ShieldController::Awake() {
    health = GetGameObject().GetComponent<Health>();
    if (!health) Engine::Log::Error("ShieldController on {0} has no Health", GetGameObject().Name());
    ScaleHealthData();
}

// Adds the scaled share on top of the authored value: with 100 authored, a scale of 0 gives 100 +
// 100 = 200, a scale of -1.5 gives 100 - 50 = 50, and a scale of -2 gives 0, which is raised to 1.
// Without a gameplay controller the scale counts as 0. The result overwrites healthData, so a
// second call would scale the scaled value again.
void ShieldController::ScaleHealthData() {
    // The scale may be negative and is deliberately not clamped at 0.
    GameplayController* controller = GameplayController::Instance();
    const float totalScale = controller ? controller->TotalScale() : 0.0f;
    const int authored = healthData.maxHealth;
    const int scaled = authored + Utils::QuorMath::RoundToInt((totalScale + 1.0f) * static_cast<float>(authored));
    // A maximum of 0 or less would make a Health that ignores every hit, so
    // the shield could never break.
    if (scaled < 1) {
        Engine::Log::Warning("Shield {0}: scaled maximum health {1} is below 1; using 1", GetGameObject().Name(),
                             scaled);
        healthData.maxHealth = 1;
        return;
    }
    healthData.maxHealth = scaled;
}

void ShieldController::OnEnable() {
    // Without a Health nothing is subscribed and the shield never breaks through this path.
    if (Health* own = health.Get()) dying = own->Dying.Subscribe([this](Health& h) { OnDeath(h); });
}

void ShieldController::OnDisable() { dying = {}; }

void ShieldController::OnDeath(Health& dyingHealth) {
    if (broken) return;
    // Set before any damage is dealt, so that a death reported again during the kill or the
    // explosions returns at once.
    broken = true;
    // A shield emptied without a hit (ReduceHealthToZero) has no final blow:
    // that is an ordinary break.
    const std::optional<CombatDamage>& finalBlow = dyingHealth.FinalBlow();
    // Plasma needs to be only one of the blow's damage types, as bits are compared. Without a
    // living owner even a plasma blow gives an ordinary break.
    const bool overload =
        finalBlow && SharesBits(finalBlow->EffectType(), DamageType::PlasmaDamage) && enemy.Get() != nullptr;

    const Engine::TemplateRef* effect = &regularDestroyFx;
    if (overload) {
        // A copy, so the kill and both explosions work from the same blow whatever they set off.
        const CombatDamage blow = *finalBlow;
        // A boss survives the overload, but the explosions and the plasma effect still follow.
        if (AI::EnemyController* owner = enemy.Get(); owner && !owner->IsBoss())
            owner->InstantKill(DamageModifier::HideEffect, DamageType::None, DamageSource::None, 0);
        Explode(Layer::Enemy, blow);
        Explode(Layer::Destructible, blow);
        effect = &plasmaDestroyFx;
    }
    Engine::Transform& transform = GetTransform();
    // An effect that was not authored is skipped. Position and scale are read before the object is
    // destroyed below.
    if (*effect) Utils::PoolManager::Instance().LeasePooledObj(*effect, transform.Position(), transform.LocalScale());
    Engine::Destroy(GetGameObject());
}

// Damages the objects with a Health on one layer within the radius. The layers are queried one
// after the other, so each has the whole buffer of 10 to itself.
void ShieldController::Explode(Layer layer, const CombatDamage& finalBlow) {
    const int found = Engine::Physics::OverlapSphere(GetTransform().Position(), explosionRadius, colliderAloc,
                                                     {.layerMask = LayerUtil::GetMask({layer})});
    // Take every target first: a hit may end objects the later ones belong to.
    std::vector<Engine::Ref<Health>> targets;
    targets.reserve(static_cast<std::size_t>(found));
    for (int i = 0; i < found; ++i)
        if (Engine::Collider* collider = colliderAloc[static_cast<std::size_t>(i)])
            if (Health* target = collider->GetGameObject().GetComponent<Health>()) targets.emplace_back(target);
    // Leaves no raw collider pointers behind in the member once the targets are held by reference.
    colliderAloc.fill(nullptr);

    const AI::EnemyController* owner = enemy.Get();
    const Combatant* ownerFighter = owner ? owner->GetCombatant() : nullptr;
    // The owner may already be gone after the instant kill; the hit then carries 0 as attacker.
    const int attackerId = ownerFighter ? ownerFighter->EntityId() : 0;
    // A target that ended through an earlier hit gives null here and is passed over.
    for (const Engine::Ref<Health>& target : targets)
        if (Health* victim = target.Get()) {
            CombatDamage hit(explosionDamage, DamageType::PlasmaDamage, finalBlow.Source(), DamageModifier::None, 0,
                             attackerId);
            victim->TakeDamage(hit);
        }
}

}  // namespace Quor::Combat
