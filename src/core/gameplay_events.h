#pragma once
// GameplayEvents: the static hub of the run's notifications. Parts of a run
// tell each other what happened through it without holding references to
// each other. Each notification is raised by the static method named for the
// act; raising one that has no subscriber does nothing. The events outlive
// level scenes, so components keep their subscriptions as members, taken when
// enabled and ended when disabled, and plain objects end theirs when disposed.

#include "core/gameplay_event_types.h"
#include "engine/event/multicast_event.h"

#include <glm/vec3.hpp>

#include <string>

namespace Quor {

class GameplayEvents {
    // Every event below joins this group as it is built, so clearing the hub
    // is one loop; the first call registers that clearing with Runtime::Reset.
    static Engine::EventGroup& Events();

public:
    GameplayEvents() = delete;
    static inline Engine::MulticastEvent<AI::EnemyController*> OnEnemySpawn{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> OnEnemyDeath{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*, glm::vec3, glm::vec3> OnEnemyHit{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> OnEnemyStaggered{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> OnEnemyRecover{Events()};
    static inline Engine::MulticastEvent<PlayerController*> PlayerSpawn{Events()};
    static inline Engine::MulticastEvent<Analytics::ReviveType> PlayerRevive{Events()};
    static inline Engine::MulticastEvent<Combat::DamageSource> OnPlayerDeath{Events()};
    static inline Engine::MulticastEvent<> OnPlayerDeathDelayed{Events()};
    static inline Engine::MulticastEvent<> OnPlayerHit{Events()};
    static inline Engine::MulticastEvent<> OnVictory{Events()};
    static inline Engine::MulticastEvent<float, float, float> OnShakeWorld{Events()};
    static inline Engine::MulticastEvent<> OnPlayerLevelUp{Events()};
    static inline Engine::MulticastEvent<glm::vec3, float> OnPlayerTeleport{Events()};
    static inline Engine::MulticastEvent<bool> OnHidePlayer{Events()};
    static inline Engine::MulticastEvent<bool> OnShowPlayer{Events()};
    static inline Engine::MulticastEvent<> OnStartLevelUp{Events()};
    static inline Engine::MulticastEvent<> OnFinishLevelUp{Events()};
    static inline Engine::MulticastEvent<> OnBossSpawn{Events()};
    static inline Engine::MulticastEvent<> OnBossDeath{Events()};
    static inline Engine::MulticastEvent<> BossRoomClear{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> StartBossFenwoKill{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> OnStartFenwoKill{Events()};
    static inline Engine::MulticastEvent<AI::EnemyController*> OnFinishFenwoKill{Events()};
    static inline Engine::MulticastEvent<> OnLevelPieceDestroyed{Events()};
    static inline Engine::MulticastEvent<LevelPieces::NpcBase*> NpcSpawn{Events()};
    static inline Engine::MulticastEvent<LevelPieces::NpcBase*> NpcDespawn{Events()};
    static inline Engine::MulticastEvent<LevelPieces::NpcType> NpcEncounterStarted{Events()};
    static inline Engine::MulticastEvent<LevelPieces::NpcType> NpcEncounterEnd{Events()};
    static inline Engine::MulticastEvent<> ForceXpUpdate{Events()};
    static inline Engine::MulticastEvent<> XpUpdateStart{Events()};
    static inline Engine::MulticastEvent<> XpUpdateFinish{Events()};
    static inline Engine::MulticastEvent<> FightBegan{Events()};
    static inline Engine::MulticastEvent<float, int> WaveTimerWarning{Events()};
    static inline Engine::MulticastEvent<const std::string&> PvpPlayerDeath{Events()};
    static inline Engine::MulticastEvent<const std::string&, int> InfiniteWavePlayerScoreUpdated{Events()};
    static inline Engine::MulticastEvent<const std::string&, float> InfiniteWavePlayerHealthUpdated{Events()};
    static inline Engine::MulticastEvent<> RunFinished{Events()};
    static inline Engine::MulticastEvent<> CurseSelectionStart{Events()};
    static inline Engine::MulticastEvent<> CurseSelectionComplete{Events()};
    static inline Engine::MulticastEvent<Combat::Combatant*> PlasmaChargeHitIncrease{Events()};
    static inline Engine::MulticastEvent<> ChainsawStarted{Events()};
    static inline Engine::MulticastEvent<> ChainsawEnded{Events()};
    static inline Engine::MulticastEvent<> IntroStart{Events()};
    static inline Engine::MulticastEvent<> IntroComplete{Events()};
    static inline Engine::MulticastEvent<const std::string&> BossName{Events()};
    static inline Engine::MulticastEvent<Weapons::Ultimates::UltimateType> UltimateStarted{Events()};
    static inline Engine::MulticastEvent<Weapons::Ultimates::UltimateType> UltimateEnded{Events()};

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

    // Drops every subscriber of every notification; their subscriptions end
    // (Runtime::Reset calls it: tests and process shutdown).
    static void ClearAll();
};

}  // namespace Quor
