/*
 * Drives the static FtueEvents funnel through whole launches: load the progress record, send
 * steps, then compare the callbacks raised, the answers of the queries and the exact JSON text on
 * disk. That state outlives a single test, so the fixture resets the runtime before and after each
 * one. Within a test, ResetForTests acts as a new launch: memory is cleared while the record file
 * stays. Steps sent before LoadProgress are dropped, and whether loading turns the funnel on
 * depends on its first-play flag and on a readable record in the data folder.
 */
#include "services/analytics/ftue_events.h"

#include "engine/log/capture_sink.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "scratch_path.h"

namespace Quor::Analytics {
namespace {

using Engine::Log::Level;

// Compared byte for byte with the saved file, so key order and the absence of spaces count. A new
// or renamed step has to be changed here and in the complete records that other tests spell out.
constexpr const char* kFreshRecord =
    "{\"finishedLoading\":false,\"completedTosPopup\":false,\"completedIntro\":false,"
    "\"startedTutorialLevels\":false,\"startedFirstChapter\":false,\"endedFirstAttempt\":false,"
    "\"enteredMainMenu\":false}";

class FtueEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so two tests do not share a record.
        folder = std::filesystem::path(QuorTest::ScratchPath(
                     "ftue_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        // Removes what an interrupted earlier run may have left; an old record would otherwise
        // decide the outcome of LoadProgress.
        std::filesystem::remove_all(folder);
        Engine::Storage::SetDataFolder(folder);
        Engine::Runtime::Get().Reset();
    }
    void TearDown() override {
        Engine::Runtime::Get().Reset();
        // The write fault is global. Clearing it here as well keeps it from reaching the next test
        // if a test ends before its own clearing line.
        Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
        Engine::Storage::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path File() const { return folder / FtueEvents::FileName; }
    void WriteFile(const std::string& text) const {
        // SetUp has deleted the folder, and an output stream does not create missing directories.
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before LoadProgress can look at it. Binary mode keeps the bytes as given.
        std::ofstream(File(), std::ios::binary) << text;
    }
    // A missing file yields an empty string, the same as an empty file. A test that cares about
    // absence has to ask the file system, as AnExistingPlayerOnANewInstallationNeverRecordsAStep
    // does.
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts every funnel event raised.
    void Listen() {
        // Each handler appends its event's name to one shared list, so a comparison with that list
        // checks order and repeats as well as presence.
        listening.push_back(FtueEvents::FinishedLoading.Subscribe([this] { raised.push_back("FinishedLoading"); }));
        listening.push_back(FtueEvents::CompletedTosPopup.Subscribe([this] { raised.push_back("CompletedTosPopup"); }));
        listening.push_back(FtueEvents::CompletedIntro.Subscribe([this] { raised.push_back("CompletedIntro"); }));
        listening.push_back(
            FtueEvents::StartedTutorialLevels.Subscribe([this] { raised.push_back("StartedTutorialLevels"); }));
        listening.push_back(
            FtueEvents::StartedFirstChapter.Subscribe([this] { raised.push_back("StartedFirstChapter"); }));
        // The one event with an argument; its numeric value joins the name, so Won is listed as
        // "EndedFirstAttempt:1" and Lost as "EndedFirstAttempt:2".
        listening.push_back(FtueEvents::EndedFirstAttempt.Subscribe([this](FtueEvents::ChapterState state) {
            raised.push_back("EndedFirstAttempt:" + std::to_string(static_cast<int>(state)));
        }));
        listening.push_back(FtueEvents::EnteredMainMenu.Subscribe([this] { raised.push_back("EnteredMainMenu"); }));
    }
    static void SendEverything() {
        FtueEvents::SendFinishedLoadingEvent();
        FtueEvents::SendCompletedTosPopupEvent();
        FtueEvents::SendCompletedIntroEvent();
        FtueEvents::SendStartedTutorialLevelsEvent();
        FtueEvents::SendStartedFirstChapterEvent();
        FtueEvents::SendEndedFirstAttemptEvent(FtueEvents::ChapterState::Won);
        FtueEvents::SendEnteredMainMenuEvent();
    }

    std::filesystem::path folder;
    std::vector<std::string> raised;
    // Declared last and therefore destroyed first: the handlers capture the fixture and push into
    // raised, which must still exist while they can run.
    std::vector<Engine::Subscription> listening;  // Listen's handlers, ended with the test
};

TEST_F(FtueEventsTest, ANewPlayerGetsAFreshRecordAndEachStepOnce) {
    Listen();
    // A listener is already attached, so the empty list shows that the step was dropped. It is not
    // remembered either: FinishedLoading is still raised by the first SendEverything below.
    FtueEvents::SendFinishedLoadingEvent();
    EXPECT_TRUE(raised.empty()) << "off until the record is loaded";

    FtueEvents::LoadProgress(true);
    EXPECT_TRUE(FtueEvents::ShouldSendEvents());
    // Loading itself writes the record, before a step has been sent.
    EXPECT_EQ(ReadFile(), kFreshRecord);
    EXPECT_FALSE(FtueEvents::HasSentCompletedIntroEvent());

    SendEverything();
    // The second pass finds each step marked, so fourteen sends leave seven entries.
    SendEverything();
    EXPECT_EQ(raised, (std::vector<std::string>{"FinishedLoading", "CompletedTosPopup", "CompletedIntro",
                                                "StartedTutorialLevels", "StartedFirstChapter",
                                                "EndedFirstAttempt:1", "EnteredMainMenu"}));
    EXPECT_TRUE(FtueEvents::HasSentCompletedIntroEvent());
    EXPECT_EQ(ReadFile(),
              "{\"finishedLoading\":true,\"completedTosPopup\":true,\"completedIntro\":true,"
              "\"startedTutorialLevels\":true,\"startedFirstChapter\":true,\"endedFirstAttempt\":true,"
              "\"enteredMainMenu\":true}");
}

TEST_F(FtueEventsTest, TheNextLaunchOfAPlayerWhoQuitInTheTutorialKnowsTheIntroIsDone) {
    FtueEvents::LoadProgress(true);
    FtueEvents::SendFinishedLoadingEvent();
    FtueEvents::SendCompletedIntroEvent();

    // Forgets the first launch in memory but keeps its file with two steps set. Listening starts
    // after this, so the first launch's events are not in the list.
    FtueEvents::ResetForTests();
    Listen();
    // The tutorial progress is still unset: the record decides.
    FtueEvents::LoadProgress(true);
    EXPECT_TRUE(FtueEvents::HasSentCompletedIntroEvent());
    FtueEvents::SendFinishedLoadingEvent();
    FtueEvents::SendCompletedIntroEvent();
    // The one step of these three that the record does not hold, hence the single entry expected.
    FtueEvents::SendStartedTutorialLevelsEvent();
    EXPECT_EQ(raised, (std::vector<std::string>{"StartedTutorialLevels"}));
}

TEST_F(FtueEventsTest, AnExistingPlayerOnANewInstallationNeverRecordsAStep) {
    Listen();
    // Without a first play and without a record the funnel stays off, and loading does not create
    // a file that would turn it on at the next launch.
    FtueEvents::LoadProgress(false);
    SendEverything();
    EXPECT_FALSE(FtueEvents::ShouldSendEvents());
    EXPECT_FALSE(FtueEvents::HasSentCompletedIntroEvent());
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FtueEventsTest, AnExistingRecordKeepsTheFunnelOnWhateverTheTutorialSays) {
    // Two of the seven keys are given. The missing ones count as false, and the next save writes
    // out all seven in the usual order.
    WriteFile("{\"finishedLoading\":true,\"completedIntro\":true}");
    Listen();
    FtueEvents::LoadProgress(false);
    EXPECT_TRUE(FtueEvents::HasSentCompletedIntroEvent());
    FtueEvents::SendFinishedLoadingEvent();
    FtueEvents::SendEndedFirstAttemptEvent(FtueEvents::ChapterState::Lost);
    EXPECT_EQ(raised, (std::vector<std::string>{"EndedFirstAttempt:2"}));
    EXPECT_EQ(ReadFile(),
              "{\"finishedLoading\":true,\"completedTosPopup\":false,\"completedIntro\":true,"
              "\"startedTutorialLevels\":false,\"startedFirstChapter\":false,\"endedFirstAttempt\":true,"
              "\"enteredMainMenu\":false}");
}

TEST_F(FtueEventsTest, ARecordThatCannotBeReadCountsAsMissing) {
    // The texts fail in different ways, among them an object cut short, an array in place of an
    // object, and a number where a boolean is expected.
    for (const char* text : {"", "null", "{\"completedIntro\":", "[true]", "{\"completedIntro\":1}"}) {
        SCOPED_TRACE(text);
        Engine::Log::CaptureSink sink;
        // An existing player: the broken file is left alone and the funnel stays off.
        FtueEvents::ResetForTests();
        WriteFile(text);
        FtueEvents::LoadProgress(false);
        EXPECT_FALSE(FtueEvents::ShouldSendEvents());
        EXPECT_FALSE(FtueEvents::HasSentCompletedIntroEvent());
        EXPECT_EQ(ReadFile(), text);
        EXPECT_TRUE(sink.Contains(Level::Error, "could not be read"));

        // A first play: a fresh record replaces it.
        FtueEvents::ResetForTests();
        // The broken text from the first half is still on disk here, so this load has to overwrite
        // it. It also leaves the funnel on, which is why each pass begins with a reset.
        FtueEvents::LoadProgress(true);
        EXPECT_TRUE(FtueEvents::ShouldSendEvents());
        EXPECT_EQ(ReadFile(), kFreshRecord);
    }
}

TEST_F(FtueEventsTest, AStepThatCannotBeSavedStillCountsForThisRun) {
    FtueEvents::LoadProgress(true);
    Listen();
    Engine::Log::CaptureSink sink;
    // Set after LoadProgress, so the fresh record is saved normally and just the save of the step
    // fails, at the rename.
    Engine::Storage::Testing::FailAtomicWritesAt(Engine::Storage::AtomicWriteStep::Rename);
    FtueEvents::SendCompletedIntroEvent();
    Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
    EXPECT_EQ(raised, (std::vector<std::string>{"CompletedIntro"}));
    EXPECT_TRUE(FtueEvents::HasSentCompletedIntroEvent());
    EXPECT_TRUE(sink.Contains(Level::Error, "could not be saved"));
    // Memory and disk now differ: the query reports the intro as sent while the file still says
    // false.
    EXPECT_EQ(ReadFile(), kFreshRecord) << "the old file is left whole";
}

}  // namespace
}  // namespace Quor::Analytics
