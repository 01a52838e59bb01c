// Ambushers hide (untargetable, invulnerable) until the hero comes within
// their reveal reach, so standing off and firing, as the bot does at other
// enemies, never ends the room: once they are all that is left, the hero
// walks up to the nearest one and stands there, firing whenever it shows.

#include "autoplay_bot.h"

#include "combat/i_combat_enemy.h"
#include "enemies/controllers/pelgra_attack_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"

#include <glm/geometric.hpp>

#include <limits>

namespace QuorApp::Autoplay {
namespace {

// Well inside the Pelgra's reveal reach (4 m), out of its body.
constexpr float kAmbushStandDistance = 2.5f;

}  // namespace

bool AutoplayBot::IsAmbusher(const Quor::Combat::ICombatEnemy& enemy) {
    const auto* controller = dynamic_cast<const Quor::AI::EnemyController*>(&enemy);
    return controller && controller->GetGameObject().GetComponent<Quor::AI::Controllers::PelgraAttackController>();
}

bool AutoplayBot::SeekAmbusher(glm::vec3 at) {
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    if (!gameplay) return false;
    const Quor::Combat::ICombatEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        const Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        if (!enemy || !IsAmbusher(*enemy)) continue;
        const glm::vec3 offset = enemy->CombatPosition() - at;
        const float distance = glm::length(glm::vec3(offset.x, 0.0f, offset.z));
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    if (!nearest) return false;
    if (best > kAmbushStandDistance) WalkToward(nearest->CombatPosition());
    else ReleaseStick();
    return true;
}

}  // namespace QuorApp::Autoplay
