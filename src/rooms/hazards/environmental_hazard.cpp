/*
 * Hurts the hero at intervals while he touches a hazard, and lets destroyable hazards be cleared.
 * All hazards share one contact list and one damage timer: trigger events add and remove entries,
 * and only the hazard at the front counts the timer down and deals damage. Overlapping hazards
 * therefore do not add up, and when the front one leaves, the next takes over with the time still
 * left.
 */
#include "rooms/hazards/environmental_hazard.h"

#include "combat/current_hero.h"
#include "combat/health.h"
#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/interface_ref.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"
#include "rooms/hazards/delayed_despawn.h"

#include <algorithm>

namespace Quor::LevelPieces {

void EnvironmentalHazard::Start() {
    playerHealth = Combat::HeroHealth();
    if (!destroyableHazard) return;
    if (GameplayController* gameplay = GameplayController::Instance()) {
        gameplay->RegisterHazard(Engine::InterfaceRef<IClearable>(this));
        // Remembered so that OnDestroy withdraws only a hazard that was really registered.
        registered = true;
    }
}

void EnvironmentalHazard::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    // A fresh contact hurts on the next step; one added to a running contact
    // waits for the timer the first hazard runs.
    if (hazardsInContact.empty()) damageTimer = 0.0f;
    hazardsInContact.emplace_back(this);
}

void EnvironmentalHazard::OnTriggerExit(Engine::Collider& other) {
    if (other.GetGameObject().CompareTag(Tags::Player)) LeaveContact();
}

void EnvironmentalHazard::LeaveContact() {
    auto entry = std::find_if(hazardsInContact.begin(), hazardsInContact.end(),
                              [this](const Engine::Ref<EnvironmentalHazard>& hazard) { return hazard.Get() == this; });
    // Removes a single entry, so a hazard entered twice stays in contact until its second exit.
    if (entry != hazardsInContact.end()) hazardsInContact.erase(entry);
}

void EnvironmentalHazard::FixedUpdate() {
    // The front hazard alone goes on, or the shared timer would run down once per touching hazard
    // in each step.
    if (hazardsInContact.empty() || hazardsInContact.front().Get() != this) return;
    Combat::Health* health = playerHealth.Get();
    if (!health) return;
    damageTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (damageTimer > 0.0f) return;
    // The interval comes from the hazard that hits. With a damageTime of 1 and steps of 0.02
    // seconds, the first hit falls on the step after contact and the next about 50 steps later.
    damageTimer = damageTime;
    health->TakeDamage(damage, Combat::DamageSource::Environment);
    if (damageSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&damageSfx, GetGameObject());
}

void EnvironmentalHazard::OnDestroy() {
    // Every copy leaves the shared list, including those placed twice in it.
    std::erase_if(hazardsInContact, [this](const Engine::Ref<EnvironmentalHazard>& hazard) {
        // Dead references go too: one left at the front would match no hazard and stop the damage
        // of those behind it.
        return hazard.Get() == this || !hazard;
    });
    if (!registered) return;
    if (GameplayController* gameplay = GameplayController::Instance())
        gameplay->RemoveHazard(Engine::InterfaceRef<IClearable>(this));
}

void EnvironmentalHazard::Clear() {
    const DefaultVfx* defaultVfx = DefaultVfx::Instance();
    // The hazard's own effect wins over the default one. When neither is there, this is the empty
    // onClearVfx and the next line skips the lease.
    const Engine::TemplateRef& effect = onClearVfx ? onClearVfx : defaultVfx ? defaultVfx->HazardClearVfx() : onClearVfx;
    if (effect) Utils::PoolManager::Instance().LeasePooledObj(effect, GetTransform().Position());

    const Audio::DefaultSfx* defaultSfx = Audio::DefaultSfx::Instance();
    // Same order for the sound: own, then default, then null for silence.
    const Audio::SfxConfig* sound =
        onClearSfx.IsSet() ? &onClearSfx : defaultSfx && defaultSfx->HazardClearSfx().IsSet() ? &defaultSfx->HazardClearSfx() : nullptr;
    if (sound) Audio::SoundManager::Instance().PlaySfx(sound, GetGameObject());

    // A DelayedDespawn on the object decides how it goes, skipping its remaining delay; without
    // one the hazard is destroyed at once.
    if (DelayedDespawn* despawn = GetComponent<DelayedDespawn>())
        despawn->ForceDespawn();
    else
        Engine::Destroy(GetGameObject());
}

void EnvironmentalHazard::Describe(Engine::Content::TypeBuilder<EnvironmentalHazard>& type) {
    type.Field("damage", &EnvironmentalHazard::damage)
        .Field("damageTime", &EnvironmentalHazard::damageTime)
        .Field("damageSfx", &EnvironmentalHazard::damageSfx)
        .Field("destroyableHazard", &EnvironmentalHazard::destroyableHazard)
        .Field("onClearVfx", &EnvironmentalHazard::onClearVfx)
        .Field("onClearSfx", &EnvironmentalHazard::onClearSfx);
}

}  // namespace Quor::LevelPieces
