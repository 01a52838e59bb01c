/*
 * Tracks the first-time funnel as one record in memory, mirrored to a JSON file. LoadProgress
 * decides whether the funnel runs; each Send method passes its flag to Record, which marks and
 * saves a new step, and only then is the event raised. The record and the send switch live in one
 * static state, which ResetForTests clears together with the listeners.
 */
#include "services/analytics/ftue_events.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <utility>

namespace Quor::Analytics {

namespace {

using Flag = bool FtueEvents::Progress::*;

// Serialize and Parse both walk this table, so a step missing here would be neither saved nor
// restored, and a renamed key makes older files read that step as not done. The size must match
// the entries: a larger one would add a null key.
constexpr std::array<std::pair<const char*, Flag>, 7> kFields = {{
    {"finishedLoading", &FtueEvents::Progress::finishedLoading},
    {"completedTosPopup", &FtueEvents::Progress::completedTosPopup},
    {"completedIntro", &FtueEvents::Progress::completedIntro},
    {"startedTutorialLevels", &FtueEvents::Progress::startedTutorialLevels},
    {"startedFirstChapter", &FtueEvents::Progress::startedFirstChapter},
    {"endedFirstAttempt", &FtueEvents::Progress::endedFirstAttempt},
    {"enteredMainMenu", &FtueEvents::Progress::enteredMainMenu},
}};

// The record is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// After LoadProgress the two go together: a record with the switch on, or no record with it off.
struct FunnelState {
    std::optional<FtueEvents::Progress> progress;
    bool shouldSendEvents = false;
};

FunnelState& State() {
    static FunnelState state;
    return state;
}

}  // namespace

std::filesystem::path FtueEvents::SavePath() { return Engine::Storage::DataPath(FileName); }
const std::optional<FtueEvents::Progress>& FtueEvents::CurrentProgress() { return State().progress; }
bool FtueEvents::ShouldSendEvents() { return State().shouldSendEvents; }

std::string FtueEvents::Serialize(const Progress& progress) {
    std::string text = "{";
    for (const auto& [key, flag] : kFields) {
        if (text.size() > 1) text += ',';
        text += '"';
        text += key;
        text += "\":";
        text += progress.*flag ? "true" : "false";
    }
    text += '}';
    return text;
}

std::optional<FtueEvents::Progress> FtueEvents::Parse(std::string_view text) {
    // Exceptions are off: malformed text gives a discarded value, which is not an object and so
    // yields no record.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Progress progress;
    for (const auto& [key, flag] : kFields) {
        const auto it = json.find(key);
        // A missing key keeps its false, so {} is a valid record with no step done, while
        // {"completedIntro":1} is refused as a whole.
        if (it == json.end()) continue;
        if (!it->is_boolean()) return std::nullopt;
        progress.*flag = it->get<bool>();
    }
    return progress;
}

void FtueEvents::LoadProgress(bool isFirstPlay) {
    FunnelState& state = State();
    state.progress.reset();
    const std::filesystem::path path = SavePath();
    std::error_code error;
    // This overload does not throw; a check that fails counts as no file.
    const bool present = std::filesystem::exists(path, error);
    if (present) {
        const auto bytes = Engine::Storage::ReadFile(path, kMaxFileBytes);
        if (bytes) {
            state.progress = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        }
        if (state.progress) {
            state.shouldSendEvents = true;
            return;
        }
        Engine::Log::Error("The first-time funnel record {0} could not be read; it counts as missing",
                           path.string());
    }
    // No usable record: only a first play starts the funnel, with a fresh record.
    state.shouldSendEvents = isFirstPlay;
    if (isFirstPlay) {
        state.progress = Progress{};
        // Written at once so that the next launch finds a record and continues the funnel even if
        // isFirstPlay is false by then. Save dereferences the record, so it must be set first.
        Save();
    }
}

bool FtueEvents::HasSentCompletedIntroEvent() {
    return State().progress.has_value() && State().progress->completedIntro;
}

bool FtueEvents::Record(bool Progress::*flag) {
    FunnelState& state = State();
    if (!state.shouldSendEvents || !state.progress) return false;
    // The flag is set before the caller raises its event, so a listener that sends the same step
    // again gets false here and no second event follows.
    if ((*state.progress).*flag) return false;
    (*state.progress).*flag = true;
    Save();
    return true;
}

void FtueEvents::Save() {
    // A failed write is logged and the step still counts for this process, so
    // that the caller (the end of the launch, a run's start) carries on.
    if (!Engine::Storage::WriteFileAtomically(SavePath(), Serialize(*State().progress)))
        Engine::Log::Error("The first-time funnel record could not be saved");
}

void FtueEvents::SendFinishedLoadingEvent() {
    if (Record(&Progress::finishedLoading)) FinishedLoading.Raise();
}
void FtueEvents::SendCompletedTosPopupEvent() {
    if (Record(&Progress::completedTosPopup)) CompletedTosPopup.Raise();
}
void FtueEvents::SendCompletedIntroEvent() {
    if (Record(&Progress::completedIntro)) CompletedIntro.Raise();
}
void FtueEvents::SendStartedTutorialLevelsEvent() {
    if (Record(&Progress::startedTutorialLevels)) StartedTutorialLevels.Raise();
}
void FtueEvents::SendStartedFirstChapterEvent() {
    if (Record(&Progress::startedFirstChapter)) StartedFirstChapter.Raise();
}
void FtueEvents::SendEndedFirstAttemptEvent(ChapterState chapterState) {
    if (Record(&Progress::endedFirstAttempt)) EndedFirstAttempt.Raise(chapterState);
}
void FtueEvents::SendEnteredMainMenuEvent() {
    if (Record(&Progress::enteredMainMenu)) EnteredMainMenu.Raise();
}

Engine::EventGroup& FtueEvents::Events() {
    // The header's static events call this in their initialisers; a local static is ready for them
    // whatever the order of initialisation.
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("FtueEvents", &FtueEvents::ResetForTests), true);
    return events;
}

void FtueEvents::ResetForTests() {
    // The file on disk stays, so a later LoadProgress reads it again.
    State() = FunnelState{};
    Events().ClearAll();
}

}  // namespace Quor::Analytics
