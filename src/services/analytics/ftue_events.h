#pragma once
// FtueEvents: the first-time-user funnel. Seven steps of a new player's first
// minutes, each recorded once per installation in "ftue_tracking.json" in the
// data folder and announced by its event. The funnel is off until
// LoadProgress has run; it then runs for a player on a first play without a
// record, or for anyone whose record exists.

#include "engine/event/multicast_event.h"
#include "server/data/chapter_run.h"

#include <filesystem>
#include <optional>

namespace Quor::Analytics {

class FtueEvents {
    // The events below, cleared together by ResetForTests; the first call
    // registers ResetForTests with Runtime::Reset.
    static Engine::EventGroup& Events();

public:
    using ChapterState = GameApi::DataObjects::Chapters::ChapterProgress::ChapterState;

    // The file's record, in the file's key order.
    struct Progress {
        bool finishedLoading = false;
        bool completedTosPopup = false;
        bool completedIntro = false;
        bool startedTutorialLevels = false;
        bool startedFirstChapter = false;
        bool endedFirstAttempt = false;
        bool enteredMainMenu = false;
    };

    static constexpr const char* FileName = "ftue_tracking.json";

    FtueEvents() = delete;

    // Reads the record. isFirstPlay is the tutorial progress's first-play
    // flag (no progress flag set yet); it decides whether a player without a
    // record gets a fresh one. A record that cannot be read is logged and
    // counts as no record.
    static void LoadProgress(bool isFirstPlay);
    // A record exists and its intro step is recorded.
    static bool HasSentCompletedIntroEvent();

    // Each records its step once (saving the record) and raises its event;
    // nothing while the funnel is off or the step is recorded already.
    static void SendFinishedLoadingEvent();
    static void SendCompletedTosPopupEvent();
    static void SendCompletedIntroEvent();
    static void SendStartedTutorialLevelsEvent();
    static void SendStartedFirstChapterEvent();
    static void SendEndedFirstAttemptEvent(ChapterState state);
    static void SendEnteredMainMenuEvent();

    static inline Engine::MulticastEvent<> FinishedLoading{Events()};
    static inline Engine::MulticastEvent<> CompletedTosPopup{Events()};
    static inline Engine::MulticastEvent<> CompletedIntro{Events()};
    static inline Engine::MulticastEvent<> StartedTutorialLevels{Events()};
    static inline Engine::MulticastEvent<> StartedFirstChapter{Events()};
    static inline Engine::MulticastEvent<ChapterState> EndedFirstAttempt{Events()};
    static inline Engine::MulticastEvent<> EnteredMainMenu{Events()};

    static std::filesystem::path SavePath();
    static const std::optional<Progress>& CurrentProgress();
    static bool ShouldSendEvents();
    // The record in the file's form: compact JSON, keys in record order.
    static std::string Serialize(const Progress& progress);
    // Nothing when the text is not one JSON object of booleans.
    static std::optional<Progress> Parse(std::string_view text);
    // Back to the state before LoadProgress, listeners dropped (Runtime::Reset calls it).
    static void ResetForTests();

private:
    // Sets the step's flag, saves and reports whether the step is new.
    static bool Record(bool Progress::*flag);
    static void Save();
};

}  // namespace Quor::Analytics
