// The chapter run's walk through the gameplay states: what each state does,
// the room change, the fight's beginning and the completion check.
#include "core/gameplay_events.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_services.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "levels/level_sequence.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "presentation/audio/sound_manager.h"
#include "server/registries/entity_list_assets.h"
#include "services/analytics/ftue_events.h"
#include "ui/framework/i_chapter_unlock_model.h"

namespace Quor {

void ChapterMode::DeferChangeState(GameplayState state) {
    if (GameplayController* gameplay = Gameplay()) StartRoutine(gameplay->DelayChangeState(state));
}

void ChapterMode::OnEnteredState(GameplayState state) {
    GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    switch (state) {
    case GameplayState::Setup:
        EnterSetup();
        break;
    case GameplayState::LevelConstruction:
        EnterLevelConstruction();
        break;
    case GameplayState::PreCombat:
        if (levelIndex == 0) StartHeroIntro();
        break;
    case GameplayState::InCombat:
        // The spawn points start their enemies now; a room left with nothing
        // to fight (a boss that could not appear, a line crossed in an empty
        // room) must not wait for a death that never comes.
        StartRoutine(EmptyCombatCheckRoutine());
        break;
    case GameplayState::PostCombat:
        gameplay->ClearAllProjectiles();
        gameplay->ClearAllHazards();
        gameplay->ClearAllMortars();
        if (gameplay->InBossRoom()) GameplayEvents::BossRoomCleared();
        StartCompletionCheck();
        break;
    case GameplayState::LevelComplete:
        SaveChapterProgress();
        break;
    case GameplayState::LevelDestruction:
        ClearRoom();
        if (IChapterModeHost* host = Host(); host && host->IsFirstPlay()) SendFirstRoomsEvent();
        SendRoomInfo(2);
        break;
    case GameplayState::Teardown:
        gameplay->DestroyPlayer();
        hero = nullptr;
        if (runStarted && chapterRun.Progress.State == ChapterState::InProgress) EndChapter(ChapterState::Abandoned);
        if (chapterAudio) Audio::SoundManager::Instance().UnloadAudioConfig(chapterAudio);
        Analytics::FtueEvents::SendEnteredMainMenuEvent();
        if (IChapterModeHost* host = Host()) host->EnterMainMenu();
        break;
    case GameplayState::Aborting:
        // The run stays open on the server, to be resumed at a later launch.
        ClearRoom();
        gameplay->DestroyPlayer();
        hero = nullptr;
        break;
    default:
        break;
    }
}

void ChapterMode::OnExitingState(GameplayState state) {
    if (state != GameplayState::LevelComplete || insertedLevelCount <= 0) return;
    const int before = insertedLevelCount;
    insertedLevelCount -= 1;
    if (before == 1 && insertedLevelsCompleteAction) {
        // Taken first: the action may start another run's setup.
        std::function<void()> action = std::move(insertedLevelsCompleteAction);
        insertedLevelsCompleteAction = nullptr;
        action();
    }
}

void ChapterMode::EnterSetup() {
    GameplayController* gameplay = Gameplay();
    if (!heroTemplate) {
        Engine::Log::Error("Player prefab has not been assigned.");
        return;
    }
    Engine::GameObject& copy = Engine::Instantiate(*heroTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    PlayerController* player = copy.GetComponent<PlayerController>();
    if (!player) {
        Engine::Log::Error("Player prefab assigned does not contain a PlayerController component.");
        Engine::Destroy(copy);
        return;
    }
    hero = player;
    gameplay->SetPlayer(player, true);
    if (chapterRun.Progress.PlayTime > 0) player->ApplyChapterSaveState(chapterRun);
    UI::IChapterUnlockModel* unlocks = UI::CurrentChapterUnlockModel();
    furthestStageReached = unlocks && currentChapter ? unlocks->GetHighestStageCompleted(currentChapter->id) : 0;
    if (chapterAudio) Audio::SoundManager::Instance().LoadAudioConfig(chapterAudio, false, false);
    if (resumedRun && !HasNextLevel() && currentStage > 0) {
        // Every room was completed and saved, but the win never reached the
        // server (the game ended between the last room and its exit): the run
        // is won now, with the loot it claimed.
        Engine::Log::Info("The resumed run {0} has completed all its rooms; it ends as won", chapterRun.AttemptId);
        GameplayEvents::Victory();
        EndChapter(ChapterState::Won);
        return;
    }
    StartRoutine(RoomChangeRoutine());
}

void ChapterMode::EnterLevelConstruction() {
    Levels::LevelAssetRef next = levelSequence ? levelSequence->TryGetNextLevel() : nullptr;
    if (!next) return;
    currentLevelAsset = next;
    if (Levels::LevelBuilder* builder = levelBuilder.Get()) builder->BuildLevel(next);
    else Engine::Log::Error("The chapter scene has no LevelBuilder; room {0} is not built", levelIndex);
    PlayMusicForLevel(levelIndex);
    SendRoomInfo(1);
    if (furthestStageReached < currentStage) {
        furthestStageReached = currentStage;
        SendNewStageReached();
    }
}

void ChapterMode::ClearRoom() {
    if (GameplayController* gameplay = Gameplay()) gameplay->ClearEnemies();
    remainingNpcSpawns = 0;
    npcCount = 0;
    lineCrossed.Reset();
    hasCombatStartLine = false;
    if (Levels::LevelBuilder* builder = levelBuilder.Get()) builder->DestroyLevel();
}

Engine::Routine ChapterMode::RoomChangeRoutine() {
    Engine::Ref<ChapterMode> self(this);
    leavingRoom = false;
    levelIndex += 1;
    GameplayController* gameplay = Gameplay();
    if (!gameplay) co_return;
    if (currentLevel) gameplay->ChangeState(GameplayState::LevelDestruction);
    // Leaving LevelComplete (just above) has counted the inserted rooms down,
    // so the room after the last inserted one is stage 1.
    if (insertedLevelCount == 0) currentStage += 1;
    const bool hasNext = HasNextLevel();
    co_await Engine::NextFrame{};
    ChapterMode* mode = self.Get();
    GameplayController* controller = mode ? mode->Gameplay() : nullptr;
    if (!controller) co_return;
    // A relaunch or a way out to the menu in between wins.
    const GameplayState now = controller->CurrentState();
    if (now == GameplayState::Aborting || now == GameplayState::Teardown) co_return;
    controller->ChangeState(hasNext ? GameplayState::LevelConstruction : GameplayState::Teardown);
    if (mode->currentChapter) mode->stageScale = mode->currentChapter->info.stageScaling * static_cast<float>(mode->currentStage);
}

void ChapterMode::BeginFight() {
    GameplayController* gameplay = Gameplay();
    if (!gameplay) return;
    GameplayEvents::FightBegin();
    if (gameplay->CurrentState() != GameplayState::PreCombat) return;
    if (CombatCleared()) gameplay->ChangeState(GameplayState::PostCombat);
    else if (!hasCombatStartLine) gameplay->ChangeState(GameplayState::InCombat);
}

Engine::Routine ChapterMode::EmptyCombatCheckRoutine() {
    Engine::Ref<ChapterMode> self(this);
    co_await Engine::NextFrame{};
    ChapterMode* mode = self.Get();
    GameplayController* gameplay = mode ? mode->Gameplay() : nullptr;
    if (!gameplay || gameplay->CurrentState() != GameplayState::InCombat) co_return;
    if (mode->CombatCleared()) gameplay->ChangeState(GameplayState::PostCombat);
}

void ChapterMode::StartCompletionCheck() { StartRoutine(CompletionCheckRoutine()); }

Engine::Routine ChapterMode::CompletionCheckRoutine() {
    Engine::Ref<ChapterMode> self(this);
    co_await Engine::NextFrame{};
    ChapterMode* mode = self.Get();
    GameplayController* gameplay = mode ? mode->Gameplay() : nullptr;
    if (!gameplay || gameplay->CurrentState() != GameplayState::PostCombat || gameplay->ProcessingXpGain()) co_return;
    if (gameplay->PendingLevelUps() > 0) {
        GameplayEvents::PlayerLevelUp();
    } else if (mode->remainingNpcSpawns <= 0 && mode->npcCount == 0) {
        gameplay->ChangeState(GameplayState::LevelComplete);
    }
}

void ChapterMode::TryGoToNextLevel() {
    // The exit opens in LevelComplete; a second entry while leaving changes nothing.
    GameplayController* gameplay = Gameplay();
    if (!gameplay || gameplay->CurrentState() != GameplayState::LevelComplete || leavingRoom) return;
    leavingRoom = true;
    if (HasNextLevel()) {
        GameplayServices::ScreenTransitionOut([self = Engine::Ref<ChapterMode>(this)] {
            if (ChapterMode* mode = self.Get()) mode->StartRoutine(mode->RoomChangeRoutine());
        });
        return;
    }
    GameplayEvents::Victory();
    EndChapter(ChapterState::Won);
}

}  // namespace Quor
