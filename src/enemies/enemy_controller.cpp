/*
 * Covers an enemy's life outside set-up and damage. Awake finds the sibling components and hides
 * both markers, OnEnable subscribes to the health and hero visibility events, and Start faces the
 * hero and announces the spawn. After that Update refreshes the finisher glow and tests the room
 * bounds, while FixedUpdate refreshes the distance to the hero. The flags isIdle, isStunned and
 * isStaggered are the shared state that the machines read through the status getters.
 */
#include "enemies/enemy_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "core/gameplay_events.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/enemy_effects.h"
#include "enemies/fenwo_kill.h"
#include "enemies/state_machine/enemy_state_value.h"
#include "enemies/state_machine/state_machine.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "presentation/boss/boss.h"
#include "presentation/localization/localizer.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

namespace Quor::AI {

void DescribeEnum(Engine::Content::EnumNames<EnemyController::EnemyCombatType>& names) {
    using T = EnemyController::EnemyCombatType;
    names.Add("None", T::None)
        .Add("Ambient", T::Ambient)
        .Add("Fodder", T::Fodder)
        .Add("Heavy", T::Heavy)
        .Add("SuperHeavy", T::SuperHeavy);
}

// Lists only the authored fields. Run state such as isBoss, pointValue or isStaggered is left out
// because it is set in play.
void EnemyController::Describe(Engine::Content::TypeBuilder<EnemyController>& type) {
    type.Field("enemyNameKey", &EnemyController::enemyNameKey)
        .Field("ignorePlayerTeleport", &EnemyController::ignorePlayerTeleport)
        .Field("enemyCombatType", &EnemyController::enemyCombatType)
        .Field("targetIndicator", &EnemyController::targetIndicator)
        .Field("experienceDropped", &EnemyController::experienceDropped)
        .Field("canBeFenwoKilled", &EnemyController::canBeFenwoKilled)
        .Field("chanceToStagger", &EnemyController::chanceToStagger)
        .Field("fenwoKillIndicator", &EnemyController::fenwoKillIndicator)
        .Field("canRecoverStagger", &EnemyController::canRecoverStagger)
        .Field("staggerTime", &EnemyController::staggerTime)
        .Field("stunnedTime", &EnemyController::stunnedTime)
        .Field("fenwoKillDistance", &EnemyController::fenwoKillDistance)
        .Field("canBeStunned", &EnemyController::canBeStunned)
        .Field("stunChance", &EnemyController::stunChance)
        .Field("stunsRemaining", &EnemyController::stunsRemaining)
        .Field("isTargetable", &EnemyController::isTargetable)
        .Field("compatibleFenwoKills", &EnemyController::compatibleFenwoKills)
        .Field("isFlying", &EnemyController::isFlying)
        .Field("pvpValue", &EnemyController::pvpValue)
        .Field("weapons", &EnemyController::weapons);
}

Combat::Health* EnemyController::GetHealth() const { return health.Get(); }
Combat::Combatant* EnemyController::GetCombatant() const { return combatant.Get(); }
EnemySfx* EnemyController::GetEnemySfx() const { return enemySfx.Get(); }
VisualController* EnemyController::GetVisualController() const { return visualController.Get(); }

std::string EnemyController::EnemyName() const { return Localization::Localizer::GetLocalizedString(enemyNameKey); }

// Does nothing on an enemy without a state machine component.
void EnemyController::StartBossBehaviour() {
    if (auto* machine = GetComponent<States::StateMachine<States::EnemyStateValue>>()) machine->StartStateMachine();
}

void EnemyController::Awake() {
    isBoss = GetComponent<Boss>() != nullptr;
    health = GetComponent<Combat::Health>();
    enemyFx = GetComponent<EnemyFx>();
    enemySfx = GetComponent<EnemySfx>();
    visualController = GetComponent<VisualController>();
    combatant = GetComponent<Combat::Combatant>();
    // Both markers start hidden. A missing one is logged as an error but does not stop the set-up,
    // so later uses of the reference have to check for null.
    if (Engine::GameObject* indicator = targetIndicator.Get())
        indicator->SetActive(false);
    else
        Engine::Log::Error("Target has not been set on {0}", Name());
    if (Engine::GameObject* indicator = fenwoKillIndicator.Get())
        indicator->SetActive(false);
    else
        Engine::Log::Error("Fenwo Kill indicator has not been set on {0}", Name());
    rigidbodyMover = GetComponent<RigidbodyMover>();
    // Sends the authored list through the setter so that its weight total is computed too. Moving
    // the member into its own setter works because the parameter is taken by value and holds the
    // list before the member is assigned.
    SetCompatibleFenwoKills(std::move(compatibleFenwoKills));
    TakeRoomBounds();
}

// Keeps totalFenwoKillWeight in step with the list, so the list should be replaced through here.
// The sum restarts at zero on each call, and null entries stay in the list but add no weight:
// weights 1 and 3 with a null between them give 4.
void EnemyController::SetCompatibleFenwoKills(std::vector<std::shared_ptr<FenwoKill>> moves) {
    compatibleFenwoKills = std::move(moves);
    totalFenwoKillWeight = 0.0f;
    for (const auto& move : compatibleFenwoKills)
        if (move) totalFenwoKillWeight += move->Weight();
}

// The handlers capture this, so each subscription made here is reset in OnDisable; one left alive
// could call into a disabled or destroyed enemy.
void EnemyController::OnEnable() {
    if (Combat::Health* own = health.Get()) {
        healthReduced = own->HealthReduced.Subscribe(
            [this](const Combat::CombatDamageResult& result, Engine::Transform&) { OnHealthReduced(result); });
        healthDepleted = own->HealthDepleted.Subscribe([this](Combat::Health&) { OnHealthDepleted(); });
        healthDying = own->Dying.Subscribe([this](Combat::Health&) { OnDying(); });
    }
    hidePlayer = GameplayEvents::OnHidePlayer.Subscribe([this](bool usingTeleporter) { OnHidePlayer(usingTeleporter); });
    showPlayer = GameplayEvents::OnShowPlayer.Subscribe([this](bool usingTeleporter) { OnShowPlayer(usingTeleporter); });
}

void EnemyController::OnDisable() {
    healthReduced.Reset();
    healthDepleted.Reset();
    healthDying.Reset();
    hidePlayer.Reset();
    showPlayer.Reset();
}

// The distance and facing are brought up to date before the notice goes out, so listeners see
// current values. spawnRaised is set before the event is raised and keeps the notice to one per
// enemy.
void EnemyController::Start() {
    UpdatePlayerDistance();
    LookAtPlayer();
    if (spawnRaised) return;
    spawnRaised = true;
    GameplayEvents::EnemySpawn(this);
}

void EnemyController::Update() {
    ShowFinisherWindow();
    CheckKillSwitch();
}

// The model's shader reads "_FenwoKill": 1 glows while the finisher window is open.
void EnemyController::ShowFinisherWindow() {
    static const int fenwoKillProperty = Engine::MaterialPropertyBlock::PropertyToId("_FenwoKill");
    VisualController* visuals = visualController.Get();
    VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::MeshRenderer* renderer = model ? model->GetRenderer() : nullptr;
    if (!renderer) return;
    // Reads the renderer's current block first, so writing it back changes this one property and
    // keeps the others already set there.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(fenwoKillProperty, isStaggered ? 1.0f : 0.0f);
    renderer->SetPropertyBlock(propertyBlock);
}

void EnemyController::FixedUpdate() { UpdatePlayerDistance(); }

// Without room bounds the check is off, and isDead keeps a dead enemy from being killed again. The
// rectangle lies on the ground plane, so its y and height are compared with world z. For a room
// from x 0 to 10 and an allowance of 0.5, an enemy at 10.4 is left alone and one at 10.6 is
// killed.
void EnemyController::CheckKillSwitch() {
    if (!levelWorldBounds || isDead) return;
    const Levels::GroundRect& room = *levelWorldBounds;
    const glm::vec3 at = GetTransform().Position();
    const float allowance = kKillSwitchTriggerAllowance;
    const bool outside = at.x + allowance < room.x || room.x + room.width < at.x - allowance ||
                         at.z + allowance < room.y || room.y + room.height < at.z - allowance;
    // The kill takes the normal damage path, so an enemy that survives it while still outside is
    // hit again on the next Update.
    if (outside)
        InstantKill(Combat::DamageModifier::HideEffect, Combat::DamageType::None, Combat::DamageSource::None, 0);
}

void EnemyController::TargetEnemy(bool targeted) {
    isTargeted = targeted;
    if (Engine::GameObject* indicator = targetIndicator.Get()) indicator->SetActive(targeted);
}

glm::vec3 EnemyController::CombatPosition() const { return GetTransform().Position(); }

void EnemyController::UpdatePlayerDistance() {
    auto* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero) return;
    distanceToPlayer = glm::distance(GetTransform().Position(), hero->GetTransform().Position());
}

void EnemyController::LookAtPlayer() {
    auto* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero) return;
    // The ground-plane vector leaves out the height difference, so an enemy above or below the
    // hero turns without tilting.
    const glm::vec3 dir =
        Combat::CombatUtility::GetNormalizedGroundPlaneVector(GetTransform().Position(), hero->GetTransform().Position());
    if (glm::dot(dir, dir) <= 0.0f) return;  // standing on the hero: no direction to face
    if (RigidbodyMover* body = rigidbodyMover.Get())
        body->SetLookDirection(dir);
    else
        GetTransform().LookAt(GetTransform().Position() + dir);
}

// A teleport leaves an enemy with ignorePlayerTeleport untouched; hiding the hero for another
// reason idles it regardless. OnShowPlayer uses the same test, so both halves of a teleport are
// ignored together.
void EnemyController::OnHidePlayer(bool usingTeleporter) {
    if (!(usingTeleporter && ignorePlayerTeleport)) isIdle = true;
}

void EnemyController::OnShowPlayer(bool usingTeleporter) {
    if (!(usingTeleporter && ignorePlayerTeleport)) isIdle = false;
}

void EnemyController::HitWithShockwave(glm::vec3 force, bool quickRecover) {
    if (RigidbodyMover* body = rigidbodyMover.Get(); body && body->IsAffectedByKnockback()) {
        std::function<void()> recovered;
        if (quickRecover) {
            // The push may end after the enemy has been destroyed, so the callback holds a checked
            // reference instead of a raw this.
            Engine::Ref<EnemyController> self = this;
            recovered = [self] {
                if (EnemyController* enemy = self.Get()) enemy->isIdle = false;
            };
        }
        // Without quickRecover the function is empty, and the idle then lasts until TimedIdle ends
        // it.
        body->AddShockwaveForce(force, std::move(recovered));
    }
    if (!isStaggered) StartRoutine(TimedIdle());
}

// A quick recovery may clear isIdle before the second is over; the write after the wait then
// changes nothing.
Engine::Routine EnemyController::TimedIdle() {
    isIdle = true;
    co_await Engine::Seconds{1.0f};
    isIdle = false;
}

// Deactivates the object that carries the animator. Any missing link on the way there, from visual
// controller to animator, makes this a no-op.
void EnemyController::HideMesh() {
    VisualController* visual = visualController.Get();
    VisualComponents* components = visual ? visual->GetVisualComponents() : nullptr;
    if (Engine::Animator* animator = components ? components->GetAnimator() : nullptr)
        animator->GetGameObject().SetActive(false);
}

// Raises isStunned directly, so whatever reads IsStunned treats the enemy as stunned for as long
// as the chainsaw runs. No stun is taken from stunsRemaining and no timer is started; EndChainsaw
// is what lowers the flag.
void EnemyController::StartChainsaw() {
    isChainsaw = true;
    isStunned = true;
}

void EnemyController::EndChainsaw() {
    isChainsaw = false;
    isStunned = false;
}

}  // namespace Quor::AI
