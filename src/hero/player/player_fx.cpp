/*
 * Turns health events and animation events into pooled effects leased at the object's position.
 * Enabling PlayerFx subscribes to the Health found on the object or above it, and disabling drops
 * those subscriptions again. Each PlayerFx effect goes through Play, which skips an unset
 * template; PlayerMeshAnim makes the same check itself and leases without a rotation.
 */
#include "hero/player/player_fx.h"

#include "combat/combat_damage.h"
#include "combat/health.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor {

void PlayerFx::Describe(Engine::Content::TypeBuilder<PlayerFx>& type) {
    type.Field("health", &PlayerFx::health)
        .Field("footstepFx", &PlayerFx::footstepFx)
        .Field("bloodFx", &PlayerFx::bloodFx)
        .Field("deathFx", &PlayerFx::deathFx);
}

void PlayerFx::Awake() {
    // On the model, the hero's Health is the parent's.
    if (!health) health = GetGameObject().GetComponentInParent<Combat::Health>();
    const std::string& name = GetGameObject().Name();
    if (!footstepFx) Engine::Log::Error("Footstep Fx has not been set on " + name);
    if (!bloodFx) Engine::Log::Error("Blood Fx has not been set on " + name);
    if (!deathFx) Engine::Log::Error("Death Fx has not been set on " + name);
}

void PlayerFx::OnEnable() {
    // Repeats the lookup of Awake, so a Health that was missing then can still be picked up by a
    // later enable.
    if (!health) health = GetGameObject().GetComponentInParent<Combat::Health>();
    Combat::Health* own = health.Get();
    if (!own) return;
    subscriptions.push_back(own->HealthReduced.Subscribe([this](const Combat::CombatDamageResult& hit, Engine::Transform&) {
        // The Dying handler below has no such test: it asks for blood and burst whatever flags the
        // last hit carried.
        if (!Combat::HasFlag(hit.Modifiers(), Combat::DamageModifier::HideEffect)) Play(bloodFx);
    }));
    subscriptions.push_back(own->Dying.Subscribe([this](Combat::Health&) {
        Play(bloodFx);
        Play(deathFx);
    }));
}

// The callbacks capture this, so they must not outlive the enabled state; kept subscriptions would
// also double up at the next enable.
void PlayerFx::OnDisable() { subscriptions.clear(); }

void PlayerFx::OnAnimationEvent(const std::string& function) {
    if (function == "FootstepFx") FootstepFx();
}

void PlayerFx::FootstepFx() { Play(footstepFx); }

void PlayerFx::Play(const Engine::TemplateRef& effect) {
    // The pool throws on a missing template; the creation log already said so.
    if (!effect) return;
    const Engine::Transform& transform = GetTransform();
    // The left-handed look rotation turns the effect's +Z to this object's forward, with world Y
    // as up.
    Utils::PoolManager::Instance().LeasePooledObj(effect, transform.Position(),
                                                  glm::quatLookAtLH(transform.Forward(), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void PlayerMeshAnim::Describe(Engine::Content::TypeBuilder<PlayerMeshAnim>& type) {
    type.Field("poofFx", &PlayerMeshAnim::poofFx);
}

void PlayerMeshAnim::OnAnimationEvent(const std::string& function) {
    if (function == "Footstep") Footstep();
}

void PlayerMeshAnim::Footstep() {
    if (poofFx) Utils::PoolManager::Instance().LeasePooledObj(poofFx, GetTransform().Position());
}

}  // namespace Quor
