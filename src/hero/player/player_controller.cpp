/*
 * Runs the hero's lifecycle: it finds the components, creates the physics body, takes the gear and
 * connects the hero to gameplay events. Awake must come before OnEnable, because the subscriptions
 * use the health found there. Enabling and disabling switch input and event handlers together,
 * while OnDestroy releases what outlasts a disable. The chainsaw and finisher parts of the same
 * class hook into these steps through their own calls.
 */
#include "hero/player/player_controller.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "hero/player/player_skin_list.h"
#include "hero/input/player_input.h"
#include "levels/level_builder.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

namespace Quor {

using Combat::CombatantAttributes;
using Utils::QuorMath;

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Describe(Engine::Content::TypeBuilder<PlayerController>& type) {
    type.Field("baseMovementSpeed", &PlayerController::baseMovementSpeed)
        .Field("rotationSpeed", &PlayerController::rotationSpeed)
        .Field("playerPhysicsPrefab", &PlayerController::playerPhysicsPrefab)
        .Field("collisionBuffer", &PlayerController::collisionBuffer)
        .Field("minWalkDelta", &PlayerController::minWalkDelta)
        .Field("minSnapDelta", &PlayerController::minSnapDelta)
        .Field("movementMarker", &PlayerController::movementMarker)
        .Field("markerDistance", &PlayerController::markerDistance)
        .Field("knockbackFriction", &PlayerController::knockbackFriction)
        .Field("reloadIndicator", &PlayerController::reloadIndicator)
        .Field("overheatIndicator", &PlayerController::overheatIndicator)
        .Field("fenwoKillMarkerContainer", &PlayerController::fenwoKillMarkerContainer)
        .Field("gunSocketTag", &PlayerController::gunSocketTag)
        .Field("equipmentLauncherSocketTag", &PlayerController::equipmentLauncherSocketTag)
        .Field("fenwoKillShockwaveForce", &PlayerController::fenwoKillShockwaveForce)
        .Field("healthData", &PlayerController::healthData)
        .Field("skinList", &PlayerController::skinList)
        .Field("onDeathDelay", &PlayerController::onDeathDelay)
        .Field("reviveTime", &PlayerController::reviveTime)
        .Field("reviveFxPrefab", &PlayerController::reviveFxPrefab)
        .Field("onHitCameraShakeIntensity", &PlayerController::onHitCameraShakeIntensity)
        .Field("onHitCameraShakeDuration", &PlayerController::onHitCameraShakeDuration)
        .Field("scaleShakeByDamage", &PlayerController::scaleShakeByDamage);
    DescribeFinisher(type);  // the finisher's fields (player_finisher.cpp)
}

// --- Properties -------------------------------------------------------------

Combat::Health* PlayerController::GetHealth() const { return health.Get(); }
Combat::Combatant* PlayerController::GetCombatant() const { return combatant.Get(); }
Engine::Rigidbody* PlayerController::PhysicsBody() const { return physicsBody.Get(); }
VisualController* PlayerController::GetVisualController() const { return visualController.Get(); }

// Asks the visual controller on every call instead of keeping a pointer, so callers see its
// current visuals. They must handle null, which comes back when either the controller or its
// visuals are absent.
VisualComponents* PlayerController::Visuals() const {
    VisualController* visual = visualController.Get();
    return visual ? visual->GetVisualComponents() : nullptr;
}

Engine::GameObject* PlayerController::Model() const {
    VisualComponents* visuals = Visuals();
    return visuals ? &visuals->GetGameObject() : nullptr;
}
Engine::GameObject* PlayerController::MovementMarker() const { return movementMarker.Get(); }
Engine::GameObject* PlayerController::CurrentIndicator() const { return currentIndicator.Get(); }
Weapons::Weapon* PlayerController::PrimaryWeaponInstance() const { return primaryWeaponInstance.Get(); }
Weapons::Weapon* PlayerController::SecondaryWeaponInstance() const { return secondaryWeaponInstance.Get(); }
bool PlayerController::IsInvulnerable() const { return health && health->IsInvulnerable(); }

// Reads the attribute with the current weapon taken into account, so the result can change on a
// weapon swap. Without a combatant the speed is 0.
float PlayerController::MovementSpeed() const {
    Combat::Combatant* fighter = combatant.Get();
    return fighter ? fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MovementSpeed) : 0.0f;
}

// Awake stores whichever collider the object has under the base type, so the cast decides here
// whether it is a capsule. Another shape, or none, gives a radius of 0.
float PlayerController::CapsuleRadius() const {
    auto* collider = dynamic_cast<Engine::CapsuleCollider*>(capsule.Get());
    return collider ? collider->Radius() : 0.0f;
}

// Start fills gameplayController, so earlier callers fall through to the global instance, as do
// calls made once the stored reference is empty. The result can still be null.
GameplayController* PlayerController::Gameplay() const {
    if (GameplayController* taken = gameplayController.Get()) return taken;
    return GameplayController::Instance();
}

// Without a gameplay controller the hero counts as not paused.
bool PlayerController::IsPaused() const {
    GameplayController* gameplay = Gameplay();
    return gameplay && gameplay->IsPaused();
}

// --- Creation -------------------------------------------------------------------

void PlayerController::Awake() {
    CreateInput();
    health = GetComponent<Combat::Health>();
    combatant = GetComponent<Combat::Combatant>();
    visualController = GetComponent<VisualController>();
    // The animator is attached before SwapWeaponSpeed is set below; PlayerAnimation does not
    // replay older values, so in the other order the model would miss that one.
    if (VisualComponents* visuals = Visuals())
        animation.SetAnimator(visuals->GetAnimator());
    CheckReferences();
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(false);
    // The body is instantiated at the hero's position without a parent, with the identity rotation
    // (glm::quat takes w first). As a separate object it does not go away with the hero, which is
    // why OnDestroy removes it.
    if (playerPhysicsPrefab) {
        Engine::GameObject& body =
            Engine::Instantiate(*playerPhysicsPrefab, GetTransform().Position(), glm::quat(1, 0, 0, 0));
        physicsBody = body.GetComponent<Engine::Rigidbody>();
        if (!physicsBody) Engine::Log::Error("No physics body on the player physics prefab of {0}", Name());
    }
    animation.SetFloat("SwapWeaponSpeed", 1.0f);
    capsule = GetComponent<Engine::Collider>();
    // The reload indicator is the current one until something else replaces it.
    currentIndicator = reloadIndicator;
    SetUpAttributes();
}

// Only logs, so a hero with missing references keeps running and the code using them has to test
// for null. It must follow the component lookups in Awake, since visualController is one of the
// references checked.
void PlayerController::CheckReferences() {
    if (!playerPhysicsPrefab) Engine::Log::Error("No player physics prefab set for " + Name());
    if (!movementMarker) Engine::Log::Error("No movement marker set for " + Name());
    if (!visualController) Engine::Log::Error("No visual controller set for " + Name());
}

void PlayerController::Start() {
    gameplayController = GameplayController::Instance();
    if (!gameplayController) Engine::Log::Error("GameplayController not found");
    if (VisualComponents* visuals = Visuals()) {
        Engine::GameObject* socket = nullptr;
        // The lookup can succeed and still yield a null object, so both are tested. On failure
        // gunSocket stays unset and Start carries on.
        if (visuals->TryGetReference(gunSocketTag, socket) && socket) gunSocket = socket;
        else Engine::Log::Error("No reference with tag " + gunSocketTag + " found on " + visuals->Name());
    }
    FindChainsawBone();  // chainsaw mode (player_chainsaw.cpp)
    FindVexaBlade();  // finisher (player_finisher.cpp)
    FindLauncherSocket();
    TakeStartingGear();
    CreateLauncher();
    ApplySkin();
}

void PlayerController::OnEnable() {
    SetGameplayInputEnabled(true);
    SubscribeAll();
    SubscribeFinisher();  // finisher (player_finisher.cpp)
}

// Drops the event handlers, which capture this hero, so that a disabled hero stops reacting. The
// input subscriptions are kept, as only OnDestroy clears them; OnEnable builds the other two lists
// again.
void PlayerController::OnDisable() {
    SetGameplayInputEnabled(false);
    subscriptions.clear();
    finisherSubscriptions.clear();
}

// The finisher is aborted first, while the hero's members are still intact. The input handlers are
// dropped before the input they listen to is disposed of.
void PlayerController::OnDestroy() {
    AbortFenwoKill();  // a move cut off by leaving the level forgets this hero
    finisherSubscriptions.clear();
    subscriptions.clear();
    inputSubscriptions.clear();
    if (playerInput) playerInput->Dispose();
    // Destroys the whole object made in Awake, not just its rigidbody component.
    if (Engine::Rigidbody* body = physicsBody.Get()) Engine::Destroy(body->GetGameObject());
}

// Clearing first makes a repeated call replace the handlers; otherwise one event would run its
// handler twice. The lambdas hold a plain this pointer, so the list must be emptied before the
// hero is gone.
void PlayerController::SubscribeAll() {
    subscriptions.clear();
    subscriptions.push_back(Levels::LevelBuilder::ConstructedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { OnConstructedLevel(level); }));
    subscriptions.push_back(GameplayController::PauseStateChanging.Subscribe([this](bool paused) {
        // Only the start of a pause is handled here: movement is switched off, and resuming does
        // not switch it back on.
        if (paused) SetMovement(false);
    }));
    subscriptions.push_back(GameplayEvents::OnStartLevelUp.Subscribe([this] { OnStartLevelUp(); }));
    subscriptions.push_back(GameplayEvents::OnFinishLevelUp.Subscribe([this] { OnFinishLevelUp(); }));
    subscriptions.push_back(GameplayEvents::OnVictory.Subscribe([this] { HidePlayer(false); }));
    // bossIntro is true from the start event of an intro until its completion event.
    subscriptions.push_back(GameplayEvents::IntroStart.Subscribe([this] { bossIntro = true; }));
    subscriptions.push_back(GameplayEvents::IntroComplete.Subscribe([this] { bossIntro = false; }));
    subscriptions.push_back(GameplayController::EnteredState.Subscribe([this](GameplayState s) { OnEnteredState(s); }));
    // The health's own events are attached only when Awake found one. Without it the hero still
    // follows the gameplay events above, but neither OnDying nor OnHealthReduced is called from
    // here.
    if (Combat::Health* own = health.Get()) {
        subscriptions.push_back(own->Dying.Subscribe([this](Combat::Health&) { OnDying(); }));
        subscriptions.push_back(own->HealthReduced.Subscribe(
            [this](const Combat::CombatDamageResult& hit, Engine::Transform&) { OnHealthReduced(hit); }));
    }
    SubscribeStick();
}

}  // namespace Quor
