/*
 * Connects the enemies to the rest of the game at start-up. It gives the gameplay flow a reader
 * that answers questions about an EnemyController, then registers the enemy components and the
 * finisher asset under their content names. Navigation and body types are registered by their own
 * functions, called at the end.
 */
#include "enemies/enemies_content.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/i_enemy_reader.h"
#include "enemies/enemy_controller.h"
#include "enemies/swipe_collider_visual_components.h"
#include "enemies/enemy_effects.h"
#include "enemies/fenwo_kill.h"
#include "enemies/body/body_content.h"
#include "levels/navigation/navigation_content.h"
#include "engine/content/registry.h"
#include "presentation/boss/boss.h"

namespace Quor::AI {

namespace {

// Stateless adapter: each method forwards to the enemy passed in, so a single instance serves all
// enemies.
class EnemyControllerReader final : public IEnemyReader {
public:
    Engine::InterfaceRef<EnemyController> Reference(EnemyController& enemy) const override { return &enemy; }
    Combat::ICombatEnemy* CombatView(EnemyController& enemy) const override { return &enemy; }
    int ExperienceDropped(const EnemyController& enemy) const override { return enemy.ExperienceDropped(); }
    int PointValue(const EnemyController& enemy) const override { return enemy.PointValue(); }
    bool IsBoss(const EnemyController& enemy) const override { return enemy.IsBoss(); }
    bool IsFenwoKill(const EnemyController& enemy) const override { return enemy.IsFenwoKill(); }
};

}  // namespace

void RegisterEnemiesContent(Engine::Content::Registry& registry) {
    // Static because UseEnemyReader is given its address; a plain local would be gone once this
    // function returns.
    static const EnemyControllerReader reader;
    GameplayController::UseEnemyReader(&reader);
    registry.RegisterComponent<EnemyController>("EnemyController");
    registry.RegisterComponent<SwipeColliderVisualComponents>("SwipeColliderVisualComponents");
    registry.RegisterComponent<EnemyFx>("EnemyFx");
    registry.RegisterComponent<EnemySfx>("EnemySfx");
    registry.RegisterAsset<FenwoKill>("FenwoKill");
    // The boss marker: holds a boss's machine until its intro ends.
    registry.RegisterComponent<Boss>("Boss");
    RegisterNavigationContent(registry);
    RegisterEnemyBodyContent(registry);
}

}  // namespace Quor::AI
