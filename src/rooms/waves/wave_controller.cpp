/*
 * Runs a room's waves from two inputs: the gameplay states it subscribes to and the enemy deaths
 * it hears of. PreCombat copies the settings and zeroes the wave number, InCombat starts the first
 * wave through a routine, and from then on the frame timer and the death count both lead to
 * StartNextWave. MoreWavesToCome guards those two paths, so neither does anything without settings
 * or once the last wave is running.
 */
#include "rooms/waves/wave_controller.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "rooms/waves/room_config.h"

namespace Quor::LevelPieces {

// A function-local static, so the group is built before the first event that is constructed with
// it; the second static registers the reset hook just once.
Engine::EventGroup& WaveController::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("WaveController", [] { events.ClearAll(); }), true);
    return events;
}

void WaveController::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
    enemyDeath = GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); });
}

void WaveController::OnDisable() {
    enteredState.Reset();
    enemyDeath.Reset();
}

void WaveController::OnEnteredState(GameplayState state) {
    if (state == GameplayState::PreCombat) {
        GameplayController* gameplay = GameplayController::Instance();
        if (const Levels::WaveConfig* waves = EnabledWaves(gameplay ? gameplay->CurrentLevelAsset() : nullptr)) {
            waveConfig = *waves;
            currentWave = 0;
        }
    } else if (state == GameplayState::InCombat) {
        if (waveConfig) StartRoutine(DelayStartNextWave());
    } else if (state == GameplayState::PostCombat) {
        waveConfig.reset();
    }
}

void WaveController::StartNextWave() {
    currentWave += 1;
    // Number and timer are set before the event is raised, so a listener that reads them sees the
    // new wave.
    waveTimer = waveConfig ? waveConfig->MaxWaveTime() : 0.0f;
    WaveStarted.Raise(currentWave);
}

Engine::Routine WaveController::DelayStartNextWave() {
    co_await Engine::NextFrame{};
    StartNextWave();
}

void WaveController::Update() {
    // The second test covers the time between PreCombat and wave 1, when settings are held but no
    // wave runs. With three waves, the timer stops counting in wave 3, since 3 < 3 fails.
    if (!MoreWavesToCome() || currentWave < 1) return;
    waveTimer -= static_cast<float>(Engine::Time::DeltaTime());
    if (waveTimer <= 0.0f) StartNextWave();
}

void WaveController::OnEnemyDeath(AI::EnemyController* enemy) {
    if (!MoreWavesToCome()) return;
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay) return;
    // The dying enemy may or may not have left the list yet: counted while
    // listed, so n at the threshold with it still there leaves one too few.
    int alive = 0;
    bool dyingListed = false;
    for (const auto& listed : gameplay->Enemies()) {
        AI::EnemyController* live = listed.Get();
        if (!live) continue;
        ++alive;
        if (live == enemy) dyingListed = true;
    }
    // With the threshold at 3: three listed including the dying enemy leaves two, so the next wave
    // starts; three listed without it means three still live, and the wave goes on.
    if (alive < minEnemiesAllowed || (alive == minEnemiesAllowed && dyingListed)) {
        // Raised before StartNextWave, which would already have moved currentWave on.
        WaveEnded.Raise(currentWave);
        StartNextWave();
    }
}

void WaveController::Describe(Engine::Content::TypeBuilder<WaveController>& type) {
    type.Field("minEnemiesAllowed", &WaveController::minEnemiesAllowed);
}

}  // namespace Quor::LevelPieces
