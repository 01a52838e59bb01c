#pragma once
// ModeEntry: how the menu enters a game mode through GameController. It holds
// the chapter the next run plays, opens a chapter run on the game server and
// then loads the level scene, resumes a run left open on the server (after
// asking the player), and abandons open runs. Entering a mode spends nothing:
// the mode button checks the start energy, the chapter mode charges it.
//
// A start refused with 2300 (a run is still open) ends the open run as
// abandoned and starts again, at most MaxAbandonRetries times per start; a
// further 2300 is left to the default error popup, so a server that keeps
// answering 2300 cannot hold the player on a black screen in a loop.

#include "core/mode_type.h"
#include "launch/game_state.h"
#include "server/data/chapter_run.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Component;
}
namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::Registries {
struct Chapter;
}

namespace Quor {

class Inventory;

class ModeEntry {
public:
    using Callback = std::function<void()>;
    using ChapterPtr = std::shared_ptr<const Registries::Chapter>;
    using ChapterRun = GameApi::DataObjects::Chapters::ChapterRun;

    static constexpr int MaxAbandonRetries = 3;

    // What the entry needs of the rest of GameController.
    struct Hooks {
        std::function<GameState()> currentState;
        std::function<void(GameState, Callback)> changeGameState;
        std::function<Inventory*()> inventory;
        std::function<const std::vector<ChapterPtr>&()> chapters;
        std::function<bool()> isFirstPlay;
        std::function<int()> chapterModeSceneIndex;
    };
    // What a loaded level scene is asked to do; the defaults reach the scene's
    // GameplayController and ChapterMode, the run statistics and telemetry.
    struct LevelSide {
        // Loads the scene by index as a single scene.
        std::function<void(int)> loadScene;
        // Whether the scene's GameplayController exists yet.
        std::function<bool()> gameplayReady;
        // GameplayController.Init(Chapters).
        std::function<void()> initChapters;
        std::function<void(ChapterPtr, ChapterRun)> startChapter;
        std::function<void(ChapterPtr, ChapterRun)> resumeChapter;
        // GameplayAnalytics.ClearWeaponStats.
        Callback clearWeaponStats;
        // The attempt-end telemetry event of an abandoned run.
        std::function<void(const ChapterRun&)> sendAbandonedAttemptEnd;
    };
    static LevelSide DefaultLevelSide();

    // owner: the component that runs the routines and bounds late replies.
    ModeEntry(Engine::Component& owner, Hooks hooks, LevelSide levelSide = DefaultLevelSide());

    // The request queue; none when the build names no server.
    void Init(GameApi::IRequestHandler* queue) { this->queue = queue; }

    // From the menu (or while launching): Chapters starts a chapter run after
    // the fade to black; any other mode logs "Unsupported mode: {0}".
    void EnterMode(ModeType target);

    const ChapterPtr& SelectedChapter() const { return selectedChapter; }
    // Refused outside the menu with a warning; the old value stays.
    void SetSelectedChapter(ChapterPtr chapter);
    // The first play's way in: set while launching, without the menu's check.
    void SelectFirstChapter(ChapterPtr chapter) { selectedChapter = std::move(chapter); }

    // Opens a run of the selected chapter on the server with the equipped
    // weapons and gear, then loads the level scene and starts the run there.
    void StartChapterMode();
    // Loads the level scene, waits for its GameplayController, initialises it
    // for chapters, then runs the callback.
    void LoadChapterModeScene(Callback callback);
    void ResumeChapterMode(ChapterPtr chapter, ChapterRun run);
    // Once in the menu: a first play ends the open run silently, anyone else
    // is asked whether to resume or discard it.
    void PromptToResumeChapter(ChapterPtr chapter, ChapterRun run);
    // Once in the menu: ends the run as abandoned and reports the attempt's end.
    void AbandonChapterInProgress(ChapterRun run);

    // The weapon and gear uids a start takes along, in the server's order:
    // primary then secondary weapon (hero weapons only); Helmet, Gloves,
    // Torso, Launcher, Boots, Ultimate. Empty slots are skipped.
    static std::vector<std::int64_t> StartWeapons(const Inventory& inventory);
    static std::vector<std::int64_t> StartGear(const Inventory& inventory);

private:
    void SendStart(int abandonsDone);
    void SendAbandon(const Callback& then);
    void ShowResumePrompt(const ChapterPtr& chapter, const ChapterRun& run);

    Engine::Component& owner;
    Hooks hooks;
    LevelSide level;
    GameApi::IRequestHandler* queue = nullptr;
    ChapterPtr selectedChapter;
};

}  // namespace Quor
