/*
 * Lobs a series of shots at the place where the hero stood when the attack began. AttackStart
 * captures that point, turns the body and starts the Lob routine, which spaces the shots and waits
 * for the weapon; LobOnce then aims the projectiles of one volley. isDoneLobbing is cleared at the
 * start and set as the routine's last act.
 */
#include "enemies/controllers/lob_attack_controller.h"

#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "weapons/kinds/projectile_weapon.h"
#include "weapons/projectiles/projectile.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::AI::Controllers {

namespace {
const std::string IdlingAnim = "Idling";
}

void LobTuning::Describe(Engine::Content::TypeBuilder<LobTuning>& type) {
    type.Field("numberOfProjectilesToFire", &LobTuning::numberOfProjectilesToFire)
        .Field("projectileSpread", &LobTuning::projectileSpread)
        .Field("launchHeight", &LobTuning::launchHeight);
}

void LobAttackController::OnAwake() {
    if (!FindPlayerOrLog()) {
        FailSetUp();
        return;
    }
    if (!bodyMover) Engine::Log::Error("No RigidbodyMover assigned!");
    target = CurrentPlayerObject();
}

// Without a weapon the speed modifier itself serves as the wait in seconds, so a modifier of 1
// waits 1 s.
float LobAttackController::TimePerAttack() const {
    if (const Weapons::Weapon* gun = Weapon()) return gun->TimePerAttack();
    return AttackSpeedModifier();
}

void LobAttackController::AttackStart() {
    isDoneLobbing = false;
    if (Engine::Animator* animator = Animator()) animator->SetBool(IdlingAnim, false);
    if (!target) target = CurrentPlayerObject();
    captured = target ? target->GetTransform().Position() : GetTransform().Position();
    if (RigidbodyMover* body = bodyMover.Get()) {
        const glm::vec3 facing = GroundDirection(GetTransform().Position(), captured);
        if (facing != glm::vec3(0.0f)) body->SetLookDirection(facing);
    }
    StartRoutine(Lob(captured));
}

// The point is taken by value, so the routine keeps its own copy across its waits. With 3 shots
// and 0.5 s per attack the waits add up to 2 s, one after each shot and one at the end, besides
// the waits for the weapon.
Engine::Routine LobAttackController::Lob(glm::vec3 aimedAt) {
    for (int i = 0; i < tuning.numberOfProjectilesToFire; ++i) {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
        const float spread = tuning.projectileSpread;
        // The scatter covers a square: a spread of 2 around x 5, z 5 aims anywhere from 3 to 7 on
        // both axes.
        const float r1 = Engine::Random::Range(-spread, spread);
        const float r2 = Engine::Random::Range(-spread, spread);
        const glm::vec3 aimPoint(aimedAt.x + r1, aimedAt.y, aimedAt.z + r2);
        if (Weapon()) {
            // A weapon that goes away ends the wait too, or the routine would hang; LobOnce then
            // fires nothing.
            co_await Engine::Until([this] {
                const Combat::Combatant* fighter = combatant.Get();
                const Combat::ICombatantWeapon* current = fighter ? fighter->CurrentWeapon() : nullptr;
                return !current || current->ReadyToFire();
            });
            LobOnce(aimPoint);
        }
        co_await Engine::Seconds{TimePerAttack()};
    }
    if (Engine::Animator* animator = Animator()) animator->SetBool(IdlingAnim, true);
    co_await Engine::Seconds{TimePerAttack()};
    isDoneLobbing = true;
}

void LobAttackController::LobOnce(glm::vec3 aimPoint) {
    Combat::Combatant* fighter = combatant.Get();
    auto* gun = fighter ? dynamic_cast<Weapons::ProjectileWeapon*>(fighter->CurrentWeapon()) : nullptr;
    if (!gun) return;
    const glm::vec3 origin = fighter->GetTransform().Position();
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 launch(own.x, tuning.launchHeight, own.z);
    // Spawned without initialization, as position, layer and target are to be set before
    // Initialize is called below.
    gun->SpawnProjectilesNoInit(origin, fighter->GetTransform().Forward());
    const std::vector<Combat::Projectile*>& volley = gun->Volley();
    std::size_t j = 0;
    for (const Combat::ShotSector& sector : gun->ShotSectors()) {
        const Combat::ShotLayout::SpawnList* slots = gun->GetShotDataInSector(sector.sectorType);
        if (!slots) continue;
        for (const Combat::ProjectileSpawnData& slot : *slots) {
            const float angle = Engine::Random::Range(slot.minAngle, slot.maxAngle);
            const glm::quat yaw = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
            // Turns the aim point around the vertical axis through origin and keeps its distance:
            // from (0, 0, 0), an aim at (0, 0, 10) turned by 90 degrees becomes (10, 0, 0).
            const glm::vec3 turned = origin + yaw * (aimPoint - origin);
            // j runs on across the sectors, pairing slots and projectiles in order; slots beyond
            // the volley get none.
            if (j >= volley.size()) continue;
            Combat::Projectile* shot = volley[j++];
            Engine::Transform& pose = shot->GetTransform();
            const glm::vec3 side = pose.Right() * slot.horizontalDisplacement;
            pose.SetPosition(launch + side);
            shot->GetGameObject().SetLayer(GetGameObject().Layer());
            // The same side shift goes to start and target, so it moves the whole flight sideways
            // without changing its direction.
            shot->SetTargetInitPosition(turned + side);
            shot->Initialize(fighter, fighter->IgnoreLayerMask(), true);
        }
    }
}

void LobAttackController::Describe(Engine::Content::TypeBuilder<LobAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &LobAttackController::tuning)
        .Field("bodyMover", &LobAttackController::bodyMover);
}

}  // namespace Quor::AI::Controllers
