/*
 * Exercises the UI controller on the real root template: fades, popup closing, state changes and
 * loading screens. The tests call the controller directly or raise GameStateChanged, advance a
 * counted number of 60 Hz frames, and then compare its state with the authored images and labels.
 * Frame counts are picked to land clearly before or after a time limit, and the time scale tells
 * apart what runs on game time and what runs on unscaled time. Destroyed objects are checked
 * through a Ref or a fresh lookup after a frame has passed.
 */
#include "ui/framework/ui_controller.h"

#include "ui_root_fixture.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "launch/core_content.h"
#include "launch/game_controller.h"
#include "ui/framework/i_load_progress_provider.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/loading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quor::UI {
namespace {

using Engine::Log::Level;
using State = UiController::TransitionState;

// Reports whatever value the test sets, so the loading time can be tested apart from real
// progress.
struct FixedProgress : Engine::Object, ILoadProgressProvider {
    float value = 0.0f;
    float GetLoadProgress() const override { return value; }
};

using UiControllerTest = Testing::UiRootFixture;
using Testing::NamedPopup;

TEST_F(UiControllerTest, FadeOutThenInWalksTheTransitionStates) {
    // Both fades share this counter: it must read 1 after the fade out and 2 after the fade in,
    // which also shows that neither callback runs twice.
    int calls = 0;
    EXPECT_TRUE(ui->CanTransitionOut());
    ui->FadeOutToBlack([&] { ++calls; });
    EXPECT_EQ(ui->CurrentTransitionState(), State::Transitioning);
    EXPECT_TRUE(ui->ShouldDraw());
    Frames(8);  // half of the 0.25 s
    // 8 frames are 0.133 s, so an even fade would be near 0.53. The wide bounds check that it is
    // under way without fixing its curve.
    EXPECT_GT(ui->FadeAlpha(), 0.3f);
    EXPECT_LT(ui->FadeAlpha(), 0.7f);
    EXPECT_EQ(calls, 0);
    // 18 frames in total are 0.3 s, past the 0.25 s of the fade.
    Frames(10);
    EXPECT_EQ(ui->CurrentTransitionState(), State::TransitionedOut);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ui->FadeAlpha(), 1.0f);
    Frames(5);
    EXPECT_TRUE(ui->FadeImageEnabled());  // stays black until a fade in begins

    EXPECT_TRUE(ui->CanTransitionIn());
    ui->FadeInFromBlack([&] { ++calls; });
    Frames(20);
    EXPECT_EQ(ui->CurrentTransitionState(), State::TransitionedIn);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ui->FadeImageEnabled());
}

// The authored full-screen fade image: shown only while the fade shows, at its alpha.
TEST_F(UiControllerTest, TheFadeImageShowsTheFadeAndOutlivesAStateChange) {
    Engine::Transform* fade = ui->GetTransform().Find("FadeLayer/Fade");
    ASSERT_NE(fade, nullptr);
    Engine::UI::Image* image = fade->GetGameObject().GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    // Gives the controller one update before the image is read.
    Frames(1);
    EXPECT_FALSE(image->Enabled());
    ui->FadeOutToBlack();
    Frames(8);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetColor().a, ui->FadeAlpha());
    EXPECT_GT(image->GetColor().a, 0.3f);
    // Every state builds its own interface, but the screen stays black across it.
    GameController::GameStateChanged.Raise(GameController::GameState::InMenu);
    // 23 frames since the fade began are 0.38 s, so it finishes after the state change, and the
    // change must not have reset it.
    Frames(15);
    // The lookup comes before image is used again: had the state change emptied the fade layer,
    // the pointer would dangle.
    ASSERT_NE(ui->GetTransform().Find("FadeLayer/Fade"), nullptr);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    ui->FadeInFromBlack();
    Frames(20);
    EXPECT_FALSE(image->Enabled());
}

// A refused fade would leave the caller waiting for a callback that never comes, so the error is
// only logged and the fade still runs to its end.
TEST_F(UiControllerTest, AFadeFromTheWrongStateLogsAndFadesAnyway) {
    Engine::Log::CaptureSink sink;
    bool done = false;
    ui->FadeInFromBlack([&] { done = true; });
    EXPECT_TRUE(sink.Contains(Level::Error, "Invalid state for transition in"));
    Frames(20);
    EXPECT_TRUE(done);
    ui->FadeOutToBlack();
    // The first call has already moved the state to Transitioning, which makes this one invalid.
    ui->FadeOutToBlack();
    EXPECT_TRUE(sink.Contains(Level::Error, "Invalid state for transition out"));
}

TEST_F(UiControllerTest, FadesStandStillWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0);
    bool done = false;
    ui->FadeOutToBlack([&] { done = true; });
    // 60 frames are a full second, four times the length of the fade, yet no game time passes at
    // scale 0.
    Frames(60);
    EXPECT_FALSE(done);
    Engine::Time::SetTimeScale(1.0);
    Frames(20);
    EXPECT_TRUE(done);
}

TEST_F(UiControllerTest, CloseAllPopupsClosesNewestFirstAndDropsDestroyedOnes) {
    OpenPopup("first");
    NamedPopup& gone = OpenPopup("gone");
    OpenPopup("last");
    Engine::Destroy(gone.GetGameObject());
    // The destroyed popup has to be really gone before CloseAllPopups runs, since it never told
    // the controller that it was closing.
    Frames(1);
    ui->CloseAllPopups();
    // NamedPopup::Close writes the name and then calls ClosePopup, so the controller's list
    // shrinks while CloseAllPopups is working through it. The order must still be newest first,
    // and "gone" must be passed over.
    EXPECT_EQ(closed, (std::vector<std::string>{"last", "first"}));
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

// The second call finds the popup no longer listed. The count has to stay at 1: removing some
// other entry in its place would drop "other".
TEST_F(UiControllerTest, ClosingAPopupTwiceRemovesItOnce) {
    NamedPopup& popup = OpenPopup("once");
    OpenPopup("other");
    ui->ClosePopup(popup);
    ui->ClosePopup(popup);
    EXPECT_EQ(ui->ActivePopupCount(), 1u);
}

TEST_F(UiControllerTest, AStateChangeEmptiesEveryLayer) {
    Engine::GameObject& hud = *ui->GetTransform().Find("HudLayer")->GetGameObject().GetRef().Get();
    Engine::GameObject& child = Engine::GameObject::Create("Widget", &hud.GetTransform());
    // The Ref turns false once the widget is destroyed, whereas the plain reference child must not
    // be touched after the frame.
    Engine::Ref<Engine::GameObject> childRef(child);
    GameController::GameStateChanged.Raise(GameController::GameState::InMenu);
    Frames(1);
    EXPECT_FALSE(childRef);
    // Only the children go; the layer itself stays for the next state's interface.
    EXPECT_NE(ui->GetTransform().Find("HudLayer"), nullptr);
}

TEST_F(UiControllerTest, OnlyAStateTheApplicationDoesNotKnowIsWarnedAbout) {
    const struct {
        GameController::GameState state;
        bool warns;
    } cases[] = {{GameController::GameState::InMenu, false},
                 {GameController::GameState::InLevel, false},
                 {GameController::GameState::Launching, false},
                 {GameController::GameState::Undefined, true},
                 {static_cast<GameController::GameState>(7), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new sink for each case keeps one case's warning from satisfying the next.
        Engine::Log::CaptureSink sink;
        GameController::GameStateChanged.Raise(c.state);
        // The number is part of the message, so the cast value 7, which has no case of its own
        // here, must be reported as 7.
        EXPECT_EQ(sink.Contains(Level::Warning, "Unhandled GameState Change: " + std::to_string(static_cast<int>(c.state))),
                  c.warns);
    }
}

TEST_F(UiControllerTest, LoadLoadingScreenMakesOneFromTheTemplateAndInitsIt) {
    FixedProgress progress;
    progress.value = 1.0f;
    int calls = 0;
    ui->LoadLoadingScreen(4.0f, [&] { ++calls; }, &progress);
    LoadingScreen* screen = ui->ActiveLoadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTransform().Parent(), &ui->LoadingLayer()->GetTransform());
    // Progress is full at once, but the screen stays for its 4 s of unscaled time.
    Engine::Time::SetTimeScale(0.0);
    // 180 frames are 3 of the 4 s. Progress is already 1, so time alone holds the bar back, to at
    // most 3 / 4 = 0.75.
    Frames(3 * 60);
    EXPECT_EQ(calls, 0);
    EXPECT_LE(screen->FillAmount(), 0.75f + 1e-4f);
    // The authored bar and percent label show the same progress.
    Engine::Transform* fill = screen->GetTransform().Find("ProgressBar/Fill");
    Engine::Transform* percent = screen->GetTransform().Find("Percent");
    ASSERT_TRUE(fill && percent);
    EXPECT_FLOAT_EQ(fill->GetGameObject().GetComponent<Engine::UI::Image>()->FillAmount(), screen->FillAmount());
    EXPECT_GT(screen->FillAmount(), 0.5f);
    EXPECT_EQ(percent->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text(), screen->LoadPercentText());
    // rfind with start position 0 can match only at the beginning, so this is a starts-with check.
    EXPECT_EQ(screen->LoadPercentText().rfind("Loading ", 0), 0u);
    // 241 frames in total are 4.02 s, just past the minimum time.
    Frames(61);
    EXPECT_EQ(calls, 1);
    // The callback must not run again while the finished screen stays up.
    Frames(10);
    EXPECT_EQ(calls, 1);

    // A second request reuses the tracked screen.
    ui->LoadLoadingScreen(0.0f, [&] { ++calls; }, &progress);
    EXPECT_EQ(ui->ActiveLoadingScreen(), screen);
    // With no minimum time and full progress, one frame is enough to finish.
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(UiControllerTest, WithoutATemplateTheCallbackRunsAtOnce) {
    Engine::Log::CaptureSink sink;
    // The fixture's own controller is still alive, which makes this one the duplicate.
    UiController& bare = Engine::GameObject::Create("Bare").AddComponent<UiController>();
    EXPECT_TRUE(sink.Contains(Level::Warning, "Duplicate UiController singleton created."));
    // Clears the runtime so that the next controller is the only one. From here on neither ui nor
    // bare may be used.
    Engine::Runtime::Get().Reset();
    sink.Clear();
    UiController& alone = Engine::GameObject::Create("Alone").AddComponent<UiController>();
    EXPECT_TRUE(sink.Contains(Level::Error, "hudLayer reference is null"));
    EXPECT_TRUE(sink.Contains(Level::Error, "overlayLayer reference is null"));
    // The count is exact: one more or one fewer error logged by a controller without its
    // references fails here.
    EXPECT_EQ(sink.Count(Level::Error), 10u);
    bool called = false;
    // Without a template there is no screen to wait for, so the callback runs inside the call,
    // with no frame and in spite of the 4 s.
    alone.LoadLoadingScreen(4.0f, [&] { called = true; }, nullptr);
    EXPECT_TRUE(called);
    (void)bare;
}

TEST_F(UiControllerTest, SetLoadingScreenAdoptsAScreenAndDropsTheOldOne) {
    ui->LoadLoadingScreen(1.0f, {}, nullptr);
    // Taken before the swap, so that the old screen's end can be seen without touching a dead
    // pointer.
    Engine::Ref<LoadingScreen> old(ui->ActiveLoadingScreen());
    LoadingScreen& adopted = Engine::GameObject::Create("Adopted").AddComponent<LoadingScreen>();
    ui->SetLoadingScreen(adopted);
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(ui->ActiveLoadingScreen(), &adopted);
    // Adopting also moves the screen, which was created without a parent, under the loading layer.
    EXPECT_EQ(adopted.GetTransform().Parent(), &ui->LoadingLayer()->GetTransform());
    ui->HideLoadingScreen();
    EXPECT_FALSE(ui->LoadingLayer()->ActiveSelf());
}

}  // namespace
}  // namespace Quor::UI
