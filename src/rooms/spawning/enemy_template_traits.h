#pragma once
// EnemyTemplateTraits: what a spawner must know of an enemy template before it
// copies it: whether it is an enemy at all and a boss, its spawn effect and
// delay, its spawn sound and the sound sets a room preloads for it. Read from
// a copy made under an inactive holder, so no component of the template
// wakes, and destroyed at once.

#include "engine/content/content_fwd.h"
#include "presentation/audio/sfx_config.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::Audio {
class AudioKvpsConfig;
}

namespace Quor::LevelPieces {

struct EnemyTemplateTraits {
    std::string name;
    bool hasEnemyController = false;
    bool hasBoss = false;
    // From its EnemyFx: the spawn effect (none without one) and its delay.
    Engine::TemplateRef spawnFx;
    float spawnDelayForFx = 0.0f;
    // From its EnemySfx: the spawn sound (unset without one) and sound sets.
    Audio::SfxConfig spawnSfx;
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> soundSets;

    // All false and empty for a null template.
    static EnemyTemplateTraits Read(const Engine::TemplateRef& enemyTemplate);
};

}  // namespace Quor::LevelPieces
