// The floating stick: who takes it, how it reads the finger, and when it lets go.

#include "hero/input/hero_input_fixture.h"
#include "hero/input/stick_controller.h"

#include "core/gameplay_events.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using namespace HeroInputTesting;
using Quor::GameplayState;
using Quor::StickController;

// Chosen away from the points the tests touch, so a stick that went back to rest cannot be
// confused with one that stayed under the finger.
constexpr glm::vec3 kRest{300.0f, 200.0f, 0.0f};

class StickControllerTest : public HeroInputFixture {
protected:
    // The controller exists before the stick is spawned, and the stick stands at kRest before the
    // Setup state is entered, since that is the position it later returns to. The counters
    // subscribe before the state changes, so an event raised by a transition would show up in them
    // too.
    void SetUp() override {
        HeroInputFixture::SetUp();
        Controller();
        stick = Spawn();
        activations = StickController::ActivateTouch.Subscribe([this] { ++activated; });
        deactivations = StickController::DeactivateTouch.Subscribe([this] { ++deactivated; });
        Controller().ChangeState(GameplayState::Setup);
        Controller().ChangeState(GameplayState::PreCombat);
    }
    // Makes a stick from the authored template and moves it to kRest. A missing template is
    // recorded as a failure and gives nullptr, as ASSERT cannot be used in a function that returns
    // a value. Calling it again in a test creates a second stick that competes with the first.
    StickController* Spawn() {
        Engine::GameObject* object = Engine::Instantiate(Engine::Content::LoadTemplate("hero/touch_stick"));
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->GetTransform().SetPosition(kRest);
        return object->GetComponent<StickController>();
    }
    glm::vec2 StickAt() const { return glm::vec2(stick->GetTransform().Position()); }
    // A world position like StickAt, not an offset: tests subtract the stick's position to get the
    // pull, and after a release both helpers give kRest.
    glm::vec2 KnobAt() const { return glm::vec2(stick->Knob()->GetTransform().Position()); }
    // Puts finger 1 down at from and drags it to to.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // The press gets a frame of its own, so the stick is centred on from before the move to to
        // is read. The finger is left down; a test that wants another touch has to lift it first.
        ScriptedInput::FingerDown(1, from);
        Frame();
        ScriptedInput::FingerMove(1, to);
        Frame();
    }

    StickController* stick = nullptr;
    int activated = 0;
    int deactivated = 0;
    // Kept as members so that both counters run for the whole test and not just during SetUp.
    Engine::Subscription activations;
    Engine::Subscription deactivations;
};

TEST_F(StickControllerTest, TheFirstFingerTakesTheStickAndASecondChangesNothing) {
    ASSERT_EQ(StickController::Instance(), stick);
    EXPECT_FALSE(stick->DirectionalIndicator()->ActiveSelf());
    ScriptedInput::FingerDown(1, {100.0f, 100.0f});
    Frame();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(StickAt(), glm::vec2(100.0f, 100.0f));
    EXPECT_TRUE(stick->DirectionalIndicator()->ActiveSelf());

    // The second finger both lands and lifts while the first is held. Neither may move the stick,
    // raise an event or release it.
    ScriptedInput::FingerDown(2, {600.0f, 600.0f});
    Frame();
    ScriptedInput::FingerUp(2);
    Frame();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 0);
    EXPECT_TRUE(stick->HasMonitoredFinger());
    EXPECT_EQ(StickAt(), glm::vec2(100.0f, 100.0f));

    // The first finger still steers: 30 units straight up from where it landed gives the direction
    // (0, 1).
    ScriptedInput::FingerMove(1, {100.0f, 130.0f});
    Frame();
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f, 1.0f));
}

struct PullCase {
    const char* name;
    glm::vec2 offset;
    glm::vec2 direction;
    // Length of the pull divided by the range of 50 and capped at 1, so one unit gives 1 / 50 =
    // 0.02. The direction, in contrast, has full length for any pull other than zero.
    float normalized;
    glm::vec2 knob;  // relative to the stick
};

TEST_F(StickControllerTest, AnyDisplacementIsFullSpeedAndTheKnobStaysWithinRange) {
    // With a range of 50, the offset (30, 40) is exactly 50 long and the knob sits under the
    // finger. The offset (-300, -400) is 500 long, so the knob is scaled back by ten to (-30, -40)
    // and keeps its direction. The zero offset checks that normalising nothing gives zero and no
    // NaN.
    const PullCase cases[] = {
        {"far beyond the rim", {200.0f, 0.0f}, {1.0f, 0.0f}, 1.0f, {50.0f, 0.0f}},
        {"one unit", {0.0f, -1.0f}, {0.0f, -1.0f}, 0.02f, {0.0f, -1.0f}},
        {"on the rim", {30.0f, 40.0f}, {0.6f, 0.8f}, 1.0f, {30.0f, 40.0f}},
        {"diagonal beyond", {-300.0f, -400.0f}, {-0.6f, -0.8f}, 1.0f, {-30.0f, -40.0f}},
        {"at the centre", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    };
    const glm::vec2 at(100.0f, 100.0f);
    for (const PullCase& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(at, at + c.offset);
        EXPECT_NEAR(stick->CurrentInput().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(stick->CurrentInput().y, c.direction.y, 1e-5f);
        EXPECT_NEAR(stick->NormalizedStickPosition(), c.normalized, 1e-5f);
        EXPECT_NEAR(KnobAt().x - at.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(KnobAt().y - at.y, c.knob.y, 1e-3f);
        // The finger is lifted and a frame run so that the next Drag begins a new touch and
        // centres the stick afresh.
        ScriptedInput::FingerUp(1);
        Frame();
    }
}

TEST_F(StickControllerTest, TheIndicatorPointsItsUpAlongTheFinger) {
    Drag({100.0f, 100.0f}, {180.0f, 100.0f});
    const glm::vec3 up = stick->DirectionalIndicator()->GetTransform().Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-5f);
    EXPECT_NEAR(up.y, 0.0f, 1e-5f);
}

TEST_F(StickControllerTest, LiftingTheFingerReleasesTheStickToItsRestingPlace) {
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    ScriptedInput::FingerUp(1);
    Frame();
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(stick->HasMonitoredFinger());
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f));
    EXPECT_EQ(stick->NormalizedStickPosition(), 0.0f);
    EXPECT_EQ(StickAt(), glm::vec2(kRest));
    // The knob returns along with the stick, so no offset is left over from the pull of 80 units.
    EXPECT_EQ(KnobAt(), glm::vec2(kRest));
    EXPECT_FALSE(stick->DirectionalIndicator()->ActiveSelf());
    Frame();
    EXPECT_EQ(deactivated, 1);  // released once
}

TEST_F(StickControllerTest, ATouchWhileTheRoomIsBuiltIsTakenAndThenReleased) {
    Controller().ChangeState(GameplayState::LevelConstruction);
    std::vector<std::string> order;
    // The fixture's counters tell how many events came but not in which order, so this test
    // records both kinds in one list.
    Engine::Subscription a = StickController::ActivateTouch.Subscribe([&] { order.push_back("activate"); });
    Engine::Subscription d = StickController::DeactivateTouch.Subscribe([&] { order.push_back("deactivate"); });
    ScriptedInput::FingerDown(1, {100.0f, 100.0f});
    Frame();
    // Both events come within the single frame of the touch: the stick is taken first, then let go
    // because the state does not allow input.
    EXPECT_EQ(order, (std::vector<std::string>{"activate", "deactivate"}));
    EXPECT_FALSE(stick->HasMonitoredFinger());
    // The finger is still down and now moves. It must not take the stick again, so the list keeps
    // its two entries.
    ScriptedInput::FingerMove(1, {100.0f, 200.0f});
    Frame();
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f));
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(StickControllerTest, ABossIntroReleasesAHeldStick) {
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    Quor::GameplayEvents::IntroStart.Raise();
    // The release is checked after a frame has run, whereas the end of the intro below shows in
    // the flags straight after the event.
    Frame();
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(stick->IsBossIntro());
    Quor::GameplayEvents::IntroComplete.Raise();
    EXPECT_FALSE(stick->IsBossIntro());
    EXPECT_TRUE(stick->InputAllowed());
}

TEST_F(StickControllerTest, ClosingTheLevelUpScreenDeactivatesTwiceWhenHeldAndOnceWhenNot) {
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    Quor::GameplayEvents::OnStartLevelUp.Raise();
    EXPECT_FALSE(stick->Active());
    // Read normally, this move would turn the direction to (1, 0). The value from before the
    // screen opened is kept instead.
    ScriptedInput::FingerMove(1, {180.0f, 100.0f});
    Frame();
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f, 1.0f));  // not read while the screen is open
    Quor::GameplayEvents::OnFinishLevelUp.Raise();
    // Closing the screen with a finger on the stick raises the event twice, so the count goes from
    // 0 to 2. The second round has no finger and adds one, giving 3. Listeners must therefore cope
    // with a deactivation that had no matching activation.
    EXPECT_EQ(deactivated, 2);
    EXPECT_FALSE(stick->HasMonitoredFinger());
    EXPECT_TRUE(stick->Active());

    Quor::GameplayEvents::OnStartLevelUp.Raise();
    Quor::GameplayEvents::OnFinishLevelUp.Raise();
    EXPECT_EQ(deactivated, 3);
}

TEST_F(StickControllerTest, TheStatesSwitchReadingOffAndOn) {
    Controller().ChangeState(GameplayState::LevelDestruction);
    EXPECT_FALSE(stick->Active());
    // Moved off its place on purpose; otherwise the check after PreCombat would pass even if
    // nothing put the stick back.
    stick->GetTransform().SetPosition({50.0f, 60.0f, 0.0f});
    Controller().ChangeState(GameplayState::PreCombat);
    EXPECT_TRUE(stick->Active());
    EXPECT_EQ(StickAt(), glm::vec2(kRest));  // back where set-up found it
}

TEST_F(StickControllerTest, LosingFocusReleasesTheStick) {
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    // Pausing the runtime plays the part of lost focus. The release happens inside this call, as
    // no frame runs before the checks.
    Engine::Runtime::Get().SetPaused(true);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(stick->HasMonitoredFinger());
    Engine::Runtime::Get().SetPaused(false);
}

TEST_F(StickControllerTest, ARangeOfZeroReportsNoInputAndSaysSoOnce) {
    // A range of zero would make the normalised position a division by zero, so the stick has to
    // report zero for both values. Two drag positions are read to show that the message is logged
    // once and not for each reading.
    stick->SetMovementRange(0.0f);
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    ScriptedInput::FingerMove(1, {180.0f, 100.0f});
    Frame();
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f));
    EXPECT_EQ(stick->NormalizedStickPosition(), 0.0f);
    EXPECT_EQ(LogCount("movementRange"), 1u);
}

TEST_F(StickControllerTest, ANewStickReplacesTheOldOne) {
    // The Ref turns false when its object is destroyed, which lets the test see that the old stick
    // is gone. After the frame the fixture's stick pointer is dangling, so from there on only the
    // counters are used.
    Engine::Ref<Engine::GameObject> first = &stick->GetGameObject();
    StickController* second = Spawn();
    EXPECT_EQ(StickController::Instance(), second);
    Frame();
    EXPECT_FALSE(first);
    // Only the new stick follows fingers: one activation per touch.
    ScriptedInput::FingerDown(1, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(activated, 1);
}

TEST_F(StickControllerTest, AStickWithoutItsIndicatorWarnsAndStillWorks) {
    Engine::GameObject& object = Engine::GameObject::Create("BareStick");
    StickController& bare = object.AddComponent<StickController>();
    // The warning is already there when AddComponent returns, before any state change.
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Warning, "Directional Indicator ref is null!"));
    // The component missed the state changes made in SetUp, so they are run through again to set
    // it up and switch reading on.
    Controller().ChangeState(GameplayState::Setup);
    Controller().ChangeState(GameplayState::PreCombat);
    Drag({100.0f, 100.0f}, {100.0f, 180.0f});
    EXPECT_EQ(bare.CurrentInput(), glm::vec2(0.0f, 1.0f));
}

// The stick's look: its base and knob images show only while a finger holds
// it, at the stick's and the knob's pixels in canvas units (here 2 pixels a
// unit), the base wide enough for the knob's whole travel.
TEST_F(StickControllerTest, TheBaseAndKnobShowWhileHeldWhereTheStickAndKnobAreInCanvasUnits) {
    // At 2 pixels a unit, a stick at pixel (100, 100) has to appear at (50, 50), so a missing
    // conversion would show in the numbers.
    stick->GetGameObject().GetComponent<Engine::UI::Canvas>()->SetScaleFactor(2.0f);
    Engine::GameObject& base = stick->GetTransform().Find("Base")->GetGameObject();
    Engine::GameObject& knob = *stick->Knob();
    const auto shown = [](Engine::GameObject& element) { return element.GetComponent<Engine::UI::Image>()->Enabled(); };
    const auto at = [](Engine::GameObject& element) {
        return element.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
    };
    Frame();
    EXPECT_FALSE(shown(base));
    EXPECT_FALSE(shown(knob));

    Drag({100.0f, 100.0f}, {100.0f, 300.0f});  // beyond the 50 px range: the knob stops at its edge
    EXPECT_TRUE(shown(base));
    EXPECT_TRUE(shown(knob));
    EXPECT_EQ(at(base), glm::vec2(50.0f, 50.0f));
    // The finger pulls 200 pixels but the knob stops after 50, at pixel (100, 150), which is (50,
    // 75) in canvas units.
    EXPECT_EQ(at(knob), glm::vec2(50.0f, 75.0f));
    const float knobSize = knob.GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;
    // The knob travels 50 pixels to either side, 100 in all or 50 units. Adding one knob width
    // keeps the whole knob on the base at both ends.
    EXPECT_EQ(base.GetComponent<Engine::UI::RectTransform>()->SizeDelta(), glm::vec2(50.0f + knobSize));

    ScriptedInput::FingerUp(1);
    Frame();
    EXPECT_FALSE(shown(base));
    EXPECT_FALSE(shown(knob));
    // The look changes nothing the stick reports.
    EXPECT_EQ(stick->CurrentInput(), glm::vec2(0.0f));
    EXPECT_EQ(StickAt(), glm::vec2(kRest));
}

}  // namespace

// The indicator's mark rides the base's rim towards the finger, wherever the
// finger pulls (here 2 pixels a canvas unit, the stick centred at 50, 50).
TEST_F(StickControllerTest, TheIndicatorSitsOnTheBasesRimTowardsTheFinger) {
    stick->GetGameObject().GetComponent<Engine::UI::Canvas>()->SetScaleFactor(2.0f);
    Engine::GameObject& indicator = *stick->DirectionalIndicator();
    const float knobSize = stick->Knob()->GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;
    // Half the base's width: 50 pixels of travel are 25 units, plus half a knob.
    const float rim = 25.0f + 0.5f * knobSize;
    // The pulls are 200, 30 and about 42 pixels long, one beyond the range of 50 and two inside
    // it. The mark is expected at the same distance for all three, as only the direction counts.
    const struct {
        glm::vec2 finger;
        glm::vec2 direction;
    } cases[] = {
        {{100.0f, 300.0f}, {0.0f, 1.0f}},
        {{130.0f, 100.0f}, {1.0f, 0.0f}},
        {{70.0f, 70.0f}, {-0.70710678f, -0.70710678f}},
    };
    for (const auto& c : cases) {
        Drag({100.0f, 100.0f}, c.finger);
        ASSERT_TRUE(indicator.ActiveSelf());
        const glm::vec2 at = indicator.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
        const glm::vec2 expected = glm::vec2(50.0f, 50.0f) + c.direction * rim;
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.finger.x << ", " << c.finger.y;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << c.finger.x << ", " << c.finger.y;
        ScriptedInput::FingerUp(1);
        Frame();
        EXPECT_FALSE(indicator.ActiveSelf());
    }
}
