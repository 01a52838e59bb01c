// Selectable and Button: the selection state a pointer and the interactable
// flags give, the transition hook on each change, and the hooks a Button
// subclass overrides, in the order a tap reaches them.

#include "engine/engine_fixture.h"
#include "engine/input/scripted_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Input::ScriptedInput;
using namespace Engine::UI;
using State = Selectable::SelectionState;

const char* NameOf(State state) {
    switch (state) {
        case State::Normal: return "Normal";
        case State::Highlighted: return "Highlighted";
        case State::Pressed: return "Pressed";
        case State::Selected: return "Selected";
        case State::Disabled: return "Disabled";
    }
    return "?";
}

// A Button whose every hook notes its name (and the state it shows) before
// calling the base.
class NotingButton final : public Button {
public:
    std::vector<std::string> calls;
    std::function<void()> onTransition;

    void OnPointerDown() override {
        calls.push_back("down");
        Button::OnPointerDown();
    }
    void OnPointerUp() override {
        calls.push_back("up");
        Button::OnPointerUp();
    }
    void OnPointerClick() override {
        calls.push_back("click");
        Button::OnPointerClick();
    }

protected:
    void Awake() override {
        calls.push_back("awake");
        Button::Awake();
    }
    void OnEnable() override {
        calls.push_back("enable");
        Button::OnEnable();
    }
    void DoStateTransition(State state, bool instant) override {
        Button::DoStateTransition(state, instant);
        calls.push_back(std::string(NameOf(state)) + (instant ? "!" : ""));
        if (onTransition) onTransition();
    }
};

class SelectableTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PointerClicks::Enable();
        canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
    }
    void TearDown() override {
        PointerClicks::Disable();
        EngineFixture::TearDown();
    }
    // A 200 x 200 button at the screen's centre (540, 960), under `parent`.
    NotingButton& MakeButton(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(parent ? &parent->GetTransform() : &canvas->GetTransform(), false);
        object.AddComponent<RectTransform>().SetSizeDelta({200, 200});
        object.AddComponent<Image>();
        NotingButton& button = object.AddComponent<NotingButton>();
        subscriptions.push_back(button.OnClick.Subscribe([this] { ++clicks; }));
        return button;
    }
    void Down(glm::vec2 at) {
        ScriptedInput::FingerDown(1, at);
        Frames(1);
    }
    void Up(glm::vec2 at) {
        ScriptedInput::FingerMove(1, at);
        ScriptedInput::FingerUp(1);
        Frames(1);
    }

    Canvas* canvas = nullptr;
    int clicks = 0;
    std::vector<Engine::Subscription> subscriptions;
};

const glm::vec2 kOn{540, 960};
const glm::vec2 kOff{100, 100};

TEST_F(SelectableTest, ATapReachesTheHooksInOrderAndEachStateChangeRunsTheTransitionOnce) {
    NotingButton& button = MakeButton("Play");
    EXPECT_EQ(button.calls, (std::vector<std::string>{"awake", "enable", "Normal!"}));
    button.calls.clear();
    Down(kOn);
    EXPECT_EQ(button.CurrentSelectionState(), State::Pressed);
    Up(kOn);
    // Entered, pressed (and selected, which Pressed outranks), released:
    // still selected, clicked, then left.
    EXPECT_EQ(button.calls, (std::vector<std::string>{"Highlighted", "down", "Pressed", "up", "Selected", "click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentSelectionState(), State::Selected);
    EXPECT_EQ(Selectable::CurrentSelected(), &button);
    // A press on nothing ends the selection.
    button.calls.clear();
    Down(kOff);
    Up(kOff);
    EXPECT_EQ(button.calls, (std::vector<std::string>{"Normal"}));
    EXPECT_EQ(Selectable::CurrentSelected(), nullptr);
}

TEST_F(SelectableTest, TheStateFollowsTheFlagsAndTheGroupsAbove) {
    GameObject& panel = GameObject::Create("Panel");
    panel.GetTransform().SetParent(&canvas->GetTransform(), false);
    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    GameObject& inner = GameObject::Create("Inner");
    inner.GetTransform().SetParent(&panel.GetTransform(), false);
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    NotingButton& button = MakeButton("Play", &inner);
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        std::vector<std::string> transitions;
    };
    const Step steps[] = {
        {"own flag off", [&] { button.SetInteractable(false); }, State::Disabled, {"Disabled"}},
        {"own flag off again", [&] { button.SetInteractable(false); }, State::Disabled, {}},
        {"own flag back", [&] { button.SetInteractable(true); }, State::Normal, {"Normal"}},
        {"outer group off", [&] { outer.SetInteractable(false); }, State::Disabled, {"Disabled"}},
        {"inner ignores the outer", [&] { innerGroup.SetIgnoreParentGroups(true); }, State::Normal, {"Normal"}},
        {"inner group off", [&] { innerGroup.SetInteractable(false); }, State::Disabled, {"Disabled"}},
        {"inner group disabled", [&] { innerGroup.SetEnabled(false); }, State::Disabled, {}},
        {"outer group back", [&] { outer.SetInteractable(true); }, State::Normal, {"Normal"}},
        {"re-enabled while off",
         [&] {
             button.SetInteractable(false);
             button.SetEnabled(false);
             button.SetEnabled(true);
         },
         State::Disabled, {"Disabled", "enable", "Disabled!"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        button.calls.clear();
        step.act();
        EXPECT_EQ(button.CurrentSelectionState(), step.state);
        EXPECT_EQ(button.calls, step.transitions);
        EXPECT_EQ(button.IsInteractable(), step.state != State::Disabled);
    }
}

TEST_F(SelectableTest, ADisabledButtonHearsItsClickButRaisesNothingAndAnInactiveOneHearsNothing) {
    NotingButton& button = MakeButton("Play");
    button.SetInteractable(false);
    button.calls.clear();
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(button.calls, (std::vector<std::string>{"click"}));
    EXPECT_EQ(clicks, 0);
    // A pointer press does not press it either.
    Down(kOn);
    Up(kOn);
    EXPECT_EQ(button.CurrentSelectionState(), State::Disabled);
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    EXPECT_TRUE(Button::ClickPath("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    button.GetGameObject().SetActive(false);
    button.calls.clear();
    EXPECT_FALSE(button.Click());
    EXPECT_TRUE(button.calls.empty());
    EXPECT_EQ(Button::FindByPath("Canvas/Play"), &button);
    EXPECT_EQ(Button::FindByPath("Canvas/Nothing"), nullptr);
}

TEST_F(SelectableTest, AListenerThatDestroysOrDisablesTheButtonWhileItIsClickedIsSafe) {
    NotingButton& button = MakeButton("Play");
    Engine::Ref<GameObject> object(&button.GetGameObject());
    subscriptions.push_back(button.OnClick.Subscribe([&button] {
        button.SetInteractable(false);
        button.OnClick.Clear();
        Engine::DestroyImmediate(button.GetGameObject());
    }));
    Down(kOn);
    Up(kOn);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(Selectable::CurrentSelected(), nullptr);
}

TEST_F(SelectableTest, ATransitionThatSelectsAnotherControlLeavesEachInItsOwnState) {
    NotingButton& first = MakeButton("First");
    NotingButton& second = MakeButton("Second");
    second.GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
    // Re-entering: the first, once pressed, hands the selection on.
    first.onTransition = [&] {
        if (first.CurrentSelectionState() == State::Pressed) second.Select();
    };
    Down(kOn);
    EXPECT_EQ(Selectable::CurrentSelected(), &second);
    EXPECT_EQ(second.CurrentSelectionState(), State::Selected);
    EXPECT_EQ(first.CurrentSelectionState(), State::Pressed);
    Up(kOn);
    EXPECT_EQ(first.CurrentSelectionState(), State::Normal);
}

}  // namespace
