/*
 * Connects a trap to its room's button, deals its damage on contact and reports back when it has
 * finished. OnEnable listens for the builder's announcement, and Start uses the announced room to
 * find the button and join it. From then on the button calls Activate, and each finish, direct or
 * through the cooldown, ends in Deactivate, which tells the button.
 */
#include "rooms/hazards/trap.h"

#include "combat/current_hero.h"
#include "combat/health.h"
#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "rooms/hazards/trap_button.h"
#include "weapons/colliders/collision_trigger_delegator.h"

namespace Quor::LevelPieces {

void Trap::OnEnable() {
    if (Combat::CollisionTriggerDelegator* trigger = triggerDelegator.Get())
        trapEntered = trigger->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnTrapEnter(other); });
    // Kept as a weak pointer, so the trap does not hold its own room alive.
    populated = Levels::LevelBuilder::PopulatedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { room = level; });
}

void Trap::OnDisable() {
    trapEntered.Reset();
    populated.Reset();
}

void Trap::Start() {
    // The room is looked up just once, here, so the announcement is no longer needed.
    populated.Reset();
    const std::shared_ptr<Levels::Level> announced = room.lock();
    const GameplayController* gameplay = GameplayController::Instance();
    const Levels::Level* level = announced ? announced.get() : gameplay ? gameplay->CurrentLevel() : nullptr;
    TrapButton* button = level ? level->GetPiece<TrapButton>() : nullptr;
    if (!button) {
        Engine::Log::Error("No trap button could be found in the level");
        return;
    }
    trapButton = button;
    button->HookupTrap(*this);
}

void Trap::OnTrapEnter(Engine::Collider& other) {
    // Damage falls once for each entry into the trigger, not for each step spent inside.
    if (!isActive) return;
    Engine::GameObject& object = other.GetGameObject();
    // The hero is hurt through its own health only: without it nothing is dealt.
    Combat::Health* target = object.CompareTag(Tags::Player) ? Combat::HeroHealth() : object.GetComponent<Combat::Health>();
    if (target) target->TakeDamage(damage, Combat::DamageSource::Environment);
}

TrapButton* Trap::Button() const { return trapButton.Get(); }

void Trap::Deactivate() {
    // Cleared first, so the physics step cannot finish the trap a second time; every call lowers
    // the button's count by one.
    isCooldown = false;
    if (TrapButton* button = trapButton.Get()) button->TrapReady();
}

void Trap::StartCooldown() {
    isCooldown = true;
    // A cooldown of zero still ends in a physics step, not inside this call.
    cooldownTimer = cooldown;
}

void Trap::FixedUpdate() {
    if (!isCooldown) return;
    cooldownTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (cooldownTimer <= 0.0f) Deactivate();
}

void Trap::Describe(Engine::Content::TypeBuilder<Trap>& type) {
    type.Field("triggerDelegator", &Trap::triggerDelegator).Field("damage", &Trap::damage).Field("cooldown", &Trap::cooldown);
}

}  // namespace Quor::LevelPieces
