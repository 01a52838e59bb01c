/*
 * Gives the controllers stateless helpers of three kinds: lookups that start from the gameplay
 * controller, the enemy or its model; copies of templates, placed or armed for a strike; and
 * turning arithmetic. The object lookups return nullptr when a link on the way is missing, so
 * callers check the result. Both collider functions end in ArmCombatCollider, and StepTurnTowards
 * relies on GroundDirection returning an exact zero when there is no direction.
 */
#include "enemies/controllers/controller_support.h"

#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "core/pool_manager.h"
#include "levels/level.h"
#include "enemies/enemy_controller.h"
#include "engine/content/instantiate.h"
#include "engine/content/object_tree.h"
#include "engine/content/template.h"
#include "engine/fx/particle_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/colliders/combat_collider.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quor::AI::Controllers {

Engine::GameObject* FindPlayerOrLog() {
    GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* player = gameplay ? gameplay->PlayerObject() : nullptr;
    if (!player) Engine::Log::Error("Failed to find the PlayerController");
    return player;
}

Engine::GameObject* CurrentPlayerObject() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->PlayerObject() : nullptr;
}

Levels::Level* CurrentLevel() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->CurrentLevel() : nullptr;
}

Combat::GroundRect CurrentLevelBounds() {
    // The fallback rectangle starts at -1e9 and spans 2e9, so it reaches 1e9 on both axes.
    const Levels::Level* level = CurrentLevel();
    // Without a level nothing is outside the room.
    if (!level) return {-1e9f, -1e9f, 2e9f, 2e9f};
    const Levels::GroundRect bounds = level->WorldBounds();
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

Engine::GameObject* InstantiateEffectAt(const Engine::TemplateRef& prefab, glm::vec3 position) {
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    if (copy) copy->GetTransform().SetPosition(position);
    return copy;
}

Engine::GameObject* InstantiateOneShotEffectAt(const Engine::TemplateRef& prefab, glm::vec3 position) {
    Engine::GameObject* copy = InstantiateEffectAt(prefab, position);
    if (!copy) return nullptr;
    if (auto* particles = copy->GetComponent<Engine::ParticleSystem>())
        particles->SetStopAction(Engine::ParticleStopAction::Destroy);
    else
        Engine::Destroy(*copy);
    // Without particles the copy is already due for destruction, so the pointer is for use now,
    // not for keeping.
    return copy;
}

Weapons::Weapon* FindWeaponWithTag(const Engine::GameObject& enemy, std::string_view tag) {
    if (const auto* root = enemy.GetComponent<EnemyController>()) {
        for (const Engine::Ref<Weapons::Weapon>& instance : root->WeaponInstances())
            if (Weapons::Weapon* weapon = instance.Get(); weapon && weapon->AttackTag() == tag) return weapon;
        // With an enemy root its list is final: the children are not searched as well.
        return nullptr;
    }
    const Engine::Transform& root = enemy.GetTransform();
    // Looks at direct children only, so a weapon nested deeper is not found.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        auto* weapon = root.GetChild(i)->GetGameObject().GetComponent<Weapons::Weapon>();
        if (weapon && weapon->AttackTag() == tag) return weapon;
    }
    return nullptr;
}

Weapons::Weapon* FindWeaponWithTagOrLog(const Engine::GameObject& enemy, std::string_view tag) {
    Weapons::Weapon* weapon = FindWeaponWithTag(enemy, tag);
    // The finished message goes in as the argument of "{0}", so a brace in a tag or an enemy's
    // name is not read as a placeholder.
    if (!weapon)
        Engine::Log::Error("{0}", "Attack with tag " + std::string(tag) + " cannot be found on: " + enemy.Name());
    return weapon;
}

Engine::GameObject* FindModelReference(const VisualController* visualController, const std::string& key,
                                       const Engine::GameObject& owner) {
    const VisualComponents* components = visualController ? visualController->GetVisualComponents() : nullptr;
    Engine::GameObject* reference = nullptr;
    if (components && components->TryGetReference(key, reference) && reference) return reference;
    Engine::Log::Info("No reference with tag {0} found on {1}", key,
                      components ? components->GetGameObject().Name() : owner.Name());
    return nullptr;
}

Engine::Animator* AnimatorOf(const VisualController* visualController) {
    VisualComponents* components = visualController ? visualController->GetVisualComponents() : nullptr;
    return components ? components->GetAnimator() : nullptr;
}

namespace {
void ArmCombatCollider(Engine::GameObject& copy, const Combat::Combatant* owner, int damage) {
    // A copy without a CombatCollider gets no damage but still takes the owner's layer.
    if (auto* volume = copy.GetComponent<Combat::CombatCollider>()) {
        volume->Initialize();
        volume->SetEffectAmount(damage);
    }
    if (owner) copy.SetLayer(owner->CombatEffectLayer());
}
}  // namespace

Engine::GameObject* SpawnCombatCollider(const Engine::TemplateRef& prefab, Engine::Transform& parent,
                                        const Combat::Combatant* owner, int damage) {
    Engine::GameObject* copy = Engine::Instantiate(prefab, &parent);
    if (!copy) return nullptr;
    ArmCombatCollider(*copy, owner, damage);
    return copy;
}

Engine::GameObject* LeaseCombatCollider(const Engine::TemplateRef& prefab, Engine::Transform& parent,
                                        const Combat::Combatant* owner, int damage) {
    // An empty tree has no front node to read the root pose from, so it takes the plain copying
    // path, as does an unset template.
    if (!prefab || prefab->Tree().nodes.empty()) return SpawnCombatCollider(prefab, parent, owner, damage);
    Engine::GameObject& copy = Utils::PoolManager::Instance().LeasePooledObj(prefab);
    // Seated as a fresh copy under the parent would be: the root's own local pose.
    const Engine::Content::TreeNode& root = prefab->Tree().nodes.front();
    Engine::Transform& seat = copy.GetTransform();
    // A leased copy may still hold the pose and layer of its last use, so they are written again.
    // The parent comes first, because the local values that follow are relative to it.
    seat.SetParent(&parent, false);
    seat.SetLocalPosition(root.position);
    seat.SetLocalRotation(root.rotation);
    seat.SetLocalScale(root.scale);
    // Must come before arming, which may replace this layer with the owner's; the other way round
    // the strike would end up on the template's layer.
    copy.SetLayer(root.layer);  // without an owner the copy keeps the template's layer
    ArmCombatCollider(copy, owner, damage);
    return &copy;
}

glm::vec3 GroundDirection(glm::vec3 from, glm::vec3 to) {
    // Height is dropped before the length is taken, so an offset of (3, 5, 4) gives (0.6, 0, 0.8).
    // Near-zero lengths give an exact zero instead of an unstable or undefined quotient.
    const glm::vec3 flat(to.x - from.x, 0.0f, to.z - from.z);
    const float length = glm::length(flat);
    return length > 1e-6f ? flat / length : glm::vec3(0.0f);
}

std::optional<glm::vec3> StepTurnTowards(const Engine::Transform& own, const Engine::GameObject* goal,
                                         float radiansPerSecond) {
    if (!goal) return std::nullopt;
    const glm::vec3 desired = GroundDirection(own.Position(), goal->GetTransform().Position());
    if (desired == glm::vec3(0.0f)) return std::nullopt;
    // At a step of 0.02 s and 3 radians per second the limit is 0.06 radians, about 3.4 degrees.
    const float maxRadians = static_cast<float>(Engine::Time::FixedDeltaTime()) * radiansPerSecond;
    return RotateTowards(own.Forward(), desired, maxRadians);
}

glm::quat LookRotation(glm::vec3 direction) {
    const float length = glm::length(direction);
    // The negated test also catches a length that is not a number.
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // A forward nearly parallel to up leaves no sideways axis to build the rotation from, so
    // within about 0.8 degrees of vertical another up is taken.
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, -1.0f);
    return glm::quatLookAtLH(forward, up);
}

float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (!(la > 1e-6f) || !(lb > 1e-6f)) return 0.0f;
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. The
    // result is unsigned: (1, 0, 0) and (0, 0, 2) give 90 whichever comes first.
    return glm::degrees(std::acos(std::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f)));
}

}  // namespace Quor::AI::Controllers
