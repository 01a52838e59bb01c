/*
 * Makes the enemies' controllers, their state machines, one phase change asset and the mortar
 * known to the content registry, each under a fixed name. The function keeps no state and builds
 * no enemy; it only passes types and names to the registry it is given. The machines shown here
 * hold their controllers through general types such as MoveController and AttackController, so a
 * machine and its controllers are entered as separate components and joined through the fields
 * that the machine describes. The shields are added by a nested call, so one call here covers them
 * too.
 */
#include "enemies/machines/behaviour_content.h"

#include "enemies/controllers/aimless_move_controller.h"
#include "enemies/controllers/basic_attack_controller.h"
#include "enemies/controllers/basic_controllers.h"
#include "enemies/controllers/charge_attack_controller.h"
#include "enemies/controllers/flying_attack_controller.h"
#include "enemies/controllers/impact_charge_attack_controller.h"
#include "enemies/controllers/jetpack_move_controller.h"
#include "enemies/controllers/jump_attack_controller.h"
#include "enemies/controllers/melee_attack_controller.h"
#include "enemies/controllers/missile_barrage_attack_controller.h"
#include "enemies/controllers/mortar_attack_controller.h"
#include "enemies/controllers/move_away_move_controller.h"
#include "enemies/controllers/proximity_attack_controller.h"
#include "enemies/controllers/slam_attack_controller.h"
#include "enemies/controllers/stomp_controller.h"
#include "enemies/controllers/swipe_attack_controller.h"
#include "enemies/controllers/sweep_shot_attack_controller.h"
#include "enemies/controllers/line_of_sight_move_controller.h"
#include "enemies/controllers/lob_attack_controller.h"
#include "enemies/controllers/lunge_attack_controller.h"
#include "enemies/controllers/lunge_move_controller.h"
#include "enemies/controllers/navigation_grid_move_controller.h"
#include "enemies/controllers/pelgra_attack_controller.h"
#include "enemies/controllers/ranged_attack_controller.h"
#include "enemies/controllers/ripple_attack_controller.h"
#include "enemies/controllers/teleport_move_controller.h"
#include "enemies/controllers/timed_attack_controller.h"
#include "enemies/controllers/wandering_move_controller.h"
#include "enemies/machines/no_attack_state_machine.h"
#include "enemies/machines/pelgra_state_machine.h"
#include "enemies/machines/simple_enemy_state_machine.h"
#include "enemies/shields/shields_content.h"
#include "engine/content/registry.h"
#include "weapons/mortars/mortar.h"

namespace Quor::AI {

// Meant to run once per registry, since a second call would hand over all the same names again. A
// new controller needs its header included above as well as a line here.
void RegisterEnemyBehaviourContent(Engine::Content::Registry& registry) {
    // The name is a literal of its own and does not follow the C++ class. Renaming the class
    // leaves the registered name as it was, while changing the literal means that content using
    // the old name no longer matches this entry.
    registry.RegisterComponent<Controllers::BasicAttackController>("BasicAttackController");
    registry.RegisterComponent<Controllers::BasicMoveController>("BasicMoveController");
    registry.RegisterComponent<Controllers::BasicIdleController>("BasicIdleController");
    // Stagger and stun are components of their own because the machines keep each of them in a
    // separate slot, apart from moving and attacking.
    registry.RegisterComponent<Controllers::BasicStaggerController>("BasicStaggerController");
    registry.RegisterComponent<Controllers::BasicStunController>("BasicStunController");
    registry.RegisterComponent<Controllers::MeleeAttackController>("MeleeAttackController");
    registry.RegisterComponent<Controllers::ProximityAttackController>("ProximityAttackController");
    registry.RegisterComponent<Controllers::SlamAttackController>("SlamAttackController");
    registry.RegisterComponent<Controllers::SwipeAttackController>("SwipeAttackController");
    registry.RegisterComponent<Controllers::ImpactChargeAttackController>("ImpactChargeAttackController");
    registry.RegisterComponent<Controllers::ChargeAttackController>("ChargeAttackController");
    // Two distinct types whose names differ by one word. The compiler accepts any string with any
    // type, so a mixed-up pair would only show once content is loaded.
    registry.RegisterComponent<Controllers::LungeAttackController>("LungeAttackController");
    registry.RegisterComponent<Controllers::LungeMoveController>("LungeMoveController");
    registry.RegisterComponent<Controllers::JumpAttackController>("JumpAttackController");
    registry.RegisterComponent<Controllers::StompController>("StompController");
    registry.RegisterComponent<Controllers::PelgraAttackController>("PelgraAttackController");
    registry.RegisterComponent<Controllers::MoveAwayMoveController>("MoveAwayMoveController");
    registry.RegisterComponent<Controllers::StationaryMoveController>("StationaryMoveController");
    registry.RegisterComponent<Controllers::WanderingMoveController>("WanderingMoveController");
    registry.RegisterComponent<Controllers::AimlessMoveController>("AimlessMoveController");
    registry.RegisterComponent<Controllers::TeleportMoveController>("TeleportMoveController");
    registry.RegisterComponent<Controllers::JetpackMoveController>("JetpackMoveController");
    registry.RegisterComponent<Controllers::NavigationGridMoveController>("NavigationGridMoveController");
    registry.RegisterComponent<Controllers::LineOfSightMoveController>("LineOfSightMoveController");
    registry.RegisterComponent<Controllers::RangedAttackController>("RangedAttackController");
    registry.RegisterComponent<Controllers::TimedAttackController>("TimedAttackController");
    registry.RegisterComponent<Controllers::MissileBarrageAttackController>("MissileBarrageAttackController");
    registry.RegisterComponent<Controllers::MortarAttackController>("MortarAttackController");
    // The one entry made with RegisterAsset: the phase change is registered as an asset, not as a
    // component that sits on a game object.
    registry.RegisterAsset<PhaseChange::MortarAttackPhaseChange>("MortarAttackPhaseChange");
    registry.RegisterComponent<Controllers::FlyingAttackController>("FlyingAttackController");
    registry.RegisterComponent<Controllers::SweepShotAttackController>("SweepShotAttackController");
    registry.RegisterComponent<Controllers::RippleAttackController>("RippleAttackController");
    registry.RegisterComponent<Controllers::LobAttackController>("LobAttackController");
    // A machine's entry does not bring its controllers along; the types that its fields may refer
    // to need the entries above.
    registry.RegisterComponent<States::SimpleEnemyStateMachine>("SimpleEnemyStateMachine");
    registry.RegisterComponent<States::NoAttackStateMachine>("NoAttackStateMachine");
    registry.RegisterComponent<States::PelgraStateMachine>("PelgraStateMachine");
    // This type belongs to the weapons, yet its name is registered here, next to the enemies'
    // types.
    registry.RegisterComponent<Combat::Mortar>("Mortar");
    // Passes the same registry on, so a caller of this function must not register the shields
    // separately as well.
    Combat::RegisterShieldsContent(registry);
}

}  // namespace Quor::AI
