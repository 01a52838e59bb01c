// PlayerInput: the authored description, the map views and their receivers.

#include "hero/input/hero_input_fixture.h"
#include "hero/input/player_input.h"

#include "engine/content/content.h"
#include "engine/object/programming_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace HeroInputTesting;
using Engine::Input::InputActionType;
using Quor::PlayerInput;

// A receiver of both maps that writes down what it hears as "Action:phase".
class Receiver : public Engine::Component, public PlayerInput::IGameplayActions, public PlayerInput::IMenuActions {
public:
    // Entries are appended in the order the calls arrive, so a test can compare the whole sequence
    // across actions. Tests clear it between steps to look at one step alone.
    std::vector<std::string> heard;
    // Optional hook that OnKey runs after it has noted the phase, so whatever the hook sets off
    // lands in heard after the Key entry that caused it. It stays empty unless a test assigns it.
    std::function<void(const PlayerInput::Context&)> onKey;

    void OnMovement(const PlayerInput::Context& c) override { Note("Movement", c); }
    void OnTouch(const PlayerInput::Context& c) override { Note("Touch", c); }
    void OnTap(const PlayerInput::Context& c) override { Note("Tap", c); }
    void OnDoubleTap(const PlayerInput::Context& c) override { Note("DoubleTap", c); }
    void OnSwipe(const PlayerInput::Context& c) override { Note("Swipe", c); }
    void OnWeaponSwap(const PlayerInput::Context& c) override { Note("WeaponSwap", c); }
    void OnDash(const PlayerInput::Context& c) override { Note("Dash", c); }
    void OnKey(const PlayerInput::Context& c) override {
        Note("Key", c);
        if (onKey) onKey(c);
    }
    void OnPress(const PlayerInput::Context& c) override { Note("Press", c); }
    void OnPressReleased(const PlayerInput::Context& c) override { Note("PressReleased", c); }

private:
    // The phase's numeric value indexes the name table, so the table must keep the order of the
    // phase enum and hold a name for each value. A Dash in phase 3, for example, is noted as
    // "Dash:performed".
    void Note(const char* action, const PlayerInput::Context& c) {
        static const char* names[] = {"disabled", "waiting", "started", "performed", "canceled"};
        heard.push_back(std::string(action) + ":" + names[static_cast<int>(c.Phase())]);
    }
};

class PlayerInputTest : public HeroInputFixture {
protected:
    // Each call puts a receiver on a game object of its own, so one can be destroyed without
    // touching another. The reference is good only as long as that object lives.
    Receiver& MakeReceiver(const char* name = "Receiver") {
        return Engine::GameObject::Create(name).AddComponent<Receiver>();
    }
    // Returns a copy, so a test may cut maps or actions out of it without changing the loaded
    // asset. A failed load is recorded as a test failure and yields an empty description, which
    // avoids dereferencing null; ASSERT cannot be used here because the function returns a value.
    Engine::Input::InputActionDescription Authored() {
        auto description = Engine::Content::LoadAsset<Engine::Input::InputActionDescription>("input/player_input");
        EXPECT_TRUE(description);
        return description ? *description : Engine::Input::InputActionDescription{};
    }
};

struct ActionCase {
    const char* name;
    InputActionType type;
    // One string per binding in authored order. Both separators stay even when a part is empty, so
    // "<Keyboard>/w||" means a path with no interactions and no processors.
    std::vector<std::string> paths;  // "path|interactions|processors"
};

TEST_F(PlayerInputTest, TheAuthoredDescriptionHoldsEveryMapActionAndBinding) {
    PlayerInput input;
    // The rows follow the order of the actions in the map, because the check below pairs them by
    // position and not by name.
    const ActionCase gameplay[] = {
        {"Movement", InputActionType::Value,
         {"<Gamepad>/leftStick||StickDeadzone(min=0.001,max=0.7)", "2DVector(normalize=false)||", "<Keyboard>/w||",
          "<Keyboard>/s||", "<Keyboard>/a||", "<Keyboard>/d||"}},
        {"Touch", InputActionType::PassThrough,
         {"<Touchscreen>/touch0|Press(behavior=2)|", "<Touchscreen>/touch1||", "<Touchscreen>/touch2||",
          "<Touchscreen>/touch3||", "<Touchscreen>/touch4||"}},
        {"Tap", InputActionType::Button, {"<Touchscreen>/primaryTouch/tap|Tap(duration=0.2)|", "<Mouse>/press|Tap|"}},
        {"DoubleTap", InputActionType::Button, {"<Touchscreen>/primaryTouch/tap|MultiTap|", "<Mouse>/press|MultiTap|"}},
        {"Swipe", InputActionType::Value, {"<Pointer>/position||"}},
        {"WeaponSwap", InputActionType::Button, {"<Gamepad>/buttonNorth||", "<Keyboard>/e||"}},
        {"Dash", InputActionType::Button, {"<Gamepad>/rightTrigger||", "<Keyboard>/leftShift||"}},
        {"Key", InputActionType::Button,
         {"<Keyboard>/anyKey||", "<Gamepad>/leftStick/down||", "<Gamepad>/leftStick/left||",
          "<Gamepad>/leftStick/right||", "<Gamepad>/leftStick/up||"}},
    };
    const ActionCase menu[] = {
        {"Press", InputActionType::Value, {"<Touchscreen>/press|Press|"}},
        {"PressReleased", InputActionType::Value, {"<Touchscreen>/press|Press(behavior=1)|"}},
    };
    // Taking the cases as const auto& keeps the array type, which std::size needs. The size
    // assertion comes first because the loop indexes the map's actions by row; when it fails it
    // leaves only this lambda, and the test goes on with the next map.
    auto check = [&](const Engine::Input::InputActionMap& map, const auto& cases) {
        ASSERT_EQ(map.Actions().size(), std::size(cases));
        std::size_t i = 0;
        for (const ActionCase& c : cases) {
            SCOPED_TRACE(c.name);
            const auto& action = *map.Actions()[i++];
            EXPECT_EQ(action.Name(), c.name);
            EXPECT_EQ(action.Type(), c.type);
            std::vector<std::string> paths;
            for (const auto& b : action.Bindings()) paths.push_back(b.path + "|" + b.interactions + "|" + b.processors);
            EXPECT_EQ(paths, c.paths);
        }
    };
    check(input.Gameplay().Get(), gameplay);
    check(input.Menu().Get(), menu);
    // Index 1 is the 2DVector row, the composite that the four key bindings at indices 2 to 5
    // follow.
    EXPECT_EQ(input.Gameplay().Movement().Bindings()[1].name, "WASD [Keyboard]");
    EXPECT_EQ(input.Gameplay().Key().ExpectedControlType(), "Button");
    EXPECT_TRUE(input.controlSchemes().empty());
    // Eight gameplay actions and two menu actions.
    EXPECT_EQ(input.AllActions().size(), 10u);
    EXPECT_TRUE(input.Contains(input.Menu().Press()));
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), 0u);
}

TEST_F(PlayerInputTest, AMissingMapOrActionIsAnErrorAtConstruction) {
    // Each case starts from a fresh copy with one piece removed from the end, so a single missing
    // name is the only thing that can make the constructor throw.
    auto noMenu = Authored();
    noMenu.maps.pop_back();
    EXPECT_THROW(PlayerInput{noMenu}, Engine::ProgrammingError);

    auto noKey = Authored();
    // Key is the last action of the first map, so pop_back removes exactly that one.
    noKey.maps[0].actions.pop_back();
    // Caught by hand because the message matters too: it has to name the missing action.
    // EXPECT_THROW would check the type alone.
    try {
        PlayerInput input(noKey);
        FAIL() << "built without Key";
    } catch (const Engine::ProgrammingError& error) {
        EXPECT_NE(std::string(error.what()).find("(Parameter 'Key')"), std::string::npos);
    }
}

TEST_F(PlayerInputTest, TheKeyAndTheWeaponSwapFollowTheEKey) {
    PlayerInput input;
    Receiver& receiver = MakeReceiver();
    // The receiver is set before the map is enabled, so it is in place for the first phase the map
    // reports.
    input.Gameplay().SetCallbacks(&receiver);
    input.Gameplay().Enable();
    EXPECT_TRUE(input.Gameplay().enabled());
    EXPECT_FALSE(input.Menu().enabled());
    ScriptedInput::PressKey("e");
    Frame();
    // The E key is bound to WeaponSwap directly and reaches Key through anyKey. Both actions start
    // and perform within one frame, WeaponSwap first, as in the map's own order.
    EXPECT_EQ(receiver.heard,
              (std::vector<std::string>{"WeaponSwap:started", "WeaponSwap:performed", "Key:started", "Key:performed"}));
    receiver.heard.clear();
    ScriptedInput::ReleaseKey("e");
    Frame();
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"WeaponSwap:canceled", "Key:canceled"}));
}

TEST_F(PlayerInputTest, SetCallbacksReplacesTheReceiver) {
    PlayerInput input;
    Receiver& first = MakeReceiver("First");
    Receiver& second = MakeReceiver("Second");
    input.Gameplay().SetCallbacks(&first);
    input.Gameplay().SetCallbacks(&second);
    input.Gameplay().Enable();
    ScriptedInput::PressKey("leftShift");
    Frame();
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard.size(), 4u);  // Dash and Key, started and performed

    // A null receiver takes the current one off. Were it still attached, letting go of the key
    // would add a cancel for Dash and one for Key, and the count would go from 4 to 6.
    input.Gameplay().SetCallbacks(nullptr);
    ScriptedInput::ReleaseKey("leftShift");
    Frame();
    EXPECT_EQ(second.heard.size(), 4u);

    // A receiver that is destroyed hears nothing more and nothing dangles.
    input.Gameplay().SetCallbacks(&first);
    // The receiver is destroyed while still set, then W drives Movement and Key. The frame only
    // has to run through; first cannot be inspected any more, so no expectation follows.
    Engine::DestroyImmediate(first.GetGameObject());
    ScriptedInput::PressKey("w");
    Frame();
}

TEST_F(PlayerInputTest, AReceiverThatDisablesTheMapInsideKeyStartedEndsEveryPress) {
    PlayerInput input;
    Receiver& receiver = MakeReceiver();
    receiver.onKey = [&](const PlayerInput::Context& c) {
        // The test for Started matters because disabling the map cancels Key, which calls this
        // hook again from inside Disable. Without it the hook would call Disable a second time
        // from there.
        if (c.Started()) input.Gameplay().Disable();
    };
    input.Gameplay().SetCallbacks(&receiver);
    input.Gameplay().Enable();
    ScriptedInput::PressKey("e");
    Frame();
    // WeaponSwap had already performed when Key started, so it is simply cancelled. Key goes from
    // started to canceled and never performs. Both cancels arrive in the press frame, although the
    // E key is still down.
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"WeaponSwap:started", "WeaponSwap:performed", "Key:started",
                                                        "WeaponSwap:canceled", "Key:canceled"}));
    EXPECT_FALSE(input.Gameplay().enabled());
}

TEST_F(PlayerInputTest, MovementReadsTheKeysUnnormalisedAndTheStickThroughItsDeadZone) {
    PlayerInput input;
    input.Gameplay().Enable();
    ScriptedInput::PressKey("w");
    ScriptedInput::PressKey("d");
    Frame();
    // The composite has normalize=false, so W and D together read (1, 1) and not the unit diagonal
    // of about (0.707, 0.707).
    EXPECT_EQ(input.Gameplay().Movement().ReadValue<glm::vec2>(), glm::vec2(1.0f, 1.0f));
    // Both keys are let go before the stick moves, so that the value read next comes from the
    // stick alone.
    ScriptedInput::ReleaseKey("w");
    ScriptedInput::ReleaseKey("d");
    // The dead zone maps 0.001 to 0.7 onto 0 to 1: (0.3505 - 0.001) / (0.7 - 0.001) = 0.3495 /
    // 0.699 = 0.5.
    ScriptedInput::SetStick("leftStick", {0.3505f, 0.0f});
    Frame();
    EXPECT_NEAR(input.Gameplay().Movement().ReadValue<glm::vec2>().x, 0.5f, 1e-4f);
}

TEST_F(PlayerInputTest, TheMenuMapHearsPressesAndReleases) {
    PlayerInput input;
    Receiver& receiver = MakeReceiver();
    input.Menu().SetCallbacks(&receiver);
    input.Menu().Enable();
    ScriptedInput::FingerDown(1, {10.0f, 10.0f});
    Frame();
    // One touch feeds both actions. Press performs as the finger lands, while PressReleased,
    // authored with behavior=1, only starts and waits for the finger to lift.
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"Press:started", "Press:performed", "PressReleased:started"}));
    receiver.heard.clear();
    ScriptedInput::FingerUp(1);
    Frame();
    // On lifting, Press has nothing left to do but cancel, whereas PressReleased performs first
    // and then cancels.
    EXPECT_EQ(receiver.heard,
              (std::vector<std::string>{"Press:canceled", "PressReleased:performed", "PressReleased:canceled"}));
}

TEST_F(PlayerInputTest, DisposeEndsTheAssetOnceAndLaterUseIsRefused) {
    PlayerInput input;
    Receiver& receiver = MakeReceiver();
    input.Gameplay().SetCallbacks(&receiver);
    input.Enable();
    input.Dispose();
    // The second call must pass quietly: disposing twice is allowed, while using the maps
    // afterwards throws.
    input.Dispose();
    EXPECT_TRUE(input.Disposed());
    ScriptedInput::PressKey("e");
    Frame();
    // The receiver was set and the maps enabled when Dispose ran, so silence here shows that
    // disposal cut the input off without a Disable or SetCallbacks(nullptr).
    EXPECT_TRUE(receiver.heard.empty());
    EXPECT_THROW(input.Gameplay().Key(), Engine::ProgrammingError);
    EXPECT_THROW(input.Enable(), Engine::ProgrammingError);
}

}  // namespace
