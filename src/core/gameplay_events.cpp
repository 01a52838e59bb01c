/*
 * Gives gameplay code one static call per notification and passes the arguments on unchanged to
 * the matching event. Most of the methods do nothing but raise; ShakeWorld filters its input
 * first, BossFenwoKill raises two events in a fixed order, and the curse selection pair writes a
 * log line before raising. The events share a single group, which Events() builds on first use and
 * which ClearAll and the runtime's reset hook empty. No notification is stored here, so a
 * subscriber that joins after a raise does not learn of it.
 */
#include "core/gameplay_events.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace Quor {

// The pointer reaches subscribers exactly as the caller gave it; a null is not filtered out here.
void GameplayEvents::EnemySpawn(AI::EnemyController* enemy) { OnEnemySpawn.Raise(enemy); }
void GameplayEvents::EnemyDeath(AI::EnemyController* enemy) { OnEnemyDeath.Raise(enemy); }
void GameplayEvents::EnemyHit(AI::EnemyController* enemy, glm::vec3 hitPosition, glm::vec3 hitNormal) { OnEnemyHit.Raise(enemy, hitPosition, hitNormal); }
void GameplayEvents::EnemyStaggered(AI::EnemyController* enemy) { OnEnemyStaggered.Raise(enemy); }
void GameplayEvents::EnemyRecover(AI::EnemyController* enemy) { OnEnemyRecover.Raise(enemy); }
void GameplayEvents::SpawnPlayer(PlayerController* player) { PlayerSpawn.Raise(player); }
void GameplayEvents::PlayerRevived(Analytics::ReviveType reviveType) { PlayerRevive.Raise(reviveType); }
void GameplayEvents::PlayerDeath(Combat::DamageSource source) { OnPlayerDeath.Raise(source); }
void GameplayEvents::PlayerDeathDelayed() { OnPlayerDeathDelayed.Raise(); }
void GameplayEvents::PlayerHit() { OnPlayerHit.Raise(); }
void GameplayEvents::Victory() { OnVictory.Raise(); }
void GameplayEvents::PlayerLevelUp() { OnPlayerLevelUp.Raise(); }
void GameplayEvents::PlayerTeleport(glm::vec3 destination, float time) { OnPlayerTeleport.Raise(destination, time); }
void GameplayEvents::HidePlayer(bool usingTeleporter) { OnHidePlayer.Raise(usingTeleporter); }
void GameplayEvents::ShowPlayer(bool usingTeleporter) { OnShowPlayer.Raise(usingTeleporter); }
void GameplayEvents::StartLevelUp() { OnStartLevelUp.Raise(); }
void GameplayEvents::FinishLevelUp() { OnFinishLevelUp.Raise(); }
void GameplayEvents::BossSpawn() { OnBossSpawn.Raise(); }
void GameplayEvents::BossDeath() { OnBossDeath.Raise(); }
void GameplayEvents::BossRoomCleared() { BossRoomClear.Raise(); }
void GameplayEvents::StartFenwoKill(AI::EnemyController* enemy) { OnStartFenwoKill.Raise(enemy); }
void GameplayEvents::FinishFenwoKill(AI::EnemyController* enemy) { OnFinishFenwoKill.Raise(enemy); }
void GameplayEvents::LevelPieceDestroyed() { OnLevelPieceDestroyed.Raise(); }
void GameplayEvents::NpcSpawned(LevelPieces::NpcBase* npc) { NpcSpawn.Raise(npc); }
void GameplayEvents::NpcDespawned(LevelPieces::NpcBase* npc) { NpcDespawn.Raise(npc); }
// A static method and a static data member of one class cannot share a name, so method and event
// differ in form: here Start raises Started, and on the next line Ended raises End.
void GameplayEvents::NpcEncounterStart(LevelPieces::NpcType npcType) { NpcEncounterStarted.Raise(npcType); }
void GameplayEvents::NpcEncounterEnded(LevelPieces::NpcType npcType) { NpcEncounterEnd.Raise(npcType); }
void GameplayEvents::ForcedXpUpdate() { ForceXpUpdate.Raise(); }
void GameplayEvents::XpUpdateStarted() { XpUpdateStart.Raise(); }
void GameplayEvents::XpUpdateFinished() { XpUpdateFinish.Raise(); }
void GameplayEvents::FightBegin() { FightBegan.Raise(); }
void GameplayEvents::StartWaveTimerWarning(float warningDuration, int waveNumber) { WaveTimerWarning.Raise(warningDuration, waveNumber); }
// The id travels by reference, so a subscriber that needs it after the raise must keep its own
// copy.
void GameplayEvents::PvpPlayerDied(const std::string& playerId) { PvpPlayerDeath.Raise(playerId); }
// The event's name does not follow the method's; to find who listens, search for
// InfiniteWavePlayerScoreUpdated. The health update below works the same way.
void GameplayEvents::PvpPlayerScoreUpdate(const std::string& playerId, int scoreDelta) { InfiniteWavePlayerScoreUpdated.Raise(playerId, scoreDelta); }
void GameplayEvents::PvpPlayerHealthUpdate(const std::string& playerId, float newNormalizedHealth) { InfiniteWavePlayerHealthUpdated.Raise(playerId, newNormalizedHealth); }
void GameplayEvents::FinishRun() { RunFinished.Raise(); }
void GameplayEvents::PlasmaChargeHitIncreased(Combat::Combatant* combatantHit) { PlasmaChargeHitIncrease.Raise(combatantHit); }
void GameplayEvents::StartChainsaw() { ChainsawStarted.Raise(); }
void GameplayEvents::EndChainsaw() { ChainsawEnded.Raise(); }
void GameplayEvents::StartBossIntro() { IntroStart.Raise(); }
void GameplayEvents::CompleteBossIntro() { IntroComplete.Raise(); }
void GameplayEvents::DisplayBossName(const std::string& bossName) { BossName.Raise(bossName); }
void GameplayEvents::UltimateStart(Weapons::Ultimates::UltimateType ultimateType) { UltimateStarted.Raise(ultimateType); }
void GameplayEvents::UltimateEnd(Weapons::Ultimates::UltimateType ultimateType) { UltimateEnded.Raise(ultimateType); }

void GameplayEvents::ShakeWorld(float duration, float intensity, float speed) {
    // NaN fails both comparisons, so it is dropped like a zero request.
    if (!(duration > 0.0f) || !(intensity > 0.0f)) return;
    // Speed is passed on unchecked: (0.5, 1, 0) is raised, while (0.5, 0, 1) has already returned.
    OnShakeWorld.Raise(duration, intensity, speed);
}

void GameplayEvents::BossFenwoKill(AI::EnemyController* enemy) {
    // A subscriber of both events hears the boss-specific one first. Code that handles every such
    // kill needs only OnStartFenwoKill, since StartFenwoKill raises that one too.
    StartBossFenwoKill.Raise(enemy);
    OnStartFenwoKill.Raise(enemy);
}

void GameplayEvents::CurseSelectionStarted() {
    Engine::Log::Info("Curse Selection Start");
    CurseSelectionStart.Raise();
}

void GameplayEvents::CurseSelectionCompleted() {
    Engine::Log::Info("Curse Selection End");
    CurseSelectionComplete.Raise();
}

Engine::EventGroup& GameplayEvents::Events() {
    // A function-local static is built on the first call, so the group exists before the first
    // event in the header joins it, whatever order the static initialisers run in.
    static Engine::EventGroup events;
    // The comma expression registers the hook and then yields true, only to give the static a
    // value; being static, it runs once however often Events() is called. The lambda needs no
    // capture because the group has static storage.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("GameplayEvents", [] { events.ClearAll(); }), true);
    return events;
}

void GameplayEvents::ClearAll() { Events().ClearAll(); }

}  // namespace Quor
