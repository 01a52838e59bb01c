#pragma once
// GameplayEvents: the static hub of the run's notifications. Parts of a run
// tell each other what happened through it without holding references to
// each other. Each notification is raised by the static method named for the
// act; raising one that has no subscriber does nothing. The events outlive
// level scenes, so components subscribe when enabled and unsubscribe when
// disabled, and plain objects unsubscribe when disposed.

#include "core/gameplay_event_types.h"
#include "core/multicast_event.h"

#include <glm/vec3.hpp>

#include <string>

namespace Quor {

class GameplayEvents {
public:
    GameplayEvents() = delete;
    static inline MulticastEvent<AI::EnemyController*> OnEnemySpawn;
    static inline MulticastEvent<AI::EnemyController*> OnEnemyDeath;
    static inline MulticastEvent<AI::EnemyController*, glm::vec3, glm::vec3> OnEnemyHit;
    static inline MulticastEvent<AI::EnemyController*> OnEnemyStaggered;
    static inline MulticastEvent<AI::EnemyController*> OnEnemyRecover;
    static inline MulticastEvent<PlayerController*> PlayerSpawn;
    static inline MulticastEvent<Analytics::ReviveType> PlayerRevive;
    static inline MulticastEvent<Combat::DamageSource> OnPlayerDeath;
    static inline MulticastEvent<> OnPlayerDeathDelayed;
    static inline MulticastEvent<> OnPlayerHit;
    static inline MulticastEvent<> OnVictory;
    static inline MulticastEvent<float, float, float> OnShakeWorld;
    static inline MulticastEvent<> OnPlayerLevelUp;
    static inline MulticastEvent<glm::vec3, float> OnPlayerTeleport;
    static inline MulticastEvent<bool> OnHidePlayer;
    static inline MulticastEvent<bool> OnShowPlayer;
    static inline MulticastEvent<> OnStartLevelUp;
    static inline MulticastEvent<> OnFinishLevelUp;
    static inline MulticastEvent<> OnBossSpawn;
    static inline MulticastEvent<> OnBossDeath;
    static inline MulticastEvent<> BossRoomClear;
    static inline MulticastEvent<AI::EnemyController*> StartBossFenwoKill;
    static inline MulticastEvent<AI::EnemyController*> OnStartFenwoKill;
    static inline MulticastEvent<AI::EnemyController*> OnFinishFenwoKill;
    static inline MulticastEvent<> OnLevelPieceDestroyed;
    static inline MulticastEvent<LevelPieces::NpcBase*> NpcSpawn;
    static inline MulticastEvent<LevelPieces::NpcBase*> NpcDespawn;
    static inline MulticastEvent<LevelPieces::NpcType> NpcEncounterStarted;
    static inline MulticastEvent<LevelPieces::NpcType> NpcEncounterEnd;
    static inline MulticastEvent<> ForceXpUpdate;
    static inline MulticastEvent<> XpUpdateStart;
    static inline MulticastEvent<> XpUpdateFinish;
    static inline MulticastEvent<> FightBegan;
    static inline MulticastEvent<float, int> WaveTimerWarning;
    static inline MulticastEvent<const std::string&> PvpPlayerDeath;
    static inline MulticastEvent<const std::string&, int> InfiniteWavePlayerScoreUpdated;
    static inline MulticastEvent<const std::string&, float> InfiniteWavePlayerHealthUpdated;
    static inline MulticastEvent<> RunFinished;
    static inline MulticastEvent<> CurseSelectionStart;
    static inline MulticastEvent<> CurseSelectionComplete;
    static inline MulticastEvent<Combat::Combatant*> PlasmaChargeHitIncrease;
    static inline MulticastEvent<> ChainsawStarted;
    static inline MulticastEvent<> ChainsawEnded;
    static inline MulticastEvent<> IntroStart;
    static inline MulticastEvent<> IntroComplete;
    static inline MulticastEvent<const std::string&> BossName;
    static inline MulticastEvent<Weapons::Ultimates::UltimateType> UltimateStarted;
    static inline MulticastEvent<Weapons::Ultimates::UltimateType> UltimateEnded;

    static void EnemySpawn(AI::EnemyController* enemy);
    static void EnemyDeath(AI::EnemyController* enemy);
    static void EnemyHit(AI::EnemyController* enemy, glm::vec3 hitPosition, glm::vec3 hitNormal);
    static void EnemyStaggered(AI::EnemyController* enemy);
    static void EnemyRecover(AI::EnemyController* enemy);
    static void SpawnPlayer(PlayerController* player);
    static void PlayerRevived(Analytics::ReviveType reviveType);
    static void PlayerDeath(Combat::DamageSource source);
    static void PlayerDeathDelayed();
    static void PlayerHit();
    static void Victory();
    static void PlayerLevelUp();
    static void PlayerTeleport(glm::vec3 destination, float time);
    static void HidePlayer(bool usingTeleporter);
    static void ShowPlayer(bool usingTeleporter);
    static void StartLevelUp();
    static void FinishLevelUp();
    static void BossSpawn();
    static void BossDeath();
    static void BossRoomCleared();
    static void StartFenwoKill(AI::EnemyController* enemy);
    static void FinishFenwoKill(AI::EnemyController* enemy);
    static void LevelPieceDestroyed();
    static void NpcSpawned(LevelPieces::NpcBase* npc);
    static void NpcDespawned(LevelPieces::NpcBase* npc);
    static void NpcEncounterStart(LevelPieces::NpcType npcType);
    static void NpcEncounterEnded(LevelPieces::NpcType npcType);
    static void ForcedXpUpdate();
    static void XpUpdateStarted();
    static void XpUpdateFinished();
    static void FightBegin();
    static void StartWaveTimerWarning(float warningDuration, int waveNumber);
    static void PvpPlayerDied(const std::string& playerId);
    static void PvpPlayerScoreUpdate(const std::string& playerId, int scoreDelta);
    static void PvpPlayerHealthUpdate(const std::string& playerId, float newNormalizedHealth);
    static void FinishRun();
    static void PlasmaChargeHitIncreased(Combat::Combatant* combatantHit);
    static void StartChainsaw();
    static void EndChainsaw();
    static void StartBossIntro();
    static void CompleteBossIntro();
    static void DisplayBossName(const std::string& bossName);
    static void UltimateStart(Weapons::Ultimates::UltimateType ultimateType);
    static void UltimateEnd(Weapons::Ultimates::UltimateType ultimateType);

    // Delivered only when both duration and intensity are above 0; speed 1 by default.
    static void ShakeWorld(float duration, float intensity, float speed = 1.0f);
    // A finisher on a boss: StartBossFenwoKill first, then OnStartFenwoKill.
    static void BossFenwoKill(AI::EnemyController* enemy);
    static void CurseSelectionStarted();
    static void CurseSelectionCompleted();

    // Drops every subscriber of every notification (tests and process shutdown).
    static void ClearAll();
};

}  // namespace Quor
