#include "rooms/spawning/enemy_template_traits.h"

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_effects.h"
#include "presentation/boss/boss.h"

namespace Quor::LevelPieces {

EnemyTemplateTraits EnemyTemplateTraits::Read(const Engine::TemplateRef& enemyTemplate) {
    EnemyTemplateTraits traits;
    if (!enemyTemplate) return traits;
    traits.name = enemyTemplate->Name();

    // Under an inactive holder nothing of the copy wakes: no Awake, no
    // events, no physics; its components hold their authored fields only.
    Engine::GameObject& holder = Engine::GameObject::Create("EnemyTemplateProbe");
    holder.SetActive(false);
    Engine::GameObject& copy = Engine::Instantiate(*enemyTemplate, &holder.GetTransform());
    traits.hasEnemyController = copy.GetComponent<AI::EnemyController>() != nullptr;
    traits.hasBoss = copy.GetComponent<Boss>() != nullptr;
    if (const AI::EnemyFx* fx = copy.GetComponent<AI::EnemyFx>()) {
        traits.spawnFx = fx->SpawnFx();
        traits.spawnDelayForFx = fx->SpawnDelayForFx();
    }
    if (const AI::EnemySfx* sfx = copy.GetComponent<AI::EnemySfx>()) {
        traits.spawnSfx = sfx->SpawnSfx();
        traits.soundSets = sfx->AudioConfigs();
    }
    // At the frame's end: the caller may be inside the world's own passes.
    Engine::Destroy(holder);
    return traits;
}

}  // namespace Quor::LevelPieces
