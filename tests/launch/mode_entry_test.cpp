// Mode entry: which states may enter which mode, the chapter start's weapon
// and gear lists, the start's answers (2300 abandon-and-retry, capped; 2320
// back to the menu; others to the default popup), the level scene's load,
// the resume prompt and the abandonment of open runs.

#include "launch/core_fixture.h"
#include "server/data/server_fixture.h"
#include "recording_queue.h"

#include "engine/object/world.h"
#include "launch/mode_entry.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/registries/entity_list_assets.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/global_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LaunchTesting {
namespace {

using Quor::GameState;
using Quor::ModeEntry;
using Quor::ModeType;
using Quor::GameApi::ResponseCode;
using Quor::GameApi::Methods::ChapterModeApi;
using Level = Engine::Log::Level;

constexpr const char* kStart = "game/chapters/start";
constexpr const char* kEnd = "game/chapters/end";
// The progress state an end request carries when the run is given up rather than finished.
constexpr int kAbandoned = 3;

class Owner : public Engine::Component {};

// Runs a real ModeEntry against fakes. Requests land in the recording queue, where a test answers
// them by hand, and the hooks and level callbacks write to the vectors and counters below. The
// changeGameState hook also updates state, so ModeEntry reads back the state it asked for.
class ModeEntryTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        owner = &Engine::GameObject::Create("Owner").AddComponent<Owner>();
        auto asset = std::make_shared<Quor::Registries::ChapterAsset>();
        asset->chapterName = "chapter_earth_name";
        // Ids 1 and 2 sit at indexes 0 and 1, so chapters[1] is chapter 2. Both share one asset
        // and therefore one name.
        for (int id : {1, 2}) {
            auto chapter = std::make_shared<Quor::Registries::Chapter>();
            chapter->id = id;
            chapter->asset = asset;
            chapters.push_back(chapter);
        }
        entry = std::make_unique<ModeEntry>(*owner, Hooks(), LevelFakes());
        entry->Init(&queue);
    }
    void TearDown() override {
        // The entry refers to the owner component and to this fixture's hooks, so it goes before
        // the base fixture is taken down.
        entry.reset();
        CoreFixture::TearDown();
    }

    ModeEntry::Hooks Hooks() {
        // The chapters hook spells out its reference return type; a deduced one would return a
        // copy, and the caller's reference would dangle.
        return {.currentState = [this] { return state; },
                // The fade is instant here: the change lands and its callback runs at once.
                .changeGameState = [this](GameState requested, ModeEntry::Callback done) {
                    // The change is recorded and applied before done runs, because done may itself
                    // ask for another state. A start that fails at once thus records InLevel and
                    // then InMenu, in that order.
                    changes.push_back(requested);
                    state = requested;
                    if (done) done();
                },
                .inventory = [this] { return inventory; },
                .chapters = [this]() -> const std::vector<ModeEntry::ChapterPtr>& { return chapters; },
                .isFirstPlay = [this] { return firstPlay; },
                .chapterModeSceneIndex = [] { return 2; }};
    }
    // Stands in for the level scene. Started and resumed runs are kept as pairs of chapter id and
    // attempt id, and gameplayReady follows sceneReady, so a test can hold back the scene's
    // readiness.
    ModeEntry::LevelSide LevelFakes() {
        return {.loadScene = [this](int index) { loadedScenes.push_back(index); },
                .gameplayReady = [this] { return sceneReady; },
                .initChapters = [this] { ++initCount; },
                .startChapter = [this](ModeEntry::ChapterPtr chapter,
                                       ModeEntry::ChapterRun run) { started.push_back({chapter->id, run.AttemptId}); },
                .resumeChapter = [this](ModeEntry::ChapterPtr chapter,
                                        ModeEntry::ChapterRun run) { resumed.push_back({chapter->id, run.AttemptId}); },
                .clearWeaponStats = [this] { ++weaponStatsCleared; },
                .sendAbandonedAttemptEnd = [this](const ModeEntry::ChapterRun& run) { attemptEnds.push_back(run.AttemptId); }};
    }
    // The default chapter id 2 matches chapters[1], the chapter the resume tests pass along with
    // the run.
    ModeEntry::ChapterRun Run(std::int64_t attempt, int chapterId = 2) {
        ModeEntry::ChapterRun run;
        run.AttemptId = attempt;
        run.ChapterId = chapterId;
        return run;
    }
    // Answers the last request as a successful chapter start whose run has the given attempt id
    // and, by default, chapter id 2.
    void ReplyStarted(std::int64_t attempt) {
        queue.SucceedLast<ChapterModeApi::StartChapterResponse>(
            [&](ChapterModeApi::StartChapterResponse& reply) { reply.attempt = Run(attempt); });
    }
    // Looks the popup up afresh on each call and gives null while none exists.
    Quor::UI::GlobalPopup* Popup() const { return Engine::FindObjectOfType<Quor::UI::GlobalPopup>(); }

    Owner* owner = nullptr;
    RecordingQueue queue;
    std::unique_ptr<ModeEntry> entry;
    std::vector<ModeEntry::ChapterPtr> chapters;
    // Null unless a test supplies one, so the plain ModeEntryTest cases start chapters without an
    // inventory.
    Quor::Inventory* inventory = nullptr;
    GameState state = GameState::InMenu;
    bool firstPlay = false;
    bool sceneReady = true;
    std::vector<GameState> changes;
    std::vector<int> loadedScenes;
    int initCount = 0;
    std::vector<std::pair<int, std::int64_t>> started;
    std::vector<std::pair<int, std::int64_t>> resumed;
    int weaponStatsCleared = 0;
    std::vector<std::int64_t> attemptEnds;
};

TEST_F(ModeEntryTest, OnlyTheMenuAndTheLaunchEnterAModeAndOnlyChaptersAreSupported) {
    struct Case {
        const char* name;
        GameState from;
        ModeType mode;
        bool enters;
        // Part of the expected log message, or null for a row that enters the mode and expects no
        // message.
        const char* log;
    };
    for (const Case& c : {Case{"menu", GameState::InMenu, ModeType::Chapters, true, nullptr},
                          Case{"launching", GameState::Launching, ModeType::Chapters, true, nullptr},
                          Case{"in a level", GameState::InLevel, ModeType::Chapters, false, "Modes may only be entered"},
                          Case{"undefined", GameState::Undefined, ModeType::Chapters, false, "Modes may only be entered"},
                          Case{"testbed", GameState::InMenu, ModeType::Testbed, false, "Unsupported mode: Testbed"},
                          Case{"none", GameState::InMenu, ModeType::None, false, "Unsupported mode: None"},
                          Case{"gauntlet", GameState::InMenu, ModeType::Gauntlet, false, "Unsupported mode: Gauntlet"}}) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, since a row that enters leaves the state at InLevel and would
        // make the next one fail for the wrong reason.
        state = c.from;
        changes.clear();
        queue.sent.clear();
        entry->EnterMode(c.mode);
        EXPECT_EQ(changes, c.enters ? std::vector<GameState>{GameState::InLevel} : std::vector<GameState>{});
        // Entering spends nothing: the start request is all that follows the fade.
        EXPECT_EQ(queue.Addresses(), c.enters ? std::vector<std::string>{kStart} : std::vector<std::string>{});
        if (c.log) {
            // The level tells the two refusals apart: an unsupported mode asked for from the menu
            // is an error, a wrong starting state just a warning.
            EXPECT_TRUE(Logged(c.from == GameState::InMenu ? Level::Error : Level::Warning, c.log));
        }
    }
}

TEST_F(ModeEntryTest, TheSelectedChapterChangesOnlyInTheMenu) {
    for (GameState outside : {GameState::Launching, GameState::InLevel}) {
        state = outside;
        entry->SetSelectedChapter(chapters[1]);
        // A refused selection leaves the earlier value in place, here still none.
        EXPECT_EQ(entry->SelectedChapter(), nullptr);
    }
    EXPECT_TRUE(Logged(Level::Warning, "A new chapter may only be selected while in the main menu."));
    state = GameState::InMenu;
    entry->SetSelectedChapter(chapters[1]);
    EXPECT_EQ(entry->SelectedChapter(), chapters[1]);
    entry->StartChapterMode();
    // GetValue gives a pointer that may be null, so a missing key compares as 0 and fails the
    // check instead of crashing the test.
    EXPECT_EQ(queue.Body(0).GetValue<std::int32_t>("chapter_id") ? *queue.Body(0).GetValue<std::int32_t>("chapter_id") : 0,
              2);
}

TEST_F(ModeEntryTest, AStartedRunLoadsTheLevelSceneAndStartsThereOnceItsControllerExists) {
    entry->SetSelectedChapter(chapters[0]);
    // Holds the scene back, so the reply can ask for the load while the run itself has to wait.
    sceneReady = false;
    entry->EnterMode(ModeType::Chapters);
    ReplyStarted(77);
    // The load is requested within the reply, before any frame runs; 2 is the index the
    // chapterModeSceneIndex hook returns.
    EXPECT_EQ(loadedScenes, std::vector<int>{2});
    Frames(3);
    EXPECT_EQ(initCount, 0);
    EXPECT_TRUE(started.empty());
    sceneReady = true;
    Frames(2);
    EXPECT_EQ(initCount, 1);
    // Attempt 77 comes from the reply, but chapter 1 from the selection: the reply's run names
    // chapter 2.
    EXPECT_EQ(started, (std::vector<std::pair<int, std::int64_t>>{{1, 77}}));
    // The wait must end with the start; if it went on checking, these frames would start the run
    // again.
    Frames(5);
    EXPECT_EQ(started.size(), 1u);
}

// Plays the server that keeps reporting an open run. Each StateError should bring an end request,
// and each answered end a new start, until the cap is reached.
TEST_F(ModeEntryTest, AnOpenRunIsAbandonedAndTheStartRepeatedAtMostThreeTimes) {
    entry->SetSelectedChapter(chapters[0]);
    entry->StartChapterMode();
    for (int pair = 0; pair < ModeEntry::MaxAbandonRetries; ++pair) {
        queue.FailLast(ResponseCode::StateError);
        // Counts the first start and all pairs so far. In round 0 the failed start is request 1
        // and the end request 2; the repeated start is 3, so round 1 finds 4.
        ASSERT_EQ(queue.sent.size(), 2u * pair + 2);
        EXPECT_EQ(queue.Addresses().back(), kEnd);
        EXPECT_EQ(queue.ProgressState(queue.sent.size() - 1), kAbandoned);
        queue.SucceedLast<ChapterModeApi::EndChapterResponse>();
        EXPECT_EQ(queue.Addresses().back(), kStart);
    }
    // Failures that led to a retry were handled here, so none may have reached the default popup.
    EXPECT_EQ(queue.defaultFailures, 0);
    queue.FailLast(ResponseCode::StateError);  // a fourth 2300: the default popup, no more pairs
    // One start plus three pairs of end and start make 7 requests, and the fourth failure adds
    // none.
    EXPECT_EQ(queue.sent.size(), 2u * ModeEntry::MaxAbandonRetries + 1);
    EXPECT_EQ(queue.defaultFailures, 1);
    EXPECT_TRUE(Logged(Level::Error, "still finds an open run after 3 abandons"));

    // The cap counts per start: a new start may abandon three times again.
    entry->StartChapterMode();
    queue.FailLast(ResponseCode::StateError);
    EXPECT_EQ(queue.Addresses().back(), kEnd);
}

TEST_F(ModeEntryTest, ALockedChapterReturnsToTheMenuAndOtherFailuresOnlyReachTheDefaultPopup) {
    struct Case {
        const char* name;
        ResponseCode code;
        // The whole expected list of changes: each row enters the level first, and the locked
        // chapter alone goes back to the menu.
        std::vector<GameState> changes;
    };
    for (const Case& c : {Case{"locked", ResponseCode::InsufficientProgress, {GameState::InLevel, GameState::InMenu}},
                          Case{"not owned", ResponseCode::ResourceNotOwned, {GameState::InLevel}},
                          Case{"server error", ResponseCode::ServerError, {GameState::InLevel}}}) {
        SCOPED_TRACE(c.name);
        state = GameState::InMenu;
        changes.clear();
        queue.sent.clear();
        queue.defaultFailures = 0;
        entry->EnterMode(ModeType::Chapters);
        queue.FailLast(c.code);
        EXPECT_EQ(changes, c.changes);
        // The locked chapter counts too: going back to the menu does not replace the default
        // popup.
        EXPECT_EQ(queue.defaultFailures, 1);
        EXPECT_EQ(queue.Addresses(), std::vector<std::string>{kStart});
        // Never cleared between rows, so it shows that no failure so far has loaded the scene.
        EXPECT_TRUE(loadedScenes.empty());
    }
}

TEST_F(ModeEntryTest, WithoutAQueueTheStartReturnsToTheMenuInsteadOfWaitingInTheDark) {
    entry->Init(nullptr);
    entry->EnterMode(ModeType::Chapters);
    // The level is entered before the missing queue is noticed, so the way back shows up as a
    // second change.
    EXPECT_EQ(changes, (std::vector<GameState>{GameState::InLevel, GameState::InMenu}));
    EXPECT_TRUE(Logged(Level::Error, "No request handler"));
}

// Adds a real inventory, built from the small test catalogue, so that the weapon and gear lists
// come from equipped items.
class StartListsTest : public ModeEntryTest {
protected:
    void SetUp() override {
        ModeEntryTest::SetUp();
        gameData = QuorTest::ParseSmallCatalogue();
        ASSERT_NE(gameData, nullptr);
        services = std::make_unique<QuorTest::Services>(gameData);
        owned = services->MakeInventory();
        // The hook hands out this raw pointer, so it must be set again whenever owned is replaced.
        inventory = owned.get();
    }
    // Equips per slot id: (slot, uid) records as the server sends them.
    void Hold(std::vector<Quor::GameApi::DataObjects::Inventories::InventorySlotModel> slots) {
        using namespace Quor::GameApi::DataObjects;
        // Builds a full player record with fixed uids: weapons 11 and 12, equipment 21 to 23,
        // launcher 41 and ultimate 51. The three pieces of equipment are copies of item 100, so
        // the slot given in the record, not the item, decides where each one counts.
        Inventories::InventoryModel record;
        record.weapons = {QuorTest::Gear<WeaponResourceModel>(4, 11, 1, 1), QuorTest::Gear<WeaponResourceModel>(5, 12, 1, 1)};
        record.equipment = {QuorTest::Gear<EquipmentResourceModel>(100, 21, 1, 1),
                            QuorTest::Gear<EquipmentResourceModel>(100, 22, 1, 1),
                            QuorTest::Gear<EquipmentResourceModel>(100, 23, 1, 1)};
        record.launchers = {QuorTest::Gear<LauncherResourceModel>(40, 41, 1, 1)};
        record.ultimates = {QuorTest::Gear<UltimateResourceModel>(50, 51, 1, 1)};
        record.slots = std::move(slots);
        owned->PopulateUserData(record);
    }

    // Members are destroyed in reverse order: the inventory goes first, then the services that
    // made it, then the game data.
    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Quor::Inventory> owned;
};

TEST_F(StartListsTest, WeaponsArePrimaryThenSecondaryHeroWeaponsOnlyAndGearFollowsTheSlotOrder) {
    using Ids = std::vector<std::int64_t>;
    struct Case {
        const char* name;
        std::vector<Quor::GameApi::DataObjects::Inventories::InventorySlotModel> slots;
        Ids weapons, gear;
    };
    // Slot ids: 1 primary, 2 secondary, 3 boots, 4 gloves, 5 helmet, 6 torso, 7 launcher, 8 ultimate.
    const std::vector<Case> cases{
        {"primary only", {{1, 11}}, {11}, {}},
        {"both weapons, secondary equipped first", {{2, 12}, {1, 11}}, {11, 12}, {}},
        {"a helmet in the secondary slot is left out", {{1, 11}, {2, 21}}, {11}, {}},
        {"gear in the fixed order whatever the equip order",
         {{1, 11}, {8, 51}, {3, 23}, {7, 41}, {5, 21}, {4, 22}},
         {11},
         {21, 22, 41, 23, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh inventory for each row, so nothing equipped by the row before can slip into the
        // lists.
        owned = services->MakeInventory();
        inventory = owned.get();
        Hold(c.slots);
        EXPECT_EQ(ModeEntry::StartWeapons(*owned), c.weapons);
        // For the last row the order is helmet 21, gloves 22, launcher 41, boots 23, ultimate 51,
        // although the ultimate was listed before all of them.
        EXPECT_EQ(ModeEntry::StartGear(*owned), c.gear);
    }
    // The start carries the lists under their keys.
    entry->StartChapterMode();
    const auto* weapons = queue.Body(0).GetValue<std::vector<std::int64_t>>("weapons");
    const auto* gear = queue.Body(0).GetValue<std::vector<std::int64_t>>("gear");
    // Both pointers are null when a key is missing, so this has to stop the test before they are
    // read.
    ASSERT_TRUE(weapons && gear);
    EXPECT_EQ(*weapons, Ids{11});
    EXPECT_EQ(*gear, (Ids{21, 22, 41, 23, 51}));
}

// On a first play the player is not asked: the open run is ended without a popup, but still not
// before the menu is reached.
TEST_F(ModeEntryTest, AFirstPlayEndsAnOpenRunSilentlyOnceInTheMenu) {
    firstPlay = true;
    state = GameState::Launching;
    entry->PromptToResumeChapter(chapters[1], Run(5));
    Frames(3);
    EXPECT_TRUE(queue.sent.empty());  // waits for the menu
    state = GameState::InMenu;
    Frames(2);
    EXPECT_EQ(queue.Addresses(), std::vector<std::string>{kEnd});
    EXPECT_EQ(queue.ProgressState(0), kAbandoned);
    EXPECT_EQ(Popup(), nullptr);
    queue.SucceedLast<ChapterModeApi::EndChapterResponse>();
    // The end's reply is the last step; it must not lead into a mode or change the state.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ModeEntryTest, TheResumePromptOffersDiscardThenResume) {
    state = GameState::Launching;
    // Asked for during the launch, so the prompt has to be held until the state is InMenu.
    entry->PromptToResumeChapter(chapters[1], Run(5));
    Frames(2);
    EXPECT_EQ(Popup(), nullptr);
    state = GameState::InMenu;
    Frames(2);
    Quor::UI::GlobalPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Header(), "Resume Chapter?");
    // The body names the chapter by its localized name, looked up from the asset's
    // chapter_earth_name key.
    EXPECT_NE(popup->Body().find("Earth"), std::string::npos);
    // Without a close button the player has to choose, so the open run is either discarded or
    // resumed.
    EXPECT_FALSE(popup->ShowsCloseButton());
    ASSERT_EQ(popup->Buttons().size(), 2u);
    EXPECT_EQ(popup->Buttons()[0].text, Quor::Localization::Localizer::GetLocalizedString("ui_popup_discard"));
    EXPECT_EQ(popup->Buttons()[0].color, Quor::UI::ButtonColor::Red);
    EXPECT_EQ(popup->Buttons()[1].text, Quor::Localization::Localizer::GetLocalizedString("ui_popup_resume"));
    EXPECT_EQ(popup->Buttons()[1].color, Quor::UI::ButtonColor::Green);
    // Showing the prompt sends nothing by itself; the run stays open until a button is pressed.
    EXPECT_TRUE(queue.sent.empty());
}

TEST_F(ModeEntryTest, DiscardingClearsTheWeaponStatisticsAndAbandonsTheRunOnce) {
    // The state is InMenu by default here, so the prompt appears without a change of state.
    entry->PromptToResumeChapter(chapters[1], Run(5));
    Frames(2);
    Quor::UI::GlobalPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->PressButton(0);
    popup->PressButton(0);  // the popup has closed: a second press does nothing
    // Resume after a discard must do nothing either, or the run just given up would be entered.
    popup->PressButton(1);
    EXPECT_EQ(weaponStatsCleared, 1);
    EXPECT_EQ(queue.Addresses(), std::vector<std::string>{kEnd});
    EXPECT_EQ(queue.ProgressState(0), kAbandoned);
    // Nothing waits for the answer to this end request, unlike the end that comes before a
    // repeated start.
    EXPECT_FALSE(queue.sent[0]->HasCallback());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(resumed.empty());
}

TEST_F(ModeEntryTest, ResumingEntersTheLevelAndResumesTheSavedRunInTheLoadedScene) {
    entry->PromptToResumeChapter(chapters[1], Run(5));
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    Popup()->PressButton(1);
    EXPECT_EQ(changes, std::vector<GameState>{GameState::InLevel});
    // The scene load follows the button press directly, while the run resumes in a later frame,
    // once gameplayReady holds.
    EXPECT_EQ(loadedScenes, std::vector<int>{2});
    Frames(2);
    EXPECT_EQ(initCount, 1);
    // Chapter 2 with attempt 5: the saved run goes to resumeChapter and not to startChapter.
    EXPECT_EQ(resumed, (std::vector<std::pair<int, std::int64_t>>{{2, 5}}));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(queue.sent.empty());  // the open run goes on: no start, no end
}

// The run's ability offering reads the selected chapter: a resume selects the
// run's own chapter, whether the launch selected none or another one.
TEST_F(ModeEntryTest, ResumingSelectsTheResumedRunsChapter) {
    for (const bool selectedBefore : {false, true}) {
        SCOPED_TRACE(selectedBefore ? "another chapter selected" : "none selected");
        // The resume of the first pass left the state at InLevel, where neither the selection nor
        // the prompt would work.
        state = GameState::InMenu;
        ModeEntry::ChapterPtr selectedAtResume;
        ModeEntry::LevelSide level = LevelFakes();
        // Notes the selection at the moment the level side is called, because choosing the chapter
        // afterwards would be too late for the run. The lambda reads entry when it is called, so
        // it sees the one created below.
        level.resumeChapter = [&](ModeEntry::ChapterPtr, ModeEntry::ChapterRun) {
            selectedAtResume = entry->SelectedChapter();
        };
        // A new entry for each pass starts with no chapter selected, so the first pass really
        // covers that case.
        entry = std::make_unique<ModeEntry>(*owner, Hooks(), std::move(level));
        entry->Init(&queue);
        if (selectedBefore) entry->SetSelectedChapter(chapters[0]);
        entry->PromptToResumeChapter(chapters[1], Run(5));
        Frames(2);
        ASSERT_NE(Popup(), nullptr);
        Popup()->PressButton(1);
        Frames(2);
        EXPECT_EQ(selectedAtResume, chapters[1]);
        // The resumed chapter also stays selected after the call, replacing chapter 1 in the
        // second pass.
        EXPECT_EQ(entry->SelectedChapter(), chapters[1]);
    }
}

TEST_F(ModeEntryTest, AbandoningFromCodeWaitsForTheMenuThenEndsTheRunAndReportsIt) {
    state = GameState::InLevel;
    // Nothing may be sent or reported from inside the level; both the end request and the report
    // wait for the menu.
    entry->AbandonChapterInProgress(Run(9));
    Frames(3);
    EXPECT_TRUE(queue.sent.empty());
    EXPECT_TRUE(attemptEnds.empty());
    state = GameState::InMenu;
    Frames(2);
    EXPECT_EQ(queue.Addresses(), std::vector<std::string>{kEnd});
    EXPECT_EQ(queue.ProgressState(0), kAbandoned);
    // The attempt end is reported without waiting for a reply, as the queued end request is never
    // answered here.
    EXPECT_EQ(attemptEnds, std::vector<std::int64_t>{9});
    // More frames in the menu must not end the run again: the routine finishes after one pass.
    Frames(3);
    EXPECT_EQ(queue.sent.size(), 1u);
}

TEST_F(ModeEntryTest, ARoutineWaitingForTheMenuStopsWithItsOwner) {
    state = GameState::Launching;
    entry->PromptToResumeChapter(chapters[1], Run(5));
    // The waiting routine belongs to the owner, so destroying the owner's object must stop it. The
    // state becomes InMenu afterwards, which would otherwise bring up the popup.
    Engine::Destroy(owner->GetGameObject());
    Frames(1);
    state = GameState::InMenu;
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(queue.sent.empty());
}

}  // namespace
}  // namespace LaunchTesting
