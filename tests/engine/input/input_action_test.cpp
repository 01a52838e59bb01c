// Input actions: the phases of each action type, the interactions, enabling
// and disabling (from inside a handler too), and the asset's lookups.

#include "engine/engine_fixture.h"
#include "engine/input/input_action.h"
#include "engine/input/scripted_input.h"
#include "engine/log/capture_sink.h"

#include "engine/input/input_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace Engine::Input;
using namespace InputTesting;

// Base for the action tests: scripted events are queued, a frame delivers them, and the recorder
// keeps the phases and contexts that action "A" raised. The sink exists before Make runs, so
// warnings logged while an asset is being built are caught too.
class InputActionTest : public EngineTesting::EngineFixture {
protected:
    // Builds the asset, enables it and follows action "A".
    InputAction& Make(const InputActionDescription& description) {
        // Replacing the asset destroys the previous one, so an action reference from an earlier
        // Make must not be used afterwards.
        asset = std::make_unique<InputActionAsset>(description);
        // Dereferenced unchecked: the description must hold a map "Test" with an action "A".
        InputAction& action = *asset->FindAction("Test/A");
        // Followed before Enable, so no phase can be raised unheard.
        recorder.Follow(action);
        asset->Enable();
        return action;
    }
    void Step(double seconds = 1.0 / 60.0) { Frames(1, seconds); }
    // Frames of at most 0.05 s, so no frame is clamped by the longest frame time.
    void Wait(double seconds) {
        // Wait(0.12) runs frames of 0.05, 0.05 and 0.02 s. The small bound absorbs the rounding
        // left by repeated subtraction, which could otherwise add one more frame of almost no
        // length.
        for (; seconds > 1e-9; seconds -= 0.05) Frames(1, std::min(seconds, 0.05));
    }

    std::unique_ptr<InputActionAsset> asset;
    Recorder recorder;
    Engine::Log::CaptureSink sink;
};

// One control is pressed, changed and released, with a frame after each. The last three strings
// are the phases expected from each step, joined by spaces; an empty string means that nothing may
// be heard.
struct PhaseCase {
    const char* name;
    InputActionType type;
    const char* path;
    const char* interactions;
    std::function<void()> press;
    std::function<void()> change;
    std::function<void()> release;
    const char* afterPress;
    const char* afterChange;
    const char* afterRelease;
};

TEST_F(InputActionTest, EachTypeAndPressBehaviourGoesThroughItsPhases) {
    // Each helper returns a closure holding its own copy of the argument, so the table can store
    // the input now and play it later.
    auto key = [](bool down) { return [down] { down ? ScriptedInput::PressKey("e") : ScriptedInput::ReleaseKey("e"); }; };
    auto stick = [](glm::vec2 v) { return [v] { ScriptedInput::SetStick("leftStick", v); }; };
    auto none = [] {};
    // The rows differ where the types do. Back at rest, a value action is canceled while a
    // pass-through action performs once more. A button stays quiet at a trigger value of 0.3 and
    // starts at 0.9. Press performs on the press by default, on the release with behavior 1 and on
    // both with behavior 2.
    const PhaseCase cases[] = {
        {"button", InputActionType::Button, "<Keyboard>/e", "", key(true), none, key(false),
         "started performed", "", "canceled"},
        {"half trigger is no press", InputActionType::Button, "<Gamepad>/rightTrigger", "",
         [] { ScriptedInput::SetTrigger("rightTrigger", 0.3f); }, [] { ScriptedInput::SetTrigger("rightTrigger", 0.9f); },
         [] { ScriptedInput::SetTrigger("rightTrigger", 0.0f); }, "", "started performed", "canceled"},
        {"value", InputActionType::Value, "<Gamepad>/leftStick", "", stick({0.5f, 0.0f}), stick({0.0f, 0.5f}),
         stick({0.0f, 0.0f}), "started performed", "performed", "canceled"},
        {"pass-through", InputActionType::PassThrough, "<Gamepad>/leftStick", "", stick({0.5f, 0.0f}),
         stick({0.0f, 0.5f}), stick({0.0f, 0.0f}), "performed", "performed", "performed"},
        {"press only", InputActionType::Button, "<Keyboard>/e", "Press", key(true), none, key(false),
         "started performed", "", "canceled"},
        {"release only", InputActionType::Button, "<Keyboard>/e", "Press(behavior=1)", key(true), none, key(false),
         "started", "", "performed canceled"},
        {"press and release", InputActionType::PassThrough, "<Keyboard>/e", "Press(behavior=2)", key(true), none,
         key(false), "started performed", "", "performed canceled"},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorder = Recorder{};
        Make(OneAction(c.type, {Binding("A", c.path, c.interactions)}));
        c.press();
        Step();
        EXPECT_EQ(recorder.Joined(), c.afterPress);
        // Cleared after each step, so every expectation covers the phases of that step alone.
        recorder.Clear();
        c.change();
        Step();
        EXPECT_EQ(recorder.Joined(), c.afterChange);
        recorder.Clear();
        c.release();
        Step();
        EXPECT_EQ(recorder.Joined(), c.afterRelease);
        asset.reset();
        // Returns the devices to rest, so nothing held in one case can leak into the next.
        Engine::Runtime::Get().Reset();
    }
}

// Both events arrive in a single frame, at whose end the key is up again. Comparing only the state
// between frames would miss the press, so the events have to be handled one by one.
TEST_F(InputActionTest, ThePressAndReleaseOfOneFrameAreBothHeard) {
    Make(OneAction(InputActionType::Button, {Binding("A", "<Keyboard>/e")}));
    ScriptedInput::PressKey("e");
    ScriptedInput::ReleaseKey("e");
    Step();
    EXPECT_EQ(recorder.Joined(), "started performed canceled");
}

TEST_F(InputActionTest, TheContextCarriesTheValueAndTheControl) {
    InputAction& action = Make(OneAction(InputActionType::Value, {Binding("A", "<Gamepad>/leftStick")}));
    ScriptedInput::SetStick("leftStick", {0.6f, 0.8f});
    Step();
    // Index 0 is the started context and index 1 the performed one, which the checks below read.
    ASSERT_EQ(recorder.contexts.size(), 2u);
    EXPECT_EQ(recorder.contexts[1].ReadValue<glm::vec2>(), glm::vec2(0.6f, 0.8f));
    // Read as a float, a stick gives its length: the root of 0.36 + 0.64 is 1.
    EXPECT_FLOAT_EQ(recorder.contexts[1].ReadValue<float>(), 1.0f);
    EXPECT_TRUE(recorder.contexts[1].ReadValueAsButton());
    EXPECT_EQ(recorder.contexts[1].Control(), "<Gamepad>/leftStick");
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.6f, 0.8f));
    action.Disable();
    // The stick is still held at (0.6, 0.8), so the zero comes from disabling and not from the
    // device.
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.0f));
}

TEST_F(InputActionTest, TheMostActuatedBindingDrivesAValueAction) {
    InputAction& action = Make(OneAction(
        InputActionType::Value, {Binding("A", "<Gamepad>/leftStick"), Binding("A", "<Gamepad>/rightStick")}));
    ScriptedInput::SetStick("leftStick", {0.2f, 0.0f});
    ScriptedInput::SetStick("rightStick", {0.0f, -0.9f});
    Step();
    // Actuation goes by magnitude, not sign: -0.9 on the right stick beats 0.2 on the left.
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.0f, -0.9f));
    EXPECT_EQ(recorder.contexts.back().Control(), "<Gamepad>/rightStick");
    ScriptedInput::SetStick("rightStick", {0.0f, 0.0f});
    Step();
    EXPECT_EQ(recorder.phases.back(), "performed");  // the left stick still holds it
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.2f, 0.0f));
}

// One timed press sequence and all the phases it should raise from beginning to end.
struct TapCase {
    const char* name;
    const char* interactions;
    // Seconds held, then released for, per press.
    std::vector<std::pair<double, double>> presses;
    const char* expected;
};

TEST_F(InputActionTest, TapsAndMultiTapsAreTimed) {
    // The default MultiTap wants two taps. It starts with the first press and performs once at the
    // end, so the taps in between add no phases. A release lasting 1 s or a second press held 0.5
    // s cancels the sequence.
    const TapCase cases[] = {
        {"quick tap", "Tap(duration=0.2)", {{0.1, 0.1}}, "started performed"},
        {"held too long", "Tap(duration=0.2)", {{0.4, 0.1}}, "started canceled"},
        {"double tap", "MultiTap", {{0.1, 0.1}, {0.1, 0.1}}, "started performed"},
        {"single tap times out", "MultiTap", {{0.1, 1.0}}, "started canceled"},
        {"second press held too long", "MultiTap", {{0.1, 0.1}, {0.5, 0.1}}, "started canceled"},
        {"three taps", "MultiTap(tapCount=3)", {{0.05, 0.05}, {0.05, 0.05}, {0.05, 0.05}}, "started performed"},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorder = Recorder{};
        Make(OneAction(InputActionType::Button, {Binding("A", "<Mouse>/press", c.interactions)}));
        for (const auto& [held, released] : c.presses) {
            ScriptedInput::PressMouseButton();
            // A short frame delivers the event before the waiting begins, so a press lasts
            // slightly longer than the table says: about 0.11 s for 0.1, still well under the 0.2
            // s limit.
            Step(0.01);
            Wait(held);
            ScriptedInput::ReleaseMouseButton();
            Step(0.01);
            Wait(released);
        }
        // Read only after the last released time has passed, so a timeout that falls due while
        // nothing is pressed is included.
        EXPECT_EQ(recorder.Joined(), c.expected);
        asset.reset();
        Engine::Runtime::Get().Reset();
    }
}

TEST_F(InputActionTest, ABindingsOwnInteractionWinsOverTheActions) {
    // The "e" binding brings its own Press that performs on release, while "q" has none and falls
    // back to the action's.
    Make(OneAction(InputActionType::Value, {Binding("A", "<Keyboard>/e", "Press(behavior=1)"), Binding("A", "<Keyboard>/q")},
                   "Press"));
    ScriptedInput::PressKey("e");
    Step();
    EXPECT_EQ(recorder.Joined(), "started");
    ScriptedInput::ReleaseKey("e");
    ScriptedInput::PressKey("q");  // the action's own Press: performed on press
    Step();
    // The record is never cleared, so this is the whole history: "e" starts, its release performs
    // and cancels, and then "q" starts and performs in the same frame.
    EXPECT_EQ(recorder.Joined(), "started performed canceled started performed");
}

TEST_F(InputActionTest, ADisabledActionHearsNothingAndDisablingCancelsWhatIsUnderWay) {
    InputAction& action = Make(OneAction(InputActionType::Button, {Binding("A", "<Keyboard>/e")}));
    ScriptedInput::PressKey("e");
    Step();
    action.Disable();
    // No frame runs between Disable and this check: the cancel is raised inside the call itself.
    EXPECT_EQ(recorder.Joined(), "started performed canceled");
    EXPECT_EQ(action.Phase(), InputActionPhase::Disabled);
    action.Disable();  // again: nothing
    ScriptedInput::ReleaseKey("e");
    // No binding uses "w"; it only gives the frame another key event to process.
    ScriptedInput::PressKey("w");
    Step();
    EXPECT_EQ(recorder.phases.size(), 3u);

    // A key already held when enabled starts nothing until pressed anew.
    ScriptedInput::PressKey("e");
    Step();
    action.Enable();
    // Another key event after enabling must not make the action notice the "e" that was already
    // down. The count stays at 3.
    ScriptedInput::PressKey("w");
    Step();
    EXPECT_EQ(recorder.phases.size(), 3u);
    ScriptedInput::ReleaseKey("e");
    ScriptedInput::PressKey("e");
    Step();
    // Only the fresh press counts, adding started and performed to the earlier 3. The release
    // before it adds nothing.
    EXPECT_EQ(recorder.phases.size(), 5u);
}

TEST_F(InputActionTest, AHandlerThatDisablesTheMapInsideStartedStopsThePress) {
    InputAction& action = Make(OneAction(InputActionType::Button, {Binding("A", "<Keyboard>/e")}));
    // Runs while started is being raised. The action must notice that it was disabled before going
    // on to performed, and the release waiting in the same frame must add nothing either.
    Engine::Subscription reenter = action.started.Subscribe([&](const CallbackContext&) { action.ActionMap().Disable(); });
    ScriptedInput::PressKey("e");
    ScriptedInput::ReleaseKey("e");
    Step();
    EXPECT_EQ(recorder.Joined(), "started canceled");
    EXPECT_FALSE(action.Enabled());
}

TEST_F(InputActionTest, AHandlerMayDestroyTheWholeAsset) {
    InputAction& action = Make(OneAction(InputActionType::Button, {Binding("A", "<Keyboard>/e")}));
    // Destroys the action in the middle of its own event, so the code raising it may not touch the
    // action afterwards. The reference above dangles from then on and is not used again.
    Engine::Subscription destroy = action.started.Subscribe([&](const CallbackContext&) { asset.reset(); });
    ScriptedInput::PressKey("e");
    Step();
    EXPECT_FALSE(asset);
    // Destroying the asset raises no canceled phase, unlike disabling its map.
    EXPECT_EQ(recorder.Joined(), "started");
    ScriptedInput::ReleaseKey("e");
    Step();  // nothing listens any more, nothing dangles
}

TEST_F(InputActionTest, BadBindingsAreLoggedAndLeftOut) {
    // Only the first binding is wholly valid. The other four have one problem each: the path, the
    // interaction, the action name and the processor.
    InputActionDescription description = OneAction(
        InputActionType::Button, {Binding("A", "<Keyboard>/e"), Binding("A", "<Nothing>/x"),
                                  Binding("A", "<Keyboard>/q", "Hold"), Binding("Missing", "<Keyboard>/w"),
                                  Binding("A", "<Keyboard>/r", "", "Invert")});
    InputAction& action = Make(description);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "unknown control path <Nothing>/x"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "unknown interaction Hold"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "names unknown action Missing"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "unknown processor Invert"));
    // Four of the five records name "A" and stay listed, including the one whose path is unknown.
    // Only the binding for "Missing" is absent.
    EXPECT_EQ(action.Bindings().size(), 4u);
    ScriptedInput::PressKey("q");  // a binding without its unknown interaction still works as a button
    Step();
    EXPECT_EQ(recorder.Joined(), "started performed");
}

TEST_F(InputActionTest, CompositeBindingsDriveOneAction) {
    InputActionDescription description = OneAction(InputActionType::Value, {});
    auto part = [](const char* name, const char* path) {
        InputBindingRecord binding = Binding("A", path);
        binding.name = name;
        binding.isPartOfComposite = true;
        return binding;
    };
    // The composite record comes first and its parts follow it in the list, told apart by the two
    // flags. Its path field holds the composite's type and parameters instead of a control.
    InputBindingRecord composite = Binding("A", "2DVector(normalize=false)");
    composite.isComposite = true;
    description.maps[0].bindings = {composite, part("up", "<Keyboard>/w"), part("down", "<Keyboard>/s"),
                                    part("left", "<Keyboard>/a"), part("right", "<Keyboard>/d")};
    InputAction& action = Make(description);
    ScriptedInput::PressKey("w");
    ScriptedInput::PressKey("d");
    Step();
    // Without normalizing, up and right add to (1, 1); a normalized diagonal would be about (0.71,
    // 0.71).
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(1.0f, 1.0f));
    ScriptedInput::ReleaseKey("w");
    ScriptedInput::ReleaseKey("d");
    Step();
    // Each key event is evaluated by itself, even with two in a frame: (0, 1) starts and performs,
    // (1, 1) and (1, 0) perform, and zero cancels.
    EXPECT_EQ(recorder.Joined(), "started performed performed performed canceled");  // w, d, w up, d up
}

TEST_F(InputActionTest, TheBindingMaskAndTheDeviceFilterNarrowTheBindings) {
    InputBindingRecord keyboard = Binding("A", "<Keyboard>/e");
    // A binding may belong to several groups, separated by semicolons.
    keyboard.groups = "Keyboard;Desktop";
    InputBindingRecord pad = Binding("A", "<Gamepad>/buttonNorth");
    pad.groups = "Gamepad";
    Make(OneAction(InputActionType::Button, {keyboard, pad}));
    asset->SetBindingMask("Gamepad");
    ScriptedInput::PressKey("e");
    Step();
    EXPECT_TRUE(recorder.phases.empty());
    // The mask is lifted first, so that the device filter alone decides what is heard next.
    asset->SetBindingMask(std::nullopt);
    asset->SetDevicesFilter(std::vector<std::string>{"Gamepad"});
    // Released and pressed again to make a genuinely new press. A key merely held from before
    // would stay silent even without the filter.
    ScriptedInput::ReleaseKey("e");
    ScriptedInput::PressKey("e");
    ScriptedInput::PressButton("buttonNorth");
    Step();
    EXPECT_EQ(recorder.Joined(), "started performed");
    EXPECT_EQ(recorder.contexts.back().Control(), "<Gamepad>/buttonNorth");
}

TEST_F(InputActionTest, TheAssetFindsMapsAndActionsByName) {
    Make(OneAction(InputActionType::Button, {}));
    EXPECT_NE(asset->FindActionMap("Test"), nullptr);
    EXPECT_EQ(asset->FindActionMap("Menu"), nullptr);
    // A bare action name finds the same object as the name qualified by its map.
    EXPECT_EQ(asset->FindAction("A"), asset->FindAction("Test/A"));
    EXPECT_EQ(asset->FindAction("Other/A"), nullptr);
    EXPECT_TRUE(asset->Contains(*asset->FindAction("A")));
    // Built from an identical description, so the names match. Contains must therefore go by the
    // action's identity and not by its name.
    InputActionAsset other(OneAction(InputActionType::Button, {}));
    EXPECT_FALSE(asset->Contains(*other.FindAction("A")));
    EXPECT_EQ(asset->AllActions().size(), 1u);
}

}  // namespace
