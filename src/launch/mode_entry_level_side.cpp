/*
 * Fills the table of hooks through which a mode entry reaches the level scene. The lambdas capture
 * nothing and look up GameplayController or ChapterMode at call time, so the table can be built
 * before that scene is loaded. The hooks build on one another: load the scene, find the controller
 * ready, initialise it for chapters, then start or resume a chapter on the mode that results.
 */
#include "launch/mode_entry.h"

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/gameplay_controller.h"
#include "modes/chapter/chapter_mode.h"
#include "server/data/utc_clock.h"
#include "services/analytics/attempt_event_data.h"
#include "services/analytics/gameplay_analytics.h"

namespace Quor {

namespace {

// The chapter mode the level scene's GameplayController created, or nullptr (logged).
ChapterMode* LoadedChapterMode() {
    ChapterMode* mode = ChapterMode::Current();
    if (!mode) Engine::Log::Error("The level scene has no chapter mode to run the chapter");
    return mode;
}

}  // namespace

// The level scene's side of a mode entry: its GameplayController, the
// chapter mode it creates, the run statistics and the attempt telemetry.
ModeEntry::LevelSide ModeEntry::DefaultLevelSide() {
    LevelSide side;
    side.loadScene = [](int index) { Engine::SceneManager::LoadScene(index); };
    side.gameplayReady = [] { return GameplayController::Instance() != nullptr; };
    side.initChapters = [] {
        // Without a controller this is silent; the start and resume hooks log an error if there is
        // no chapter mode.
        if (GameplayController* gameplay = GameplayController::Instance()) gameplay->Init(ModeType::Chapters);
    };
    side.startChapter = [](ChapterPtr chapter, ChapterRun run) {
        if (ChapterMode* mode = LoadedChapterMode()) mode->StartChapter(std::move(chapter), std::move(run));
    };
    side.resumeChapter = [](ChapterPtr chapter, ChapterRun run) {
        if (ChapterMode* mode = LoadedChapterMode()) mode->ResumeChapter(std::move(chapter), std::move(run));
    };
    side.clearWeaponStats = [] { Analytics::GameplayAnalytics::ClearWeaponStats(); };
    side.sendAbandonedAttemptEnd = [](const ChapterRun& run) {
        Analytics::AttemptEndEventData data(run, nullptr);
        using GameApi::DataObjects::UtcClock;
        // The epoch is subtracted while both values are ticks, and the division then gives Unix
        // seconds.
        data.endTimestamp = (UtcClock::NowTicks() - UtcClock::UnixEpochTicks) / UtcClock::TicksPerSecond;
        data.endReason = Analytics::AttemptEndEventData::EndReason::Quit;
        // A quit has no killing blow to report, so both fields go out as 0.
        data.deathCause = 0;
        data.killerId = 0;
        Analytics::AttemptEndEventData::SendLog(data);
    };
    return side;
}

}  // namespace Quor
