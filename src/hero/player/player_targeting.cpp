// The hero's target scan and firing rule: the nearest enemy a sight cast
// within weapon range confirms, else the nearest targetable one; fire only
// while standing (or in the air over a jump pad).

#include "hero/player/player_controller.h"

#include "gameplay/gameplay_controller.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/object_tags.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "combat/combatant.h"
#include "combat/i_combat_enemy.h"
#include "combat/line_of_sight.h"
#include "engine/routine/routine.h"
#include "hero/player/hero_weapon_link.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

namespace Quor {

using Combat::CombatantAttributes;

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Scratch list of the scan, reused so a scan allocates nothing once warm.
struct ScanEntry {
    // A raw pointer, meant for the running scan only; the next scan clears the list before filling
    // it.
    Combat::ICombatEnemy* enemy;
    float distance;
};
// One list shared by all callers, so a scan must not start inside another.
std::vector<ScanEntry>& ScanList() {
    static std::vector<ScanEntry> list;
    return list;
}

bool Eligible(const Combat::ICombatEnemy& enemy) { return !enemy.IsStaggered() && enemy.IsTargetable(); }

}  // namespace

bool PlayerController::ConfirmsSight(glm::vec3 from, glm::vec3 to, float range) {
    // Every layer but these three can block the cast, so the hero sees across pits and through
    // shields.
    static const int sightMask = ~LayerUtil::GetMask({Layer::Pit, Layer::Shield, Layer::IgnoreRaycast});
    return Combat::LineOfSight::HasLineOfSight(from, to, range, sightMask, Tags::Enemy, false);
}

Combat::ICombatEnemy* PlayerController::Target() const { return target.Get(); }

// A standing hero keeps its target while that stays eligible, even if another enemy comes nearer.
// Moving, having no target or losing its eligibility opens the scan again.
bool PlayerController::ShouldUpdateScan() const {
    if (isChainsaw) return false;
    Combat::ICombatEnemy* current = target.Get();
    if (shouldUpdateMovement || !current) return true;
    return !Eligible(*current);
}

void PlayerController::UpdateScan(bool forceScan) {
    if (!forceScan && !ShouldUpdateScan()) return;
    GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    const glm::vec3 origin = GetTransform().Position();

    // The live enemies by their last measured distance to the hero; equal
    // distances keep no defined order.
    auto& sorted = ScanList();
    sorted.clear();
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
        if (Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i)) sorted.push_back({enemy, enemy->DistanceToPlayer()});
    // Nearest first, so the loop below can stop at the first enemy whose sight cast succeeds.
    std::sort(sorted.begin(), sorted.end(), [](const ScanEntry& a, const ScanEntry& b) { return a.distance < b.distance; });

    Combat::Combatant* fighter = combatant.Get();
    // Without a combatant the range is zero.
    const float range = fighter ? fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::WeaponRange) : 0.0f;
    Combat::ICombatEnemy* chosen = nullptr;
    for (const ScanEntry& entry : sorted) {
        if (!Eligible(*entry.enemy)) continue;
        // Any enemy met first confirms the sight, not necessarily this one.
        if (ConfirmsSight(origin, entry.enemy->CombatPosition(), range)) {
            chosen = entry.enemy;
            break;
        }
    }
    if (chosen) {
        SetTarget(chosen);
        // Only with the stick at rest; a moving hero is turned by UpdateMovement instead.
        if (movementVector == glm::vec3(0.0f)) FaceTarget(chosen->CombatPosition());
        return;
    }
    if (!sorted.empty()) {
        // No sight was confirmed, so the nearest eligible enemy is taken regardless of walls or
        // range. If all are staggered or untargetable the target is cleared.
        auto first = std::find_if(sorted.begin(), sorted.end(), [](const ScanEntry& e) { return Eligible(*e.enemy); });
        SetTarget(first == sorted.end() ? nullptr : first->enemy);
        if (movementVector == glm::vec3(0.0f))
            if (Combat::ICombatEnemy* current = target.Get()) FaceTarget(current->CombatPosition());
        return;
    }
    // No live enemy: the target stays as it was; continuous fire stops.
    if (ActiveIsToggle()) StopToggleFire();
}

// The old enemy is told it is no longer the target before the reference changes. Choosing the same
// enemy again skips that and the log, but still calls TargetEnemy(true).
void PlayerController::SetTarget(Combat::ICombatEnemy* enemy) {
    Combat::ICombatEnemy* old = target.Get();
    if (old && old != enemy) old->TargetEnemy(false);
    if (!enemy) {
        target = nullptr;
        return;
    }
    if (old != enemy) {
        Engine::Log::Info("Hero targets the enemy at ({0}, {1})", enemy->CombatPosition().x, enemy->CombatPosition().z);
        // Lets UpdateAttack log the first shot at each new target, and only that one.
        firingLogged = false;
    }
    target = Engine::InterfaceRef<Combat::ICombatEnemy>::Of(enemy);
    enemy->TargetEnemy(true);
}

// Turns the physics body, on the ground plane only; UpdateAttack turns the visible hero through
// FaceAlongGround.
void PlayerController::FaceTarget(glm::vec3 targetPosition) {
    Engine::Rigidbody* body = physicsBody.Get();
    if (!body) return;
    glm::vec3 direction = targetPosition - body->Position();
    direction.y = 0.0f;
    if (glm::length(direction) < 1e-6f) return;  // a target on the hero's spot keeps the rotation
    body->MoveRotation(glm::quatLookAtLH(glm::normalize(direction), kUp));
}

void PlayerController::FaceAlongGround(Engine::Transform& transform, glm::vec3 direction) {
    direction.y = 0.0f;
    if (glm::length(direction) > 1e-6f) transform.SetRotation(glm::quatLookAtLH(glm::normalize(direction), kUp));
}

bool PlayerController::ShouldAttack() const {
    if (isFenwoKill || isHidden || bossIntro || isIntro || isOutro || isChainsaw) return false;
    if (!target.Get()) return false;
    // A held stick blocks fire on the ground but not during a jump.
    if (shouldUpdateMovement && !isJumping) return false;
    if (weaponState != WeaponState::Ready) return false;
    return true;
}

void PlayerController::UpdateAttack() {
    Combat::ICombatEnemy* current = target.Get();
    Combat::Combatant* fighter = combatant.Get();
    if (!current || !fighter) return;
    glm::vec3 aim = current->CombatPosition();
    // Comes before the ReadyToFire check, so the hero keeps tracking its target between shots.
    FaceAlongGround(GetTransform(), aim - GetTransform().Position());
    if (!fighter->ReadyToFire()) return;
    if (shouldUpdateMovement && !isJumping) return;
    // A toggle weapon holds its shooting animation through a flag that FixedUpdate clears when the
    // attack ends; other weapons trigger it once per shot.
    if (ActiveIsToggle()) animation.SetBool("ShootToggle", true);
    else animation.SetTrigger("Shoot");
    fighter->Shoot();
    if (!firingLogged) {
        firingLogged = true;
        Engine::Log::Info("Hero fires at the enemy at ({0}, {1})", aim.x, aim.z);
    }
    if (!activeWeapon) return;
    // Weapons are matched by Id with the primary tested first, so if both slots share an Id the
    // shot counts as the primary's.
    if (primaryWeapon && activeWeapon->Id() == primaryWeapon->Id()) {
        FiredPrimaryWeapon.Raise();
    } else if (secondaryWeapon && activeWeapon->Id() == secondaryWeapon->Id()) {
        FiredSecondaryWeapon.Raise();
        // Each secondary shot starts the routine that swaps back, after the weapon's own delay, or
        // a delay of zero when it has no instance.
        float delay = 0.0f;
        if (Weapons::Weapon* stowed = secondaryWeaponInstance.Get()) delay = HeroWeapon::AutoSwapDelay(*stowed);
        StartRoutine(SwapBackRoutine(delay));
    }
}

// False without an active weapon, so callers need no check of their own.
bool PlayerController::ActiveIsToggle() const {
    Weapons::Weapon* weapon = ActiveInstance();
    return weapon && HeroWeapon::IsToggle(*weapon);
}

// Clears the animation flag even when there is no weapon left to stop.
void PlayerController::StopToggleFire() {
    animation.SetBool("ShootToggle", false);
    if (Weapons::Weapon* weapon = ActiveInstance()) HeroWeapon::StopFiring(*weapon);
}

}  // namespace Quor
