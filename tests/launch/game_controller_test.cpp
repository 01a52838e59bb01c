/*
 * Exercises the game's top-level state machine together with launch, relaunch, resume and
 * performance mode. A recorder subscribed to the two static state events writes into one list,
 * shared with callbacks, popups and gameplay, so a test can compare the exact order of what
 * happened. Tests use either a bare controller, which has no request queue, or one connected to a
 * local server in this process, which a real launch needs. Time advances just when frames are run,
 * so a change that waits for a fade stays pending until the test pumps frames.
 */
#include "core_fixture.h"

#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "engine/content/content.h"
#include "engine/content/decode_context.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/json/json.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "launch/build_config.h"
#include "launch/build_variant.h"
#include "launch/startup_options.h"
#include "server/attributes/brakk_attributes.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quor {
namespace {

using Engine::Log::Level;
using GameState = GameController::GameState;

// Makes the completion step callable from a test, so it can be run without the change request that
// normally comes before it.
class TestableGameController : public GameController {
public:
    using GameController::CompleteGameStateChange;
};

// A popup that records its closing in a shared log.
class RecordingPopup : public Engine::Component, public UI::IPopup {
public:
    // Not owned. It points at the fixture's list, and while it is null closing leaves no entry.
    std::vector<std::string>* record = nullptr;
    // Logs before handing over to the UI controller, so the entry marks the moment closing was
    // asked for, ahead of whatever the removal sets off.
    void Close() override {
        if (record) record->push_back("popup closed");
        UI::UiController::Instance()->ClosePopup(*this);
    }
    void Destroy() override { Engine::Destroy(GetGameObject()); }
    Engine::Component& PopupComponent() override { return *this; }
};

class GameControllerTest : public CoreTesting::CoreFixture {
protected:
    // The base set-up comes first, as it prepares the engine. The handlers capture this fixture
    // and turn each event into a text such as "changing InMenu".
    void SetUp() override {
        CoreFixture::SetUp();
        changing = GameController::GameStateChanging.Subscribe(
            [this](GameState s) { events.push_back("changing " + std::string(GameController::GameStateName(s))); });
        changed = GameController::GameStateChanged.Subscribe(
            [this](GameState s) { events.push_back("changed " + std::string(GameController::GameStateName(s))); });
    }
    void TearDown() override {
        // The handlers write into this fixture's list, so they are detached before the base tears
        // the engine down and nothing raised there reaches them.
        changing.Reset();
        changed.Reset();
        CoreFixture::TearDown();
    }

    // Has no build config beside it, so the controller finds no server info, logs an error and
    // gets no request queue. That is enough for plain state changes.
    TestableGameController& MakeController() {
        return Engine::GameObject::Create("GameController").AddComponent<TestableGameController>();
    }
    // A controller whose launch reaches a local game server.
    TestableGameController& MakeConnectedController() {
        auto variant = std::make_shared<BuildVariant>();
        // Starting the server also switches the data and key folders and marks the first play as
        // done, so it has to happen before the controller is created and reads stored data.
        variant->serverInfo = std::make_shared<GameServerInfo>(StartLocalServer(), "key");
        ApplyStartupOptions({.acceptTerms = true});  // a new player's terms prompt has nobody to answer it
        Engine::GameObject& object = Engine::GameObject::Create("GameController");
        // Added before the controller, which looks for the server info while it is being created.
        // In the other order it would end up without a request queue.
        object.AddComponent<BuildConfig>().SetBuildVariant(variant);
        TestableGameController& controller = object.AddComponent<TestableGameController>();
        // A controller made in code lacks the values authored in the loading scene, so they are
        // applied before any launch starts.
        ApplyLoadingSceneFields(controller);
        return controller;
    }
    UI::UiController& MakeUiRoot() {
        Engine::GameObject* root = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"));
        return *root->GetComponent<UI::UiController>();
    }
    // Takes the text by value and captures it, so the callback can still run frames later, after a
    // fade.
    GameController::Callback Record(std::string text) {
        return [this, text] { events.push_back(text); };
    }
    // Brings a fresh controller to a state through the normal changes.
    void Reach(GameController& controller, GameState state) {
        // Walks the normal path, Launching, InMenu, InLevel, and stops at the requested state, so
        // other targets than these three fail the assertion below.
        controller.ChangeGameState(GameState::Launching);
        if (state == GameState::InMenu || state == GameState::InLevel) controller.ChangeGameState(GameState::InMenu);
        if (state == GameState::InLevel) controller.ChangeGameState(GameState::InLevel);
        // With a UI root the change to InLevel completes after a fade. Thirty frames, half a
        // second at 60 Hz, let it end before the state is checked.
        Frames(30);
        ASSERT_EQ(controller.CurrentGameState(), state);
        // Drops the entries made on the way, so the test sees just what it causes itself.
        events.clear();
    }
    // Runs the relaunched launch to its end: the server steps, the loading
    // screen's 4 s, then the menu.
    void FinishLaunch() {
        GameController* controller = GameController::Instance();
        // Gives up after 3000 frames by default. The result is not used here, so the calling test
        // has to check the state it expects.
        PumpUntil([controller] { return controller->CurrentGameState() != GameState::Launching; });
        // Lets the fade that follows the state change run to its end.
        Frames(30);
    }

    std::vector<std::string> events;
    Engine::Subscription changing;
    Engine::Subscription changed;
};

// The UI root matters because it brings the fade: the same change from menu to level completes at
// once without it and frames later with it.
struct ChangeCase {
    GameState from;
    GameState requested;
    bool withUiRoot;
    bool completesAtOnce;
};

TEST_F(GameControllerTest, AcceptedChangesRaiseChangingThenChangedThenRunTheCallback) {
    const ChangeCase cases[] = {
        {GameState::Undefined, GameState::Launching, true, true},
        {GameState::Launching, GameState::InMenu, true, true},
        {GameState::InMenu, GameState::InLevel, false, true},   // no UI root: no fade to wait for
        {GameState::InMenu, GameState::InLevel, true, false},   // completes after the fade to black
        {GameState::InLevel, GameState::InMenu, true, true},
        {GameState::InLevel, GameState::Launching, true, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(GameController::GameStateName(c.from)) + " -> " +
                     std::string(GameController::GameStateName(c.requested)));
        // The controller is a singleton, and a second one destroys its own object, so each case
        // starts from an empty runtime.
        Engine::Runtime::Get().Reset();
        if (c.withUiRoot) MakeUiRoot();
        GameController& controller = MakeController();
        // A new controller already is in Undefined, so that case needs no walk.
        if (c.from != GameState::Undefined) Reach(controller, c.from);
        events.clear();
        std::string name(GameController::GameStateName(c.requested));
        controller.ChangeGameState(c.requested, Record("callback"));
        if (c.completesAtOnce) {
            EXPECT_EQ(events, (std::vector<std::string>{"changing " + name, "changed " + name, "callback"}));
            EXPECT_FALSE(controller.PendingGameState());
        } else {
            // Between request and completion just the changing event is out. The target is held as
            // pending while the current state still reads as the old one.
            EXPECT_EQ(events, (std::vector<std::string>{"changing " + name}));
            EXPECT_EQ(controller.PendingGameState(), c.requested);
            EXPECT_EQ(controller.CurrentGameState(), c.from);
            Frames(30);
            EXPECT_EQ(events, (std::vector<std::string>{"changing " + name, "changed " + name, "callback"}));
            // The change leaves the screen black. Fading back in is not part of completing it.
            EXPECT_EQ(UI::UiController::Instance()->CurrentTransitionState(), UI::UiController::TransitionState::TransitionedOut);
        }
        EXPECT_EQ(controller.CurrentGameState(), c.requested);
    }
}

TEST_F(GameControllerTest, TheMenuLoadsItsSceneAndFadesBackIn) {
    UI::UiController& ui = MakeUiRoot();
    GameController& controller = MakeController();
    Reach(controller, GameState::InLevel);
    ASSERT_EQ(ui.CurrentTransitionState(), UI::UiController::TransitionState::TransitionedOut);
    // Called from a level with the screen still faded out, so it must load the scene, change the
    // state and bring the picture back.
    controller.EnterMainMenu();
    Frames(30);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(ui.CurrentTransitionState(), UI::UiController::TransitionState::TransitionedIn);
    EXPECT_EQ(GameController::Instance(), &controller);  // kept across the scene load
}

TEST_F(GameControllerTest, RefusedChangesOnlyWarn) {
    MakeUiRoot();
    GameController& controller = MakeController();
    Reach(controller, GameState::InMenu);
    // Asking for the current state is refused, and the callback is dropped rather than run at
    // once.
    controller.ChangeGameState(GameState::InMenu, Record("refused callback"));
    EXPECT_TRUE(Logged(Level::Warning, "Game is already in requested state InMenu"));

    // Stays pending because of the UI root's fade, which is what makes the next request collide
    // with it.
    controller.ChangeGameState(GameState::InLevel, Record("first callback"));
    controller.ChangeGameState(GameState::Launching, Record("refused callback"));
    EXPECT_TRUE(Logged(Level::Warning, "Game is currently transitioning to InLevel"));
    Frames(30);
    // The refused request leaves no trace: no event, no callback, and no effect on the change
    // already under way.
    EXPECT_EQ(events, (std::vector<std::string>{"changing InLevel", "changed InLevel", "first callback"}));
}

TEST_F(GameControllerTest, UndefinedAndUnknownStatesAreProgrammingErrors) {
    GameController& controller = MakeController();
    struct Case { GameState requested; std::string message; };
    // The two cases differ: Undefined is a named state that may not be requested, while 7 is
    // forced in by a cast to reach the branch for unhandled values.
    const Case cases[] = {{GameState::Undefined, "Undefined game state"},
                          {static_cast<GameState>(7), "Unhandled GameState"}};
    for (const Case& c : cases) {
        try {
            controller.ChangeGameState(c.requested);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Engine::ProgrammingError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("(Parameter 'requestedGameState')"), std::string::npos);
        }
    }
    // Nothing was left half-changed.
    EXPECT_TRUE(events.empty());
    // The error has to be thrown before any event is raised or a pending state is stored. A
    // leftover pending state would make the valid request below be refused.
    EXPECT_FALSE(controller.PendingGameState());
    controller.ChangeGameState(GameState::Launching);
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
}

TEST_F(GameControllerTest, CompletingWithoutAPendingStateReturnsToTheMainMenu) {
    TestableGameController& controller = MakeController();
    controller.ChangeGameState(GameState::Launching);
    events.clear();
    // Called with nothing pending. The controller logs an error and falls back to the menu, and
    // the callback is dropped, since the change it belonged to does not exist.
    controller.CompleteGameStateChange(Record("callback"));
    EXPECT_TRUE(Logged(Level::Error, "Pending game state is null, returning to main menu"));
    EXPECT_EQ(events, (std::vector<std::string>{"changing InMenu", "changed InMenu"}));
    EXPECT_EQ(controller.CurrentGameState(), GameState::InMenu);
}

struct PerformanceCase {
    bool on;
    int refreshRate;
    int frameRate;
    int vSyncCount;
};

TEST_F(GameControllerTest, PerformanceModeHalvesFastDisplays) {
    // Halving starts between 56 and 57 Hz: 56 stays at 56 with a sync count of 1, while 57 becomes
    // 28 with a count of 2. The division drops the remainder, so 75 gives 37. With the mode off,
    // 120 stays at 120.
    const PerformanceCase cases[] = {
        {true, 60, 30, 2}, {true, 50, 50, 1}, {true, 75, 37, 2}, {true, 120, 60, 2},
        {false, 120, 120, 1}, {true, 57, 28, 2}, {true, 56, 56, 1}, {false, 60, 60, 1},
    };
    GameController& controller = MakeController();
    for (const PerformanceCase& c : cases) {
        // Set before the mode, because the frame rate is worked out from the display rate when the
        // mode is applied.
        Engine::Application::SetDisplayRefreshRate(c.refreshRate);
        controller.SetPerformanceMode(c.on);
        EXPECT_EQ(Engine::Application::TargetFrameRate(), c.frameRate) << c.refreshRate << " on=" << c.on;
        EXPECT_EQ(Engine::Application::VSyncCount(), c.vSyncCount) << c.refreshRate << " on=" << c.on;
    }
}

TEST_F(GameControllerTest, CreationAppliesPerformanceModeAndReportsTheAppOpen) {
    // Creation reads the display rate, so it is set first. With no stored setting the mode is on,
    // and 60 Hz becomes 30 with a sync count of 2.
    Engine::Application::SetDisplayRefreshRate(60);
    MakeController();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::Application::VSyncCount(), 2);
    ASSERT_EQ(AppsFlyerController::EventQueue().size(), 1u);
    EXPECT_EQ(AppsFlyerController::EventQueue()[0].first, "af_app_open");
}

TEST_F(GameControllerTest, CreationUsesTheStoredPerformanceModeSetting) {
    {
        // A separate config object in its own scope writes the setting and is gone before the
        // controller loads its copy from disk.
        LocalConfig stored;
        stored.Data().performanceMode = false;
        ASSERT_TRUE(stored.Save());
    }
    // A rate that tells the two outcomes apart: with the mode off it stays 120 and 1, with it on
    // it would be 60 and 2.
    Engine::Application::SetDisplayRefreshRate(120);
    GameController& controller = MakeController();
    EXPECT_FALSE(controller.GetLocalConfig().Data().performanceMode);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
    EXPECT_EQ(Engine::Application::VSyncCount(), 1);
    // Tests of one process share this data folder, so a stored setting left behind would change
    // how later controllers start.
    LocalConfig::Delete();
}

TEST_F(GameControllerTest, ASecondControllerDestroysItsObject) {
    GameController& first = MakeController();
    Engine::GameObject& second = Engine::GameObject::Create("Second");
    second.AddComponent<GameController>();
    // The duplicate's object is destroyed with the next frame, so the reference to it must not be
    // used after this line.
    Frames(1);
    EXPECT_TRUE(Logged(Level::Warning, "Duplicate GameController singleton created. It will be destroyed."));
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(GameController::Instance(), &first);
}

TEST_F(GameControllerTest, ServerInfoCreatesTheRequestQueue) {
    MakeController();
    EXPECT_TRUE(Logged(Level::Error, "Missing server info"));
    EXPECT_EQ(GameController::Instance()->RequestHandler(), nullptr);

    // Removes the first controller, since the one created below would otherwise count as a
    // duplicate.
    Engine::Runtime::Get().Reset();
    // The first half logged the very error whose absence is checked next.
    sink->Clear();
    auto variant = std::make_shared<BuildVariant>();
    // No server has to listen here: the test creates the queue and reads a derived address, but
    // starts no launch.
    variant->serverInfo = std::make_shared<GameServerInfo>("http://127.0.0.1:9", "key-from-content");
    Engine::GameObject& object = Engine::GameObject::Create("GameController");
    object.AddComponent<BuildConfig>().SetBuildVariant(variant);
    GameController& controller = object.AddComponent<GameController>();
    EXPECT_FALSE(Logged(Level::Error, "Missing server info"));
    EXPECT_NE(controller.RequestHandler(), nullptr);
    EXPECT_EQ(controller.AppUpdateUrl(), "http://127.0.0.1:9/update/android");
}

TEST_F(GameControllerTest, LaunchGameCountsOneAttemptAndThirteenProgressSteps) {
    GameController& controller = MakeConnectedController();
    controller.LaunchGame(Record("launch complete"));
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    EXPECT_TRUE(events.empty());  // set directly, without the change events
    EXPECT_EQ(controller.LaunchAttempts(), 1);
    // The steps depend on replies from the local server, which need real time as well as frames,
    // so a fixed number of frames would not do.
    PumpUntil([&] { return controller.LoadProgress() == 13; });
    EXPECT_EQ(controller.LoadProgress(), 13);
    EXPECT_FLOAT_EQ(controller.GetLoadProgress(), 1.0f);
    EXPECT_TRUE(controller.IsLaunchRunning());  // waits for the loading screen's minimum time
    EXPECT_TRUE(events.empty());

    // Stands in for the loading screen, whose end is the last thing the launch waits for. The
    // callback then runs on the next frame.
    controller.OnLoadScreenComplete();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"launch complete"}));
    EXPECT_FALSE(controller.IsLaunchRunning());

    // Refused even though IsLaunchRunning is already false, so that flag alone does not decide
    // whether a launch may start. The attempt is not counted either.
    controller.LaunchGame(Record("second launch"));
    EXPECT_TRUE(Logged(Level::Warning, "Cannot launch the game while running"));
    EXPECT_EQ(controller.LaunchAttempts(), 1);
    controller.ResetLoadProgress();
    EXPECT_FLOAT_EQ(controller.GetLoadProgress(), 0.0f);
    // One step of thirteen, about 0.077. The fraction is worked out from the counter, so resetting
    // the counter is enough to return it to zero.
    controller.IncrementLoadProgress();
    EXPECT_FLOAT_EQ(controller.GetLoadProgress(), 1.0f / 13.0f);
}

TEST_F(GameControllerTest, RelaunchFromALevelAbortsReturnsToTheMenuThenLaunchesSilently) {
    UI::UiController& ui = MakeUiRoot();
    GameController& controller = MakeConnectedController();
    Reach(controller, GameState::InLevel);
    Engine::GameObject& popupObject = Engine::GameObject::Create("Popup", &ui.GetTransform());
    RecordingPopup& popup = popupObject.AddComponent<RecordingPopup>();
    popup.record = &events;
    ui.RegisterPopup(popup);
    GameplayController& gameplay = Engine::GameObject::Create("Gameplay").AddComponent<GameplayController>();
    // Records the time scale at the moment a gameplay state is entered, which is what shows
    // whether time was restored before or after the abort.
    const Engine::Subscription entered = GameplayController::EnteredState.Subscribe([this](GameplayState state) {
        events.push_back("gameplay " + std::to_string(static_cast<int>(state)) + " scale " +
                         std::to_string(static_cast<int>(Engine::Time::TimeScale())));
    });
    // Freezes time as a paused game would. A relaunch has to undo this, and the 5 points of flat
    // damage added next, so that neither reaches the new session.
    Engine::Time::SetTimeScale(0.0);
    controller.GetBrakkAttributes().IncreaseCombatAttribute(Combat::CombatantAttributes::Damage,
                                                            Combat::CombatantAttributeModType::Flat, 5.0f);

    controller.Relaunch();
    // The order is the point: popups close first, time runs again before gameplay enters Aborting,
    // and then the menu change is raised. The step into Launching adds no entry, although the
    // state below already shows it.
    EXPECT_EQ(events, (std::vector<std::string>{"popup closed", "gameplay 9 scale 1", "changing InMenu", "changed InMenu"}));
    EXPECT_EQ(gameplay.CurrentState(), GameplayState::Aborting);
    EXPECT_EQ(ui.ActivePopupCount(), 0u);
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    // Walking to the level used plain state changes, which do not count as attempts, so this one
    // comes from the relaunch.
    EXPECT_EQ(controller.LaunchAttempts(), 1);
    EXPECT_FALSE(controller.PastMinLaunchTime());
    EXPECT_FLOAT_EQ(controller.GetBrakkAttributes().GetCombatAttributeModifier(
                        Combat::CombatantAttributes::Damage, Combat::CombatantAttributeModType::Flat),
                    0.0f);
    ASSERT_NE(ui.ActiveLoadingScreen(), nullptr);

    events.clear();
    FinishLaunch();
    // A player past the first play ends the launch in the menu.
    EXPECT_EQ(events, (std::vector<std::string>{"changing InMenu", "changed InMenu"}));
    EXPECT_EQ(controller.CurrentGameState(), GameState::InMenu);
}

TEST_F(GameControllerTest, RelaunchFromTheMenuSkipsTheChangeEvents) {
    MakeUiRoot();
    GameController& controller = MakeConnectedController();
    Reach(controller, GameState::InMenu);
    controller.Relaunch();
    // The game is in the menu already, so there is no level to leave and no menu change to
    // announce. Launching is set without events.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    FinishLaunch();
    EXPECT_EQ(events, (std::vector<std::string>{"changing InMenu", "changed InMenu"}));
}

// A relaunch while a change still waits for its fade drops that change: its
// late completion neither lands in the middle of the launch nor blocks the
// menu at the launch's end.
TEST_F(GameControllerTest, RelaunchClearsAChangeStillWaitingForItsFade) {
    UI::UiController& ui = MakeUiRoot();
    GameController& controller = MakeConnectedController();
    Reach(controller, GameState::InMenu);
    // With a UI root this waits for the fade to black, which leaves the window in which the
    // relaunch arrives.
    controller.ChangeGameState(GameState::InLevel, Record("level callback"));
    ASSERT_EQ(controller.PendingGameState(), GameState::InLevel);

    controller.Relaunch();
    EXPECT_FALSE(controller.PendingGameState());
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    Frames(30);  // the fade ends
    // The fade itself is not cancelled. It runs to black, and its completion must then find
    // nothing left to finish.
    EXPECT_EQ(ui.CurrentTransitionState(), UI::UiController::TransitionState::TransitionedOut);
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    EXPECT_EQ(events, (std::vector<std::string>{"changing InLevel"}));

    FinishLaunch();
    EXPECT_EQ(controller.CurrentGameState(), GameState::InMenu);
    // The abandoned change, then the menu of a player past the first play.
    EXPECT_EQ(events, (std::vector<std::string>{"changing InLevel", "changing InMenu", "changed InMenu"}));
    // This warning would mean that the dropped change was still pending and had the launch's final
    // step into the menu refused.
    EXPECT_FALSE(Logged(Level::Warning, "Game is currently transitioning"));
    EXPECT_EQ(ui.CurrentTransitionState(), UI::UiController::TransitionState::TransitionedIn);
}

TEST_F(GameControllerTest, AResumeBeforeTheFirstStateLaunchesThroughTheRelaunch) {
    MakeUiRoot();
    GameController& controller = MakeConnectedController();
    // A pause followed by a resume while the state is still Undefined, as when the app loses focus
    // before the launcher has started anything.
    Engine::Runtime::Get().SetPaused(true);
    Engine::Runtime::Get().SetPaused(false);
    EXPECT_EQ(controller.CurrentGameState(), GameState::Launching);
    EXPECT_EQ(controller.LaunchAttempts(), 1);

    // The launcher's own request comes second and is refused. Its callback is lost, so the
    // relaunch must bring the player to the menu by itself.
    controller.LaunchGame(Record("launcher callback"));
    EXPECT_TRUE(Logged(Level::Warning, "Cannot launch the game while running"));
    FinishLaunch();
    EXPECT_EQ(controller.CurrentGameState(), GameState::InMenu);
    EXPECT_EQ(std::count(events.begin(), events.end(), "launcher callback"), 0);
}

TEST_F(GameControllerTest, AResumeWithoutARequestQueueChangesNothing) {
    MakeUiRoot();
    GameController& controller = MakeController();
    Reach(controller, GameState::InMenu);
    // The resume finds no request queue, as this controller has no server info, so no relaunch may
    // start. Zero attempts and an empty event list show that nothing was begun and then undone.
    Engine::Runtime::Get().SetPaused(true);
    Engine::Runtime::Get().SetPaused(false);
    EXPECT_EQ(controller.CurrentGameState(), GameState::InMenu);
    EXPECT_EQ(controller.LaunchAttempts(), 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Quor
