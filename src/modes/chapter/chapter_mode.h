#pragma once
// ChapterMode: the game mode of a chapter run. It walks the run through the
// gameplay states room after room: it creates the hero, builds each room of
// the chapter's level sequence, decides how combat starts in it, counts the
// enemies still to come, ends combat when the last one is dead, waits for the
// level-ups and opens the way to the next room until the sequence is done.
// It also keeps the server's record of the run: how the run starts from a
// fresh or a saved record, what is uploaded and when, the room loot, and how
// the run ends (won, lost or abandoned).
//
// Made by GameplayController::Init as a copy of the scene's chapter-mode
// template; the mode entry then calls StartChapter or ResumeChapter.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "gameplay/i_game_mode.h"
#include "hero/player/i_run_health_saver.h"
#include "presentation/audio_data/music_track_marker.h"
#include "server/data/chapter_run.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::Levels {
class LevelBuilder;
class LevelSequence;
}  // namespace Quor::Levels
namespace Quor::Registries {
struct Chapter;
}
namespace Quor::Audio {
class AudioKvpsConfig;
}
namespace Quor::Analytics {
enum class ReviveType : int;
}
namespace Quor::Combat {
enum class DamageSource : int;
}

namespace Quor {

class IChapterModeHost;
class PlayerController;
enum class GameplayState : int;

class ChapterMode : public Engine::Component, public IGameMode, public IRunHealthSaver {
public:
    using ChapterRun = GameApi::DataObjects::Chapters::ChapterRun;
    using ChapterProgress = GameApi::DataObjects::Chapters::ChapterProgress;
    using ChapterState = ChapterProgress::ChapterState;
    using ResourceList = std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>;

    // The intro cut-scene track that drives the hero's animator.
    static constexpr const char* BrakkAnimKey = "BrakkAnims";

    ChapterMode();
    ~ChapterMode() override;

    // How the mode reaches the application controller; set once when its
    // content registers. The host must outlive its use; nullptr removes it.
    static void UseHost(IChapterModeHost* host);
    static IChapterModeHost* Host();
    // The chapter mode of the loaded level scene, or nullptr.
    static ChapterMode* Current();
    // What the server granted at the last run end it answered (its reply's
    // loot, as it joined the inventory); empty until then. Outlives the scene,
    // as the reply may come after it.
    static const ResourceList& LastGrantedLoot();

    // --- The mode contract ------------------------------------------------------

    Quor::ModeType ModeType() const override;
    Levels::Level* CurrentLevel() const override;
    const Levels::LevelAsset* CurrentLevelAsset() const override { return currentLevelAsset.get(); }
    // chapterScale + stageScale.
    float TotalScale() const override { return chapterScale + stageScale; }
    // The chapter's experience table length + 1.
    int MaxPlayerLevel() const override;
    // The table's entry for the current run level; 2147483647 at the maximum.
    int LevelUpCost() const override;
    void Init(GameplayController& controller) override;
    // The hero walked into the open exit: the next room, or the run is won.
    void TryGoToNextLevel() override;
    bool HasNextLevel() const override;
    void IntroFinished() override;
    void SelectAbilityFinished() override;
    void PostPlayerLevelUp() override;
    void PostGainedXp() override;
    void EnemySpawned(AI::EnemyController* enemy) override;
    void EnemyDied(AI::EnemyController* enemy) override;
    // The run's loot so far (the progress's Loot).
    ResourceList GetCurrentLoot() const override;

    // --- Start, resume, saves and end ---------------------------------------------

    // A fresh run the server started; charges the start energy and ends in Setup.
    void StartChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun runData);
    // An open run saved on the server; goes on after its last completed stage.
    void ResumeChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun saveState);
    // The full save of the progress, uploaded (entering LevelComplete, after a revive).
    void SaveChapterProgress();
    // Health, armor, charges and statistics only, uploaded (the revive offer).
    void UpdateSavedHealthData() override;
    // Joins a room's loot to the run's: currencies merge by id, gear is appended.
    void ClaimStageLoot(const ResourceList& foundLoot);
    // Ends the run on the server once (won, lost or abandoned).
    void EndChapter(ChapterState state);

    // --- Read-only state --------------------------------------------------------------

    int CurrentStage() const { return currentStage; }
    int LevelIndex() const { return levelIndex; }
    int RemainingEnemySpawns() const { return remainingEnemySpawns; }
    int RemainingNpcSpawns() const { return remainingNpcSpawns; }
    // Non-player characters present in the room.
    int NpcCount() const { return npcCount; }
    int FurthestStageReached() const { return furthestStageReached; }
    int InsertedLevelCount() const { return insertedLevelCount; }
    void SetInsertedLevelCount(int value) { insertedLevelCount = value; }
    float ChapterScale() const { return chapterScale; }
    float StageScale() const { return stageScale; }
    const ChapterRun& GetChapterRun() const { return chapterRun; }
    const Registries::Chapter* CurrentChapter() const { return currentChapter.get(); }
    Levels::LevelSequence* GetLevelSequence() const { return levelSequence; }
    const std::vector<Audio::MusicTrackMarker>& MusicTrackMarkers() const { return musicTrackMarkers; }
    const std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& LoadedEnemyAudio() const { return loadedEnemyAudio; }
    PlayerController* Player() const;
    // The intro cut-scene's object while it plays, or nullptr.
    Engine::GameObject* IntroCutscene() const { return introCutscene.Get(); }

    // --- Authored settings ------------------------------------------------------------

    void SetHeroTemplate(Engine::TemplateRef value) { heroTemplate = std::move(value); }
    void SetIntroCutsceneTemplate(Engine::TemplateRef value) { introCutsceneTemplate = std::move(value); }
    int MaxNumberOfDropsPerRoom() const { return maxNumberOfDropsPerRoom; }
    int CurrencySplitThreshold() const { return currencySplitThreshold; }

    static void Describe(Engine::Content::TypeBuilder<ChapterMode>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // chapter_mode_flow.cpp: the states, the room change, the completion check.
    void OnEnteredState(GameplayState state);
    void OnExitingState(GameplayState state);
    void EnterSetup();
    void EnterLevelConstruction();
    void ClearRoom();
    Engine::Routine RoomChangeRoutine();
    Engine::Routine CompletionCheckRoutine();
    Engine::Routine EmptyCombatCheckRoutine();
    void StartCompletionCheck();
    void BeginFight();
    void DeferChangeState(GameplayState state);
    bool CombatCleared() const;

    // chapter_mode_room.cpp: the constructed room, its sound sets and music.
    void OnConstructedLevel(const std::shared_ptr<Levels::Level>& level);
    void LoadEnemyAudio(const std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& needed);
    void PlayMusicForLevel(int index);

    // chapter_mode_intro.cpp: the hero's intro in the first room.
    void StartHeroIntro();

    // chapter_mode_start.cpp
    void SetUpChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun run);
    void ChargeStartEnergy();
    // A distributor of the loot left to find, handed to the loot listener; a
    // resumed run deals it over the rooms after its stagesDone only.
    void InitLootListener(const ResourceList& loot, int stagesDone);
    void InsertTutorialLevels();
    Engine::Routine ApplySaveToHeroRoutine();
    void ApplySaveToHero(PlayerController& hero);

    // chapter_mode_saves.cpp
    void WriteHealthData(ChapterProgress& progress) const;
    void WriteRunStatistics(ChapterProgress& progress) const;
    void SendUpdate();
    void OnPlayerRevive(Analytics::ReviveType reviveType);
    void OnPlayerDeath(Combat::DamageSource source);

    // chapter_mode_telemetry.cpp
    void SendRoomInfo(int infoType) const;
    void SendFirstRoomsEvent() const;
    void SendNewStageReached() const;
    void SendAttemptEnd(ChapterState state) const;
    void SendWeaponStatistics() const;

    GameplayController* Gameplay() const;

    // Authored.
    Engine::TemplateRef heroTemplate;
    int maxNumberOfDropsPerRoom = 100;
    int currencySplitThreshold = 6;
    Engine::TemplateRef introCutsceneTemplate;

    // The run.
    Engine::Ref<Levels::LevelBuilder> levelBuilder;
    Levels::LevelSequence* levelSequence = nullptr;  // held by the chapter asset, which currentChapter keeps
    std::vector<Audio::MusicTrackMarker> musicTrackMarkers;
    int levelIndex = -1;
    int currentStage = 0;
    std::shared_ptr<Levels::Level> currentLevel;
    std::shared_ptr<Levels::LevelAsset> currentLevelAsset;
    std::shared_ptr<const Registries::Chapter> currentChapter;
    // Held here: a set must outlive its unloading, whoever else lets go of it.
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> loadedEnemyAudio;
    const Audio::AudioKvpsConfig* chapterAudio = nullptr;         // held by the chapter asset
    int remainingEnemySpawns = 0;
    int npcCount = 0;
    int remainingNpcSpawns = 0;
    ChapterRun chapterRun;
    float chapterScale = 0.0f;
    float stageScale = 0.0f;
    Engine::Ref<Engine::GameObject> introCutscene;
    Engine::Ref<GameplayController> gameplayController;
    Engine::InterfaceRef<PlayerController> hero;
    int insertedLevelCount = 0;
    std::function<void()> insertedLevelsCompleteAction;
    int furthestStageReached = 0;
    bool hasCombatStartLine = false;
    bool leavingRoom = false;
    bool introPlaying = false;
    bool runStarted = false;
    // Set by ResumeChapter: a resumed run with no room left to play is won.
    bool resumedRun = false;

    std::vector<Engine::Subscription> subscriptions;
    Engine::Subscription lineCrossed;
};

}  // namespace Quor
