// Pointer events past the click: the order of enter, down, up, click, exit
// and the drag events, the drag threshold, the hovering mouse, and
// UiAutomation's finger, which hit testing routes like a player's.

#include "engine/engine_fixture.h"
#include "engine/input/scripted_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_automation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Input::ScriptedInput;
using namespace Engine::UI;

// Hears every pointer event and notes it, with "+" on an up that counts as
// a click.
class Everything final : public Engine::Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerClickHandler,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    std::vector<std::string> heard;
    std::vector<glm::vec2> dragDeltas;
    std::function<void()> onClick;

    void OnPointerDown() override { heard.push_back("down"); }
    void OnPointerUp() override {
        const PointerEventData* event = PointerEventData::Current();
        heard.push_back(event && event->eligibleForClick ? "up+" : "up");
    }
    void OnPointerEnter() override { heard.push_back("enter"); }
    void OnPointerExit() override { heard.push_back("exit"); }
    void OnPointerClick() override {
        heard.push_back("click");
        if (onClick) onClick();
    }
    void OnInitializePotentialDrag() override { heard.push_back("potential"); }
    void OnBeginDrag() override { heard.push_back("begin"); }
    void OnDrag() override {
        heard.push_back("drag");
        dragDeltas.push_back(PointerEventData::Current()->delta);
    }
    void OnEndDrag() override { heard.push_back("end"); }
};

class PointerEventsTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
    }
    void TearDown() override {
        while (enabled-- > 0) PointerClicks::Disable();
        EngineFixture::TearDown();
    }
    void EnableAll() {
        PointerClicks::Enable();
        ++enabled;
    }
    // A 200 x 200 target at `at` from the screen's centre (540, 960).
    GameObject& MakeTarget(const std::string& name, glm::vec2 at = {0, 0}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&canvas->GetTransform(), false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition(at);
        object.AddComponent<Image>();
        return object;
    }

    Canvas* canvas = nullptr;
    int enabled = 0;
};

TEST_F(PointerEventsTest, AFingersEventsComeInOrderAndADragPastTheThresholdEndsTheClick) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> moves;  // from the centre, one frame each, then up where the last left it
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a tap", {}, {"enter", "down", "potential", "up+", "click", "exit"}},
        {"a small slide", {{6, 0}, {8, 0}}, {"enter", "down", "potential", "up+", "click", "exit"}},
        {"a 12 px drag", {{6, 0}, {12, 0}, {12, 5}},
         {"enter", "down", "potential", "begin", "drag", "drag", "up", "end", "exit"}},
        {"released outside", {{300, 0}}, {"enter", "down", "potential", "exit", "begin", "drag", "up", "end"}},
    };
    EnableAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Everything& target = MakeTarget("Target").AddComponent<Everything>();
        const glm::vec2 centre(540, 960);
        ScriptedInput::FingerDown(1, centre);
        Frames(1);
        for (glm::vec2 move : c.moves) {
            ScriptedInput::FingerMove(1, centre + move);
            Frames(1);
        }
        ScriptedInput::FingerUp(1);
        Frames(1);
        EXPECT_EQ(target.heard, c.heard);
        Engine::DestroyImmediate(target.GetGameObject());
    }
}

TEST_F(PointerEventsTest, DragsReportEachMovesDeltaAndTheThresholdIsSettable) {
    EnableAll();
    Everything& target = MakeTarget("Target").AddComponent<Everything>();
    PointerEventData::SetDragThreshold(30);
    ScriptedInput::FingerDown(1, {540, 960});
    Frames(1);
    ScriptedInput::FingerMove(1, {560, 960});
    Frames(1);
    EXPECT_EQ(std::count(target.heard.begin(), target.heard.end(), "begin"), 0);
    ScriptedInput::FingerMove(1, {580, 960});
    Frames(1);
    ScriptedInput::FingerMove(1, {580, 1000});
    Frames(1);
    EXPECT_EQ(target.dragDeltas, (std::vector<glm::vec2>{{20, 0}, {0, 40}}));
    ScriptedInput::FingerUp(1);
    Frames(1);
    EXPECT_EQ(PointerEventData::Current(), nullptr);
}

TEST_F(PointerEventsTest, TheHoveringMouseEntersAndExitsButPressesNothing) {
    EnableAll();
    Everything& target = MakeTarget("Target").AddComponent<Everything>();
    ScriptedInput::MovePointer({540, 960});
    Frames(1);
    ScriptedInput::MovePointer({545, 960});
    Frames(1);
    EXPECT_EQ(target.heard, (std::vector<std::string>{"enter"}));
    // A finger going down takes over from the hover.
    ScriptedInput::FingerDown(1, {540, 960});
    ScriptedInput::MovePointer({100, 100});
    Frames(1);
    EXPECT_EQ(target.heard, (std::vector<std::string>{"enter", "exit", "enter", "down", "potential"}));
    ScriptedInput::FingerUp(1);
    ScriptedInput::MovePointer({100, 100});
    Frames(1);
    EXPECT_EQ(target.heard.back(), "exit");
    EXPECT_EQ(std::count(target.heard.begin(), target.heard.end(), "click"), 1);
}

TEST_F(PointerEventsTest, AutomationClicksWhatAPlayerWouldHitAndOnlyItsFingerIsHeardWhileClicksAreOff) {
    Button& under = MakeTarget("Play").AddComponent<Button>();
    int clicks = 0;
    const Engine::Subscription counted = under.OnClick.Subscribe([&clicks] { ++clicks; });
    // Another scripted finger is not heard: pointer clicks are off.
    ScriptedInput::FingerDown(7, {540, 960});
    ScriptedInput::FingerUp(7);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(UiAutomation::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 0);  // heard in the next input phase
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // A second click is a second click.
    EXPECT_TRUE(UiAutomation::Click("Canvas/Play"));
    Frames(1);
    EXPECT_EQ(clicks, 2);
    // A popup over it takes the tap; a popup that lets raycasts through does not.
    GameObject& popup = MakeTarget("Popup");
    EXPECT_TRUE(UiAutomation::Click("Canvas/Play"));
    Frames(1);
    EXPECT_EQ(clicks, 2);
    popup.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_TRUE(UiAutomation::Click("Canvas/Play"));
    Frames(1);
    EXPECT_EQ(clicks, 3);
    // Nothing at the path, or nothing on the screen: nothing queued.
    EXPECT_FALSE(UiAutomation::Click("Canvas/Missing"));
    under.GetGameObject().SetActive(false);
    EXPECT_FALSE(UiAutomation::Click("Canvas/Play"));
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    under.GetGameObject().SetActive(true);
    EXPECT_FALSE(UiAutomation::Click("Canvas/Play"));
}

TEST_F(PointerEventsTest, AutomationDragsOverTheFramesItIsGivenAndAListenerMayStartAnother) {
    Everything& target = MakeTarget("Target").AddComponent<Everything>();
    ASSERT_TRUE(UiAutomation::Drag("Canvas/Target", {60, 0}, 3));
    EXPECT_TRUE(UiAutomation::Busy());
    EXPECT_FALSE(UiAutomation::Click("Canvas/Target"));  // one gesture at a time
    Frames(4);
    EXPECT_FALSE(UiAutomation::Busy());
    EXPECT_EQ(target.heard,
              (std::vector<std::string>{"enter", "down", "potential", "begin", "drag", "drag", "drag", "up", "end", "exit"}));
    EXPECT_EQ(target.dragDeltas, (std::vector<glm::vec2>{{20, 0}, {20, 0}, {20, 0}}));
    // A click handler that queues the next click (re-entering) gets it a frame later.
    target.heard.clear();
    int more = 2;
    target.onClick = [&more] {
        if (more-- > 0) UiAutomation::Click("Canvas/Target");
    };
    ASSERT_TRUE(UiAutomation::Click("Canvas/Target"));
    Frames(5);
    EXPECT_EQ(std::count(target.heard.begin(), target.heard.end(), "click"), 3);
}

TEST_F(PointerEventsTest, TheDumpListsEachObjectWithItsRectangleTextInteractableFillAndDrawnAlpha) {
    GameObject& panel = MakeTarget("Panel");
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& bar = *panel.GetComponent<Image>();
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    GameObject& label = GameObject::Create("Label");
    label.GetTransform().SetParent(&panel.GetTransform(), false);
    label.AddComponent<RectTransform>().SetSizeDelta({100, 40});
    label.AddComponent<TextLabel>().SetText("Play");
    label.AddComponent<Button>().SetInteractable(false);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.GetTransform().SetParent(&panel.GetTransform(), false);
    hidden.SetActive(false);
    const std::string dump = UiAutomation::Dump();
    EXPECT_NE(dump.find("Canvas/Panel active=1 rect=(440,860,640,1060) fill=0.25 alpha=0.5\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Canvas/Panel/Label active=1 rect=(490,940,590,980) text=\"Play\" interactable=0 alpha=0.5\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Canvas/Panel/Hidden active=0"), std::string::npos) << dump;
}

}  // namespace
