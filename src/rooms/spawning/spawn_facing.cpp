/*
 * Holds the stateless steps of placing an enemy, where CopyEnemy comes first because the turn and
 * the loot both act on the controller it returns.
 */
#include "rooms/spawning/spawn_facing.h"

#include "core/pool_manager.h"
#include "enemies/enemy_controller.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "rooms/pickups/loot_dropper.h"
#include "server/registries/entity_list_assets.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::LevelPieces::Spawning {

AI::EnemyController* CopyEnemy(const Registries::Enemy& enemy, Engine::Transform& parent) {
    Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, &parent);
    AI::EnemyController* controller = copy ? copy->GetComponent<AI::EnemyController>() : nullptr;
    // The record is applied here, so a caller that gets a controller back never has to initialise
    // it.
    if (controller) controller->Initialize(enemy);
    return controller;
}

void HandLoot(AI::EnemyController& enemy,
              const std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>& loot) {
    Engine::GameObject& object = enemy.GetGameObject();
    auto* dropper = object.GetComponent<Pickups::LootDropper>();
    // A dropper is added only when there is loot to hold; one that already exists is handed even
    // an empty list.
    if (!dropper && loot.empty()) return;
    if (!dropper) dropper = &object.AddComponent<Pickups::LootDropper>();
    dropper->SetPendingLoot(loot);
}

void FaceBackward(AI::EnemyController& enemy) {
    // Forward (0, 0, 1) turned half a turn about the up axis is (0, 0, -1).
    enemy.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void PlaySpawnFx(const Engine::TemplateRef& effect, Engine::Transform& parent) {
    // An empty effect leases nothing.
    if (effect) Utils::PoolManager::Instance().LeasePooledObj(effect, parent);
}

}  // namespace Quor::LevelPieces::Spawning
