// The game's button and the paused-time clip player.

#include "engine/anim/animation.h"
#include "engine/anim/animation_events.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "launch/core_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/quor_button.h"
#include "ui/framework/quor_tab_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quor::UI {
namespace {

using Engine::Log::Level;

// Sits on the same object as the player and keeps the event names in the order they arrive,
// repeats included.
struct EventLog : Engine::Component, Engine::IAnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(const std::string& function) override { heard.push_back(function); }
};

// The clip carries only a length, a wrap mode and events, so these tests see the player's clock
// and event handling and no animated values.
Engine::AnimationClip Clip(float length, Engine::WrapMode wrap, std::vector<Engine::AnimationEvent> events = {}) {
    Engine::AnimationClip clip;
    clip.name = "Clip";
    clip.length = length;
    clip.wrapMode = wrap;
    clip.events = std::move(events);
    return clip;
}

class AnimateEvenWhenPausedTest : public EngineTesting::EngineFixture {
protected:
    // The receiver is added before Play, so an event at time 0 already finds it. The clip is
    // passed on by address; each test keeps it in a local that lasts through its frames.
    AnimateEvenWhenPaused& Player(const Engine::AnimationClip& clip) {
        Engine::GameObject& object = Engine::GameObject::Create("Animated");
        log = &object.AddComponent<EventLog>();
        AnimateEvenWhenPaused& player = object.AddComponent<AnimateEvenWhenPaused>();
        player.SetClip(&clip);
        player.Play();
        return player;
    }
    EventLog* log = nullptr;
};

TEST_F(AnimateEvenWhenPausedTest, RunsAtTimeScaleZeroAndHoldsTheLastFrameOfAOnceClip) {
    Engine::Time::SetTimeScale(0.0f);
    const Engine::AnimationClip clip = Clip(0.5f, Engine::WrapMode::Once, {{0.25f, "Half"}});
    AnimateEvenWhenPaused& player = Player(clip);
    Frames(20);  // a third of a second of real time
    EXPECT_EQ(log->heard, std::vector<std::string>{"Half"});
    EXPECT_TRUE(player.IsAnimating());
    // 40 frames in all make 0.67 s, past the clip's 0.5 s: the player stops and its time is held
    // at 0.5 instead of running on.
    Frames(20);
    EXPECT_FALSE(player.IsAnimating());
    EXPECT_FLOAT_EQ(player.AnimationTime(), 0.5f);
    // The time scale is static, not part of the fixture, so the test puts back what it changed.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimateEvenWhenPausedTest, ALoopingClipStartsOverButFiresItsEventsOnce) {
    const Engine::AnimationClip clip = Clip(0.2f, Engine::WrapMode::Loop, {{0.0f, "Start"}, {0.1f, "Mid"}});
    AnimateEvenWhenPaused& player = Player(clip);
    // 60 frames are 1 s, or five times 0.2 s. The events are still heard once, because they are
    // due once per Play and not once per round.
    Frames(60);  // five rounds
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Start", "Mid"}));
    EXPECT_TRUE(player.IsAnimating());
    EXPECT_LT(player.AnimationTime(), 0.2f);
    // Play again: the events are due again.
    player.Play();
    // 10 frames are 0.17 s: beyond the event at 0.1 and short of the loop's end at 0.2.
    Frames(10);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Start", "Mid", "Start", "Mid"}));
}

TEST_F(AnimateEvenWhenPausedTest, ALoopingClipOfLengthZeroStaysAtZero) {
    const Engine::AnimationClip clip = Clip(0.0f, Engine::WrapMode::Loop);
    AnimateEvenWhenPaused& player = Player(clip);
    Frames(5);
    // Wrapping by a length of zero could give NaN, which would fail this comparison. The clip
    // still counts as playing, since a loop has no end.
    EXPECT_EQ(player.AnimationTime(), 0.0f);
    EXPECT_TRUE(player.IsAnimating());
}

TEST_F(AnimateEvenWhenPausedTest, AnEventWithoutReceiverIsReportedAndWithoutClipNothingPlays) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject& object = Engine::GameObject::Create("Lonely");
    AnimateEvenWhenPaused& player = object.AddComponent<AnimateEvenWhenPaused>();
    // Play without a clip does nothing and leaves the player usable: the same one plays once it
    // has a clip.
    player.Play();
    EXPECT_FALSE(player.IsAnimating());
    const Engine::AnimationClip clip = Clip(0.1f, Engine::WrapMode::Once, {{0.0f, "Ping"}});
    player.SetClip(&clip);
    player.Play();
    Frames(2);
    // The message has to name both the event and the object, or a maintainer could not find the
    // clip or the object concerned.
    EXPECT_TRUE(sink.Contains(Level::Error, "Ping"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Lonely"));
}

class QuorButtonTest : public EngineTesting::EngineFixture {
protected:
    // A button whose groups are found by name, with a sound per state.
    QuorButton& Make(bool withGroups = true) {
        // The groups must exist as children before the button is added, because it looks for them
        // while being added: the tests count its messages straight after Make.
        Engine::GameObject& object = Engine::GameObject::Create("Button");
        if (withGroups)
            for (const char* name : {"IdleGroup", "FocusGroup", "DisabledGroup"})
                groups.push_back(&Engine::GameObject::Create(name, &object.GetTransform()));
        return object.AddComponent<QuorButton>();
    }
    // The flags come in creation order: idle, focus, disabled. With no groups made the list is
    // empty.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (Engine::GameObject* group : groups) shown.push_back(group->ActiveSelf());
        return shown;
    }
    std::vector<Engine::GameObject*> groups;
};

TEST_F(QuorButtonTest, EachStateShowsItsGroupsAndTheFocusedDisabledButtonKeepsTheFocusSound) {
    Engine::Log::CaptureSink sink;
    QuorButton& button = Make();
    EXPECT_EQ(sink.Count(Level::Warning), 3u);  // each group found by a search
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Focus adds its group to the idle one, while disabling below hides both, although the button
    // keeps its focus.
    button.SetFocus(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    button.SetInteractable(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Enabling the component applies its state again; a focused but disabled button has to come
    // back with the disabled group alone.
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Compares addresses: asking twice gives the same sound object, not a new one per call.
    EXPECT_EQ(&button.PlayOnClick(), &button.PlayOnClick());
    button.SetFocus(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Only the idle group returns, because the focus was dropped while the button was disabled.
    button.SetInteractable(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(QuorButtonTest, OnTheTemplateTheClickSoundFollowsTheStateAndEnablingPrefersFocus) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    RegisterCoreContent(Engine::Content::Registry::Get());
    // Created after the content is registered, so the two zero counts below concern the template
    // alone. No warning means that no group had to be searched for by name, unlike the button
    // built in code.
    Engine::Log::CaptureSink sink;
    QuorButton& button = *Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/buttons/quor_button"))
                              ->GetComponent<QuorButton>();
    EXPECT_EQ(sink.Count(Level::Warning), 0u);
    EXPECT_EQ(sink.Count(Level::Error), 0u);
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_click");
    button.SetFocus(true);
    button.SetFocus(true);  // the same value again changes nothing
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_focus");
    // The button is still focused here, so this shows the disabled sound winning over the focus
    // sound when the state changes.
    button.SetInteractable(false);
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_disabled");
    // Find's result is used unchecked, so a group renamed in the template crashes the test instead
    // of failing an expectation.
    auto shown = [&](const char* group) { return button.GetTransform().Find(group)->GetGameObject().ActiveSelf(); };
    // Enabled again while focused and disabled, with the paused-time player
    // the state's own sound stays.
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_TRUE(shown("DisabledGroup"));
    EXPECT_FALSE(shown("IdleGroup"));
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_disabled");
    // The idle clip plays on the paused-time player even at time scale 0.
    auto* player = button.GetGameObject().GetComponent<AnimateEvenWhenPaused>();
    ASSERT_NE(player->Clip(), nullptr);
    EXPECT_EQ(player->Clip()->name, "BtnBaseIdle");
    // A non-interactable button plays no press clip.
    button.OnPointerDown();
    EXPECT_EQ(player->Clip()->name, "BtnBaseIdle");
    button.SetInteractable(true);
    Engine::Time::SetTimeScale(0.0f);
    button.OnPointerDown();
    EXPECT_EQ(player->Clip()->name, "BtnBaseDown");
    // 10 frames are 0.17 s of real time. With the time scale at 0, a clip on game time would stay
    // at its first frame and the scale would not drop below 0.95.
    Frames(10);
    EXPECT_LT(button.GetTransform().LocalScale().x, 0.95f);
    Engine::Time::SetTimeScale(1.0f);

    // Without the player, enabling picks the focus sound over the disabled
    // one: a focused disabled button ends with the focus sound while its
    // disabled group shows.
    Engine::Destroy(*player);
    Frames(1);
    button.SetInteractable(false);
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_TRUE(shown("DisabledGroup"));
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_focus");
    // Losing the focus picks the sound afresh, and as the button is still disabled it is now the
    // disabled one.
    button.SetFocus(false);
    EXPECT_EQ(button.PlayOnClick().sfxName, "ui_button_disabled");
}

TEST_F(QuorButtonTest, MissingGroupsAreErrorsNamedByTheirField) {
    Engine::Log::CaptureSink sink;
    // The search by name has nothing to find, so each reference stays unset. The messages give the
    // field, such as enabledGroup, and not the child's name, such as IdleGroup.
    Make(false);
    EXPECT_TRUE(sink.Contains(Level::Error, "enabledGroup is not set on QuorButton"));
    EXPECT_TRUE(sink.Contains(Level::Error, "focusedGroup is not set on QuorButton"));
    EXPECT_TRUE(sink.Contains(Level::Error, "disabledGroup is not set on QuorButton"));
}

TEST_F(QuorButtonTest, ClicksReachListenersOnlyWhileInteractable) {
    QuorButton& button = Make();
    int clicks = 0;
    // The subscription is held in a local for the whole test, next to the counter its listener
    // refers to.
    Engine::Subscription listener = button.OnClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(button.Click());
    button.SetInteractable(false);
    // Click reports whether the press was taken. The refused one must not reach the listener, so
    // the count stays at 1.
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

class QuorTabButtonTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
    }
    QuorTabButton& Make() {
        return *Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/buttons/quor_tab_button"))
                    ->GetComponent<QuorTabButton>();
    }
    // Joins the names of all active groups, so comparing with a single name also proves that no
    // other group shows: two would read "ActiveGroupFocusGroup", none an empty string.
    static std::string Look(QuorTabButton& button) {
        std::string shown;
        for (const char* group : {"InactiveGroup", "ActiveGroup", "FocusGroup", "DisabledGroup"})
            if (button.GetTransform().Find(group)->GetGameObject().ActiveSelf()) shown += group;
        return shown;
    }
};

TEST_F(QuorTabButtonTest, EachOperationShowsExactlyOneLookAndAClickReportsTheId) {
    QuorTabButton& button = Make();
    EXPECT_EQ(Look(button), "InactiveGroup");
    EXPECT_FALSE(button.GetTransform().Find("Pip")->GetGameObject().ActiveSelf());
    std::vector<int> clicked;
    button.Init(3, [&](int id) { clicked.push_back(id); });
    button.OnPointerClick();
    EXPECT_EQ(Look(button), "ActiveGroup");
    // Selecting a button that is already active still reports, hence a second 3.
    button.Select();
    EXPECT_EQ(clicked, (std::vector<int>{3, 3}));
    button.SetFocus(true);
    EXPECT_EQ(Look(button), "FocusGroup");
    // Losing focus leads to the inactive look, not back to the active look from before the focus.
    button.SetFocus(false);
    EXPECT_EQ(Look(button), "InactiveGroup");
    button.SetDisabled();
    EXPECT_EQ(Look(button), "DisabledGroup");
    // Deselect lifts the disabled look as well; no separate call to enable the button is needed.
    button.Deselect();
    EXPECT_EQ(Look(button), "InactiveGroup");
    button.SetButtonPip(true);
    EXPECT_TRUE(button.GetTransform().Find("Pip")->GetGameObject().ActiveSelf());
    // A callback that re-initialises the button during its click.
    button.Init(4, [&](int id) {
        clicked.push_back(id);
        // Replaces the callback while it is running, so the button must not destroy the running
        // function under itself. The second Select then meets id 5 with an empty callback and
        // reports nothing, which leaves a single 4 in the list.
        button.Init(5, {});
    });
    button.Select();
    button.Select();
    EXPECT_EQ(clicked, (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(button.Id(), 5);
}

TEST_F(QuorTabButtonTest, AMissingGroupIsWarnedOnceAndTheLookNeverChangesButClicksStillReport) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject& object = Engine::GameObject::Create("Tab");
    Engine::GameObject& inactive = Engine::GameObject::Create("Inactive", &object.GetTransform());
    QuorTabButton& button = object.AddComponent<QuorTabButton>();
    EXPECT_TRUE(sink.Contains(Level::Warning, "Inactive Group on Tab is null!"));
    // All four groups are absent, yet there is one warning: the check ends at the first one.
    EXPECT_EQ(sink.Count(Level::Warning), 1u);
    EXPECT_FALSE(button.ReferencesValid());
    int clicks = 0;
    button.Init(1, [&](int) { ++clicks; });
    // The click is reported although the look can't change; the child created above stays active
    // throughout.
    button.Select();
    button.SetFocus(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inactive.ActiveSelf());
}

}  // namespace
}  // namespace Quor::UI
