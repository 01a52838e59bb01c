// The SDL input backend on events made by hand (no display needed): what
// each SDL event becomes once the input system has applied it.

#include "engine/engine_fixture.h"
#include "engine/input/input_system.h"
#include "engine/window/sdl/sdl_input_backend.h"
#include "engine/window/sdl/sdl_key_names.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

namespace {

using Engine::Input::Devices;
using Engine::Input::InputSystem;
using Engine::Sdl::SdlInputBackend;
using Engine::Sdl::Viewport;

// Turns hand-made SDL events into device state in two steps: an SdlInputBackend handles each event
// against a fixed viewport, then a frame lets the shared InputSystem apply what was queued. Checks
// on the devices therefore come after a frame, while checks on Handle's own result need none. The
// small builders zero the event and fill in just the fields the tests rely on. Held buttons,
// fingers and the adopted controller carry over from one step to the next within a test, so the
// order of the steps matters.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// The button mask in motion.state stays zero, so a drag has to be known from the press fed
// earlier, not from the motion event itself.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Finger coordinates are fractions of the window from 0 to 1 with y growing downwards, unlike the
// mouse builders, which take window points.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Only the scancode is set and the keysym's sym stays zero, so keys are told apart by their
// physical place, not by the keyboard layout.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// GoogleTest builds a new fixture for each test, so every test starts with a fresh backend that
// has adopted no controller.
class SdlInputBackendTest : public EngineTesting::EngineFixture {
protected:
    // Handles the events, then runs the frame whose input phase applies them.
    void Feed(std::initializer_list<SDL_Event> events) {
        // Handle's result is ignored here, so tests that care about it call Handle directly. All
        // events of one call land in the same frame, in list order.
        for (const SDL_Event& event : events) backend.Handle(event, viewport);
        Frames(1);
    }
    const Devices& Input() const { return InputSystem::Get().GetDevices(); }

    SdlInputBackend backend;
    // A 540 x 960 window on a display of twice the density.
    Viewport viewport{{540, 960}, {1080, 1920}};
};

TEST_F(SdlInputBackendTest, TheLeftButtonAndItsDragAreAFingerOfTheirOwnAndTheMouse) {
    // The press at (100, 900) doubles to (200, 1800) in drawable pixels, and flipping y gives 1920
    // - 1800 = 120.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900)});
    const int slot = Input().SlotOfTouch(SdlInputBackend::kMouseTouchId);
    // A negative slot means no such finger. The test must stop then, because the slot is used as
    // an index below.
    ASSERT_GE(slot, 0);
    // Drawable pixels, origin bottom left.
    EXPECT_EQ(Input().Touch(slot).position, glm::vec2(200, 120));
    EXPECT_TRUE(Input().MouseButton("leftButton"));
    EXPECT_EQ(Input().MousePosition(), glm::vec2(200, 120));

    Feed({MouseMotion(150, 850)});
    EXPECT_EQ(Input().Touch(slot).position, glm::vec2(300, 220));
    // The start position stays where the press landed while the position follows the drag.
    EXPECT_EQ(Input().Touch(slot).startPosition, glm::vec2(200, 120));

    Feed({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 850)});
    EXPECT_FALSE(Input().AnyTouch());
    EXPECT_FALSE(Input().MouseButton("leftButton"));

    // Moving with no button held moves the pointer only.
    Feed({MouseMotion(10, 10)});
    EXPECT_FALSE(Input().AnyTouch());
    EXPECT_EQ(Input().PointerPosition(), glm::vec2(20, 1900));
}

TEST_F(SdlInputBackendTest, OtherButtonsAreTheMouseOnlyAndASecondDownMakesNoSecondFinger) {
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10)});
    EXPECT_TRUE(Input().MouseButton("rightButton"));
    EXPECT_FALSE(Input().AnyTouch());
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
          MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 20)});
    int fingers = 0;
    // Counts over all slots, since SlotOfTouch returns a single slot and could not reveal a second
    // finger under the same id.
    for (int i = 0; i < Devices::kMaxTouches; ++i) fingers += Input().Touch(i).touching ? 1 : 0;
    EXPECT_EQ(fingers, 1);
}

TEST_F(SdlInputBackendTest, TouchMadeMouseEventsAreDroppedAndTouchesAreFingersByTheirId) {
    // SDL marks the mouse events it makes from a touch with SDL_TOUCH_MOUSEID. Taking them as well
    // would count one touch twice, as a finger and as the mouse.
    EXPECT_FALSE(backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID), viewport));
    EXPECT_FALSE(backend.Handle(MouseMotion(120, 100, SDL_TOUCH_MOUSEID), viewport));
    // Handle returning false is not the whole check: the frame would apply anything that had been
    // queued all the same.
    Frames(1);
    EXPECT_FALSE(Input().AnyTouch());
    EXPECT_FALSE(Input().MouseButton("leftButton"));

    // Finger 7 lands at 0.25 * 1080 = 270 and 1920 - 0.75 * 1920 = 480.
    Feed({Touch(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Touch(SDL_FINGERDOWN, 8, 0.5f, 0.5f)});
    const int first = Input().SlotOfTouch(7);
    ASSERT_GE(first, 0);
    EXPECT_GE(Input().SlotOfTouch(8), 0);
    EXPECT_EQ(Input().Touch(first).position, glm::vec2(270, 480));
    Feed({Touch(SDL_FINGERMOTION, 7, 0.5f, 0.25f), Touch(SDL_FINGERUP, 8, 0.5f, 0.5f)});
    // The slot found at the press still holds finger 7 after finger 8 has lifted, so a slot stays
    // valid for as long as its finger is down.
    EXPECT_EQ(Input().Touch(first).position, glm::vec2(540, 1440));
    EXPECT_LT(Input().SlotOfTouch(8), 0);
}

TEST_F(SdlInputBackendTest, KeysGoByControlNameAndRepeatsAreDropped) {
    struct Case {
        SDL_Scancode scancode;
        const char* name;
    };
    // SDL numbers the digit row 1 to 9 and then 0, so 0 does not follow from counting up from "0".
    // The keypad's 0 has a name of its own.
    const Case cases[] = {{SDL_SCANCODE_W, "w"},          {SDL_SCANCODE_E, "e"},         {SDL_SCANCODE_LSHIFT, "leftShift"},
                          {SDL_SCANCODE_SPACE, "space"},  {SDL_SCANCODE_1, "1"},         {SDL_SCANCODE_0, "0"},
                          {SDL_SCANCODE_F12, "f12"},      {SDL_SCANCODE_UP, "upArrow"}, {SDL_SCANCODE_KP_0, "numpad0"},
                          {SDL_SCANCODE_ESCAPE, "escape"}};
    for (const Case& c : cases) EXPECT_EQ(Engine::Sdl::KeyControlName(c.scancode), c.name) << c.name;
    // A key without a control name gives an empty name.
    EXPECT_TRUE(Engine::Sdl::KeyControlName(SDL_SCANCODE_APPLICATION).empty());

    Feed({Key(SDL_KEYDOWN, SDL_SCANCODE_W)});
    EXPECT_TRUE(Input().Key("w"));
    // A repeat of a key let go in the same frame must not press it again.
    Feed({Key(SDL_KEYUP, SDL_SCANCODE_W), Key(SDL_KEYDOWN, SDL_SCANCODE_W, true)});
    EXPECT_FALSE(Input().Key("w"));
}

TEST_F(SdlInputBackendTest, OnlyTheFirstControllerIsTheGamepadAndItsLeavingReleasesIt) {
    auto axis = [](SDL_JoystickID which, Uint8 axisId, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = which;
        event.caxis.axis = axisId;
        event.caxis.value = value;
        return event;
    };
    auto button = [](SDL_JoystickID which, Uint8 buttonId, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = which;
        event.cbutton.button = buttonId;
        return event;
    };
    EXPECT_FALSE(backend.Handle(axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), viewport));  // none adopted yet
    EXPECT_TRUE(backend.AdoptController(3));
    // The first controller keeps its place until it is dropped; a second one is refused, not
    // swapped in.
    EXPECT_FALSE(backend.AdoptController(4));
    // SDL's stick y is negative when pushed up, so -32768 must read as +1. Its range is uneven
    // too: 32768 / 32767 would be slightly over 1, and the exact comparison below would fail.
    // Controller 4's events are mixed in to show that they change nothing.
    Feed({axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), axis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768),
          axis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), button(3, SDL_CONTROLLER_BUTTON_Y, true),
          axis(4, SDL_CONTROLLER_AXIS_RIGHTX, 32767), button(4, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_EQ(Input().GamepadStick("leftStick"), glm::vec2(1.0f, 1.0f));  // pushed up reads up
    EXPECT_FLOAT_EQ(Input().GamepadTrigger("rightTrigger"), 1.0f);
    EXPECT_TRUE(Input().GamepadButton("buttonNorth"));
    EXPECT_EQ(Input().GamepadStick("rightStick"), glm::vec2(0.0f));
    EXPECT_FALSE(Input().GamepadButton("buttonSouth"));

    backend.DropController(4);  // not ours: nothing
    EXPECT_EQ(backend.Controller(), 3);
    backend.DropController(3);
    // No centring or button-up event was fed, so the release comes from the drop itself and shows
    // once this frame has applied it.
    Frames(1);
    EXPECT_EQ(Input().GamepadStick("leftStick"), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(Input().GamepadTrigger("rightTrigger"), 0.0f);
    EXPECT_FALSE(Input().GamepadButton("buttonNorth"));
    EXPECT_TRUE(backend.AdoptController(4));
}

TEST_F(SdlInputBackendTest, WindowEventsAreNotInput) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(backend.Handle(event, viewport));
    event.type = SDL_QUIT;
    EXPECT_FALSE(backend.Handle(event, viewport));
    // No frame has run since the events were handled, so anything they had queued would still be
    // counted here.
    EXPECT_EQ(InputSystem::Get().PendingEvents(), 0u);
}

}  // namespace
