/*
 * Turns trigger contact between the hero and an enemy's body into periodic hits. Trigger callbacks
 * claim or release one shared slot, and the physics step of the component holding it runs the
 * timer and builds the hit. The timer belongs to the component while the slot is shared, so
 * claiming goes through SetActiveContactDamage, which sets both. Enemy death, room destruction,
 * leaving the level and a runtime reset empty the slot without touching any timer, since the next
 * claim restarts it.
 */
#include "weapons/colliders/enemy_contact_damage.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "core/level_lifecycle.h"
#include "core/object_tags.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level_builder.h"
#include "weapons/colliders/contact_hero.h"

#include <algorithm>

namespace Quor::Combat {

namespace {

constexpr int kDefaultContactDamage = 100;
constexpr float kDefaultContactInterval = 1.25f;

// The static initializer registers the reset hook once, on first use; the comma expression only
// gives the bool its value. It returns a reference so callers can assign to or reset the one slot.
Engine::Ref<EnemyContactDamage>& Shared() {
    static Engine::Ref<EnemyContactDamage> activeContact;
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("EnemyContactDamage", [] { activeContact.Reset(); }), true);
    (void)hooked;
    return activeContact;
}

float ContactInterval() {
    const GameplayController* controller = GameplayController::Instance();
    return controller ? controller->EnemyContactInterval() : kDefaultContactInterval;
}

}  // namespace

EnemyContactDamage* EnemyContactDamage::ActiveContact() { return Shared().Get(); }

void EnemyContactDamage::ForgetActiveContact() { Shared().Reset(); }

void EnemyContactDamage::SetActiveContactDamage(EnemyContactDamage* instance) {
    Shared() = Engine::Ref<EnemyContactDamage>(instance);
    // A new contact starts with a full interval, so the first hit comes one interval after the
    // touch, not at once.
    timer = Shared() ? ContactInterval() : 0.0f;
}

// A negative scale counts as 0, so damage never drops below the base through scaling: base 100
// gives 150 at scale 0.5 and 100 at scale -0.3.
int EnemyContactDamage::ScaledContactDamage() {
    const GameplayController* controller = GameplayController::Instance();
    const int base = controller ? controller->EnemyContactDamage() : kDefaultContactDamage;
    const float scale = controller ? controller->TotalScale() : 0.0f;
    return Utils::QuorMath::RoundToInt((std::max(scale, 0.0f) + 1.0f) * static_cast<float>(base));
}

void EnemyContactDamage::Awake() {
    enemy = Engine::InterfaceRef<ICombatEnemy>::Of(GetGameObject().GetComponentInParent<ICombatEnemy>());
}

void EnemyContactDamage::OnEnable() {
    // The enemy's Health may wake after this component, so it is taken from the object.
    const ICombatEnemy* self = enemy.Get();
    Engine::GameObject& body = self ? self->EnemyObject() : GetGameObject();
    // Without a Health there is no death to listen for, and the other two subscriptions still
    // work.
    if (Health* health = body.GetComponent<Health>())
        enemyDying = health->Dying.Subscribe([this](Health&) { OnEnemyDeath(); });
    roomDestroyed = Levels::LevelBuilder::DestroyingLevel.Subscribe(
        [](const std::shared_ptr<Levels::Level>&) { ForgetActiveContact(); });
    levelLeft = LevelLifecycle::Leaving.Subscribe([] { ForgetActiveContact(); });
}

// The death handler captures this, so the subscriptions are dropped here and made again by
// OnEnable.
void EnemyContactDamage::OnDisable() {
    enemyDying = {};
    roomDestroyed = {};
    levelLeft = {};
}

void EnemyContactDamage::OnHeroInside(Engine::Collider& other) {
    // Stay events come here too, so an enemy the hero still stands in can claim the slot once the
    // first one frees it. An occupied slot is left alone, which also keeps its timer from
    // restarting on every step.
    if (!other.GetGameObject().CompareTag(Tags::Player) || ActiveContact()) return;
    SetActiveContactDamage(this);
}

void EnemyContactDamage::OnTriggerExit(Engine::Collider& other) {
    // Leaving an enemy that does not hold the slot must not end another enemy's contact.
    if (other.GetGameObject().CompareTag(Tags::Player) && ActiveContact() == this) SetActiveContactDamage(nullptr);
}

void EnemyContactDamage::OnEnemyDeath() {
    if (ActiveContact() == this) ForgetActiveContact();
}

void EnemyContactDamage::FixedUpdate() {
    // These early returns hold the timer rather than reset it: after a finisher or stagger the
    // countdown goes on from where it stopped.
    if (ActiveContact() != this || ContactHero::InFinisher()) return;
    if (const ICombatEnemy* self = enemy.Get(); self && (self->IsStaggered() || ContactHero::InFinisher(*self)))
        return;
    UpdateDamage();
}

void EnemyContactDamage::UpdateDamage() {
    timer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (timer > 0.0f) return;
    // Assigned rather than added, so overshoot is dropped: with an interval of 1.25 and a step of
    // 0.02 the hit lands on the 63rd step. It restarts even when there is no hero to hit.
    timer = ContactInterval();
    Combatant* hero = ContactHero::Fighter();
    if (!hero) return;
    const ICombatEnemy* self = enemy.Get();
    const Combatant* attacker = self ? self->GetCombatant() : nullptr;
    CombatDamage hit(ScaledContactDamage(), DamageType::PhysicalDamage, DamageSource::Enemy, DamageModifier::None, 0,
                     attacker ? attacker->EntityId() : 0);
    hero->TakeDamage(hit);
}

void EnemyContactDamage::Describe(Engine::Content::TypeBuilder<EnemyContactDamage>&) {}

}  // namespace Quor::Combat
