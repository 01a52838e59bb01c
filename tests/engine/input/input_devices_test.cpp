// The event queue, the devices and the touch service.

#include "engine/engine_fixture.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/touch_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Input;

// Tests change the devices by queuing scripted events and read the outcome through this const view
// once a frame has run.
class InputDevicesTest : public EngineTesting::EngineFixture {
protected:
    const Devices& devices() const { return InputSystem::Get().GetDevices(); }
};

TEST_F(InputDevicesTest, QueuedEventsLandInTheNextFramesInputPhase) {
    ScriptedInput::PressKey("e");
    ScriptedInput::FingerDown(7, {10.0f, 20.0f});
    // Queuing alone changes no device state; the frame below delivers the events.
    EXPECT_FALSE(devices().Key("e"));
    EXPECT_FALSE(devices().AnyTouch());
    Frames(1);
    EXPECT_TRUE(devices().Key("e"));
    EXPECT_TRUE(devices().AnyKey());
    EXPECT_EQ(devices().Touch(0).position, glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(InputSystem::Get().PendingEvents(), 0u);

    // A handler that queues while the frame runs is heard one frame later.
    TouchService::Enable();
    int downs = 0;
    Engine::Subscription sub = TouchService::FingerDown().Subscribe([&](const Finger&) {
        // Only the first touch queues another. Without the condition every finger heard would
        // queue one more, and the count would grow each frame.
        if (++downs == 1) ScriptedInput::FingerDown(8, {1.0f, 1.0f});
    });
    ScriptedInput::FingerDown(9, {5.0f, 5.0f});
    Frames(1);
    // Finger 7 was already down before the service was enabled and is not announced afterwards, so
    // only finger 9 counts here.
    EXPECT_EQ(downs, 1);
    Frames(1);
    EXPECT_EQ(downs, 2);
}

TEST_F(InputDevicesTest, ResetDropsQueuedEventsAndReleasesEverything) {
    ScriptedInput::PressKey("w");
    Frames(1);
    // "w" is already held while "e" is still waiting in the queue, so the reset has to clear both
    // places. The frame after it would deliver "e" if it had survived.
    ScriptedInput::PressKey("e");
    Engine::Runtime::Get().Reset();
    Frames(1);
    EXPECT_FALSE(devices().Key("w"));
    EXPECT_FALSE(devices().Key("e"));
}

TEST_F(InputDevicesTest, FingersTakeTheLowestFreeSlotAndTheFirstStaysPrimary) {
    ScriptedInput::FingerDown(100, {1.0f, 1.0f});
    ScriptedInput::FingerDown(200, {2.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(devices().SlotOfTouch(100), 0);
    EXPECT_EQ(devices().SlotOfTouch(200), 1);
    EXPECT_EQ(devices().PrimaryTouch(), 0);
    EXPECT_EQ(devices().PointerPosition(), glm::vec2(1.0f, 1.0f));  // a second finger does not move the pointer

    // Events apply in the order queued: lifting finger 100 frees slot 0 before finger 300 looks
    // for a place. In the other order slot 0 would still be taken.
    ScriptedInput::FingerUp(100);
    ScriptedInput::FingerDown(300, {3.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(devices().SlotOfTouch(300), 0);
    EXPECT_EQ(devices().PrimaryTouch(), 0);  // no finger was primary when it touched
}

TEST_F(InputDevicesTest, MoreFingersThanSlotsAndStrayMovesAreIgnored) {
    // Ids up to kMaxTouches - 1 fill the slots and three more find none, so id kMaxTouches + 1 has
    // no slot.
    for (int id = 0; id < Devices::kMaxTouches + 3; ++id) ScriptedInput::FingerDown(id, {float(id), 0.0f});
    // A move for a finger that never went down must not claim a slot.
    ScriptedInput::FingerMove(999, {5.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(devices().SlotOfTouch(Devices::kMaxTouches + 1), -1);
    EXPECT_EQ(devices().Touch(Devices::kMaxTouches + 1).touching, false);  // out of range reads as nothing
    EXPECT_EQ(devices().SlotOfTouch(999), -1);
}

TEST_F(InputDevicesTest, TouchServiceRaisesFingersOnlyWhileEnabled) {
    std::vector<std::string> heard;
    Engine::Subscription down =
        TouchService::FingerDown().Subscribe([&](const Finger& f) { heard.push_back("down" + std::to_string(f.index)); });
    Engine::Subscription up =
        TouchService::FingerUp().Subscribe([&](const Finger& f) { heard.push_back("up" + std::to_string(f.index)); });

    // Takes slot 0 unheard, since the service is not enabled yet.
    ScriptedInput::FingerDown(1, {0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(heard.empty());

    TouchService::Enable();
    TouchService::Enable();
    TouchService::Disable();  // counted: still enabled once
    ScriptedInput::FingerDown(2, {4.0f, 4.0f});
    ScriptedInput::FingerUp(1);
    Frames(1);
    // The numbers are slots, not finger ids: finger 2 landed in slot 1 while finger 1 still held
    // slot 0. The lift is heard although that finger's touch came before enabling.
    EXPECT_EQ(heard, (std::vector<std::string>{"down1", "up0"}));
    ASSERT_EQ(TouchService::ActiveFingers().size(), 1u);
    EXPECT_EQ(TouchService::ActiveFingers()[0].ScreenPosition(), glm::vec2(4.0f, 4.0f));
}

TEST_F(InputDevicesTest, AFingerKeptAcrossFramesEndsWithItsTouchEvenWhenTheSlotIsReused) {
    TouchService::Enable();
    Finger kept;
    Engine::Subscription down = TouchService::FingerDown().Subscribe([&](const Finger& f) {
        // A default Finger has a negative index, so only the first touch is stored and the later
        // one cannot overwrite it.
        if (kept.index < 0) kept = f;
    });
    ScriptedInput::FingerDown(1, {0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(kept.IsActive());
    ScriptedInput::FingerUp(1);
    ScriptedInput::FingerDown(2, {9.0f, 9.0f});
    Frames(1);
    // The new touch sits in the very slot the kept finger names, so IsActive has to tell touches
    // apart and not just check whether the slot is in use.
    EXPECT_EQ(devices().SlotOfTouch(2), kept.index);
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(InputDevicesTest, LosingFocusLiftsEveryFingerAndReleasesKeysAndButtons) {
    TouchService::Enable();
    int ups = 0;
    Engine::Subscription up = TouchService::FingerUp().Subscribe([&](const Finger&) { ++ups; });
    ScriptedInput::FingerDown(1, {0.0f, 0.0f});
    ScriptedInput::FingerDown(2, {1.0f, 0.0f});
    ScriptedInput::PressKey("w");
    ScriptedInput::PressButton("buttonNorth");
    ScriptedInput::SetStick("leftStick", {1.0f, 0.0f});
    Frames(1);
    // No release is scripted for anything held above, so every one checked below follows from
    // losing focus.
    ScriptedInput::SetFocus(false);
    Frames(1);
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(devices().AnyTouch());
    EXPECT_FALSE(devices().AnyKey());
    EXPECT_FALSE(devices().GamepadButton("buttonNorth"));
    EXPECT_EQ(devices().GamepadStick("leftStick"), glm::vec2(0.0f));
}

TEST_F(InputDevicesTest, ScreenAndAnalogueValuesAreKeptWithinTheirRanges) {
    ScriptedInput::SetScreen({1080.0f, 1920.0f}, 463.0f);
    ScriptedInput::SetStick("leftStick", {3.0f, -2.0f});
    ScriptedInput::SetTrigger("rightTrigger", 7.0f);
    Frames(1);
    EXPECT_EQ(devices().ScreenSize(), glm::vec2(1080.0f, 1920.0f));
    EXPECT_FLOAT_EQ(devices().ScreenDpi(), 463.0f);
    // Each axis is limited by itself: 3 becomes 1 and -2 becomes -1. Scaling by length would have
    // kept the direction and given different numbers.
    EXPECT_EQ(devices().GamepadStick("leftStick"), glm::vec2(1.0f, -1.0f));
    EXPECT_FLOAT_EQ(devices().GamepadTrigger("rightTrigger"), 1.0f);
}

}  // namespace
