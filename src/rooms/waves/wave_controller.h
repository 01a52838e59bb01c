#pragma once
// WaveController: splits a room's fight into numbered waves. It takes the
// room's wave settings at PreCombat, starts wave 1 one frame into InCombat
// (so the spawn points have armed their wave triggers), and starts the next
// wave when the running one has lasted maxWaveTime or when a death leaves
// fewer than minEnemiesAllowed enemies alive. After wave numWaves nothing
// more starts in the room; PostCombat drops the settings.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "levels/level_config.h"

#include <optional>

namespace Quor {
enum class GameplayState : int;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::LevelPieces {

class WaveController : public Engine::Component {
    // Cleared by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    // Raised with the wave's number (from 1) when it begins.
    static inline Engine::MulticastEvent<int> WaveStarted{StaticEvents()};
    // Raised with the wave's number when a death left too few enemies; a
    // wave that ran out of time raises nothing.
    static inline Engine::MulticastEvent<int> WaveEnded{StaticEvents()};

    // Settings of the room in combat are held.
    bool WavesActive() const { return waveConfig.has_value(); }
    int CurrentWave() const { return currentWave; }
    float WaveTimer() const { return waveTimer; }
    int MinEnemiesAllowed() const { return minEnemiesAllowed; }

    // The next wave: its number, a full timer, then WaveStarted.
    void StartNextWave();
    // Waits one frame, then StartNextWave.
    Engine::Routine DelayStartNextWave();

    static void Describe(Engine::Content::TypeBuilder<WaveController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnEnteredState(GameplayState state);
    void OnEnemyDeath(AI::EnemyController* enemy);
    bool MoreWavesToCome() const { return waveConfig && currentWave < waveConfig->NumWaves(); }

    int minEnemiesAllowed = 3;
    std::optional<Levels::WaveConfig> waveConfig;
    int currentWave = 0;
    float waveTimer = 0.0f;

    Engine::Subscription enteredState;
    Engine::Subscription enemyDeath;
};

}  // namespace Quor::LevelPieces
