// Screen-space UI under the pointer: where a RectTransform places an object
// on the screen, which raycast target is topmost, and when a press and a
// release make a click.

#include "engine/engine_fixture.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/window/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Input::ScriptedInput;
using namespace Engine::UI;

// Runs with the click service enabled and drives it with scripted fingers: input is queued, and a
// call to Frames() lets the service act on it.
class PointerClicksTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PointerClicks::Enable();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the engine fixture is still up.
        PointerClicks::Disable();
        EngineFixture::TearDown();
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A raycast target of `size` whose pivot (its centre) sits `at` from the
    // centre of `parent`'s rectangle.
    GameObject& MakeElement(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        // The image is what the pointer can hit; it is a raycast target without being told to be.
        object.AddComponent<Image>();
        return object;
    }
    // `clicks` is captured by reference, so the counter has to be alive whenever the button can be
    // clicked. The subscription is held by the fixture for the length of the test.
    Button& MakeButton(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size, int& clicks) {
        Button& button = MakeElement(name, parent, at, size).AddComponent<Button>();
        subscriptions.push_back(button.OnClick.Subscribe([&clicks] { ++clicks; }));
        return button;
    }
    // A finger down at one point and up at another, each in its own frame.
    void Tap(glm::vec2 down, glm::vec2 up, std::int64_t touch = 1) {
        ScriptedInput::FingerDown(touch, down);
        Frames(1);
        // Move and lift go into the same frame, so the release has to be judged at `up`, not at
        // the point of the press. With equal points this is a plain tap.
        ScriptedInput::FingerMove(touch, up);
        ScriptedInput::FingerUp(touch);
        Frames(1);
    }
    void Tap(glm::vec2 at) { Tap(at, at); }

    std::vector<Engine::Subscription> subscriptions;
};

// The screen is 1080 x 1920 headless; the canvas centre is (540, 960).
TEST_F(PointerClicksTest, ARectTransformPlacesItsObjectOnTheScreenByAnchorsPivotSizeAndTheCanvasScale) {
    struct Case {
        const char* what;
        // The size delta is added to the rectangle the anchors span: stretched over 1080 x 1920, a
        // delta of -40 leaves 1040 x 1880, a margin of 20 all round. The position moves the pivot
        // from its place within that span.
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        float canvasScale;
        glm::vec2 min, max;
    };
    // The bottom strip spans the full width with no height of its own, so the delta makes it 200
    // high, and its pivot on the lower edge is raised to 100: y runs from 100 to 300. At a scale
    // of 2, the corner (10, 20) becomes (20, 40) and the size 50 x 60 becomes 100 x 120.
    const Case cases[] = {
        {"centred by default", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, 1, {490, 910}, {590, 1010}},
        {"stretched over the screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0}, {1080, 1920}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, 1, {20, 20}, {1060, 1900}},
        {"bottom left, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {10, 20}, 1, {10, 20}, {60, 80}},
        {"top right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {50, 60}, {0, 0}, 1, {1030, 1860}, {1080, 1920}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 100}, 1, {0, 100}, {1080, 300}},
        {"canvas units twice the pixels", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {10, 20}, 2, {20, 40}, {120, 160}},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The canvas is kept from case to case, so the scale is set each time.
        canvas.SetScaleFactor(c.canvasScale);
        GameObject& object = GameObject::Create("Element");
        object.GetTransform().SetParent(&canvas.GetGameObject().GetTransform(), false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        const std::optional<UiRect> screen = PointerClicks::ScreenRectOf(object);
        ASSERT_TRUE(screen);
        EXPECT_NEAR(screen->min.x, c.min.x, 1e-3f);
        EXPECT_NEAR(screen->min.y, c.min.y, 1e-3f);
        EXPECT_NEAR(screen->max.x, c.max.x, 1e-3f);
        EXPECT_NEAR(screen->max.y, c.max.y, 1e-3f);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(PointerClicksTest, ChildrenFollowTheirParentsRectangleAndPlainObjectsBetween) {
    Canvas& canvas = MakeCanvas("Canvas");
    // A plain layer object moved right by 100, then a 200 x 200 panel.
    GameObject& layer = GameObject::Create("Layer");
    layer.GetTransform().SetParent(&canvas.GetGameObject().GetTransform(), false);
    // This object has no RectTransform; its local position still shifts everything below it,
    // putting the panel's centre at x 540 + 100 = 640.
    layer.GetTransform().SetLocalPosition({100, 0, 0});
    GameObject& panel = MakeElement("Panel", layer, {0, 0}, {200, 200});
    // A child anchored to the panel's lower left corner, pivot there too.
    GameObject& corner = MakeElement("Corner", panel, {0, 0}, {10, 10});
    RectTransform* rect = corner.GetComponent<RectTransform>();
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.0f));

    const UiRect panelRect = *PointerClicks::ScreenRectOf(panel);
    EXPECT_FLOAT_EQ(panelRect.min.x, 640 - 100);
    EXPECT_FLOAT_EQ(panelRect.max.x, 640 + 100);
    const UiRect cornerRect = *PointerClicks::ScreenRectOf(corner);
    // The corner sits on the panel's lower left corner: 640 - 100 = 540 across and 960 - 100 = 860
    // up.
    EXPECT_FLOAT_EQ(cornerRect.min.x, 540);
    EXPECT_FLOAT_EQ(cornerRect.min.y, 960 - 100);
    EXPECT_FLOAT_EQ(cornerRect.max.x, 550);
    // Without a canvas above it an object has no place on the screen, and the result is empty.
    EXPECT_FALSE(PointerClicks::ScreenRectOf(GameObject::Create("Loose")));
}

TEST_F(PointerClicksTest, APressAndReleaseOverAButtonClickItOnce) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    // Centred at (540, 960 - 300) = (540, 660), the button covers x 340 to 740 and y 600 to 720.
    MakeButton("Play", canvas.GetGameObject(), {0, -300}, {400, 120}, clicks);
    Tap({540, 660});
    EXPECT_EQ(clicks, 1);
    Tap({540, 660});
    EXPECT_EQ(clicks, 2);  // a second tap is a second click
    Tap({540, 660}, {540, 100});
    EXPECT_EQ(clicks, 2);  // released elsewhere: no click
    Tap({540, 100}, {540, 660});
    EXPECT_EQ(clicks, 2);  // pressed elsewhere: no click
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerClicksTest, TheTopmostTargetTakesThePress) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0, laterClicks = 0;
    MakeButton("Under", low.GetGameObject(), {0, 0}, {300, 300}, lowClicks);
    // Enabled first, but sorted above.
    MakeButton("Over", high.GetGameObject(), {0, 0}, {100, 100}, highClicks);
    Tap({540, 960});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // At x 660 the tap misses the small button, which ends at 590, and is within the large one,
    // which ends at 690.
    Tap({540 + 120, 960});  // outside the small one: the one below
    EXPECT_EQ(lowClicks, 1);
    // In one canvas the sibling drawn later is on top.
    MakeButton("Later", low.GetGameObject(), {120, 0}, {60, 60}, laterClicks);
    Tap({540 + 120, 960});
    EXPECT_EQ(laterClicks, 1);
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(PointerClicksTest, AnElementThatTakesNoClicksHidesTheButtonBelowUnlessItIsNoRaycastTarget) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Play", canvas.GetGameObject(), {0, 0}, {200, 200}, clicks);
    // Added after the button and larger than it, with nothing on it that handles a click: it still
    // takes the press, and the button stays at 0.
    GameObject& cover = MakeElement("Cover", canvas.GetGameObject(), {0, 0}, {400, 400});
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    cover.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Deactivated before it is made a raycast target again, so that the next click getting through
    // can be put down to inactivity alone.
    cover.SetActive(false);
    cover.GetComponent<Image>()->SetRaycastTarget(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);  // an inactive element is not there
}

TEST_F(PointerClicksTest, ATextLabelOnTheButtonLeadsToTheButtonAndAWorldCanvasIsNotHit) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton("Play", canvas.GetGameObject(), {0, 0}, {200, 200}, clicks);
    GameObject& label = GameObject::Create("Label");
    label.GetTransform().SetParent(&button.GetTransform(), false);
    label.AddComponent<RectTransform>().SetSizeDelta({150, 50});
    label.AddComponent<TextLabel>();
    std::optional<PointerTarget> hit = PointerClicks::HitTest({540, 960});
    ASSERT_TRUE(hit.has_value());
    // The hit names two objects: the topmost element under the point and the one that would get
    // the click, found by going up from the label to its parent.
    EXPECT_EQ(hit->element.Get(), &label);
    EXPECT_EQ(hit->clickTarget.Get(), &button.GetGameObject());
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // In world space the canvas no longer lies on the screen, so the same point finds nothing.
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    EXPECT_FALSE(PointerClicks::HitTest({540, 960}).has_value());
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// A click target that is no Button: the interface alone is enough to receive the click. An unset
// function is allowed and does nothing.
class CardHandler final : public Engine::Component, public IPointerClickHandler {
public:
    void OnPointerClick() override {
        if (onClick) onClick();
    }
    std::function<void()> onClick;
};

TEST_F(PointerClicksTest, AClickHandlerWithoutAButtonTakesTheClickAndMayDestroyItself) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& card = MakeElement("Card", canvas.GetGameObject(), {0, 0}, {200, 200});
    int clicks = 0;
    // The card asks for its own destruction while its click is being delivered. `card` must not be
    // used after the tap, when the object is gone.
    card.AddComponent<CardHandler>().onClick = [&card, &clicks] {
        ++clicks;
        Engine::Destroy(card);
    };
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // By the end of the frame the card can no longer be hit, so the second tap leaves the count at
    // 1.
    EXPECT_FALSE(PointerClicks::HitTest({540, 960}).has_value());
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClicksTest, AButtonThatIsNotInteractableTakesThePressButDoesNotClick) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& button = MakeButton("Card", canvas.GetGameObject(), {0, 0}, {200, 200}, clicks);
    // The flag is read anew for a tap, so switching it back on is all the button needs to click
    // again.
    button.SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClicksTest, TwoFingersClickTheirOwnButtonsAndFocusLossCancelsAPress) {
    Canvas& canvas = MakeCanvas("Canvas");
    int left = 0, right = 0;
    // The centres are 540 - 300 = 240 and 540 + 300 = 840, which is where the two fingers go down.
    MakeButton("Left", canvas.GetGameObject(), {-300, 0}, {200, 200}, left);
    MakeButton("Right", canvas.GetGameObject(), {300, 0}, {200, 200}, right);
    ScriptedInput::FingerDown(1, {240, 960});
    ScriptedInput::FingerDown(2, {840, 960});
    Frames(1);
    // Lifted in the opposite order and within one frame: a press has to be remembered by finger,
    // not as the latest one.
    ScriptedInput::FingerUp(2);
    ScriptedInput::FingerUp(1);
    Frames(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    Tap({240, 960}, {840, 960});  // pressed on one, released on the other: neither
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    ScriptedInput::FingerDown(1, {240, 960});
    Frames(1);
    // The first finger is still down here and gets no FingerUp from the test; losing focus is what
    // ends its press.
    ScriptedInput::SetFocus(false);
    Frames(1);
    ScriptedInput::SetFocus(true);
    // Down and up in a single frame still count as a click, and a fresh finger works straight
    // after focus returns.
    ScriptedInput::FingerDown(3, {840, 960});
    ScriptedInput::FingerUp(3);
    Frames(1);
    EXPECT_EQ(left, 1);  // the lift that focus loss made clicks nothing
    EXPECT_EQ(right, 2);
}

// A group that does not block raycasts lets the pointer through its
// elements; one that is not interactable stops the Buttons below it; one
// that ignores its parents starts afresh.
TEST_F(PointerClicksTest, CanvasGroupsLetThePointerThroughAndStopButtonsBelowThem) {
    Canvas& canvas = MakeCanvas("Canvas");
    int under = 0, over = 0;
    MakeButton("Under", canvas.GetGameObject(), {0, 0}, {400, 400}, under);
    // A plain object without a RectTransform, so the button in it is still centred on the canvas.
    GameObject& group = GameObject::Create("Group");
    group.GetTransform().SetParent(&canvas.GetGameObject().GetTransform(), false);
    CanvasGroup& rules = group.AddComponent<CanvasGroup>();
    Button& overButton = MakeButton("Over", group, {0, 0}, {200, 200}, over);
    Tap({540, 960});
    EXPECT_EQ(over, 1);

    // The tap now reaches the button underneath, though the upper one is drawn over it and is
    // otherwise unchanged.
    rules.SetBlocksRaycasts(false);
    Tap({540, 960});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1) << "the pointer went through to the button below";
    rules.SetEnabled(false);  // a disabled group has no say
    Tap({540, 960});
    EXPECT_EQ(over, 2);
    rules.SetEnabled(true);

    // An inner group that ignores its parents blocks again.
    GameObject& inner = GameObject::Create("Inner");
    inner.GetTransform().SetParent(&group.GetTransform(), false);
    CanvasGroup& innerRules = inner.AddComponent<CanvasGroup>();
    // The outer group is enabled again and still lets the pointer through. Ignoring it leaves the
    // inner group's own settings to decide, and by default they block.
    innerRules.SetIgnoreParentGroups(true);
    overButton.GetTransform().SetParent(&inner.GetTransform(), false);
    Tap({540, 960});
    EXPECT_EQ(over, 3);
    EXPECT_EQ(under, 1);

    // Not interactable: the press is taken, nothing clicks, even by its path.
    rules.SetBlocksRaycasts(true);
    // The inner group has to stop ignoring its parents first, or the outer group's next setting
    // would not reach the button.
    innerRules.SetIgnoreParentGroups(false);
    rules.SetInteractable(false);
    EXPECT_FALSE(overButton.Clickable());
    Tap({540, 960});
    // Calling Click() directly is refused as well, so code can't get past the group where a finger
    // can't.
    EXPECT_FALSE(overButton.Click());
    EXPECT_EQ(over, 3);
    EXPECT_EQ(under, 1) << "the group still blocks the pointer";
    // Cut off from its parents again, the button is clickable although the outer group is still
    // not interactable.
    innerRules.SetIgnoreParentGroups(true);
    EXPECT_TRUE(overButton.Clickable());
    Tap({540, 960});
    EXPECT_EQ(over, 4);
    // Ignoring the parents doesn't lift the group's own setting.
    innerRules.SetInteractable(false);
    EXPECT_FALSE(overButton.Clickable());
}

// Hears every pointer event on its object, in a shared log.
class PointerRecorder final : public Engine::Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerClickHandler {
public:
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerEnter() override {
        // Noted before the call, because afterwards the object, its name and the log pointer may
        // be gone.
        Note("enter");
        // Copied: the call may destroy this component and its function with it.
        if (std::function<void()> call = onEnter) call();
    }
    void OnPointerExit() override { Note("exit"); }
    void OnPointerClick() override { Note("click"); }
    // Not owned, and followed without a check: it must be set before the first event arrives.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onEnter;

private:
    // Entries read as object name, space, event, for example "Card enter", so several recorders
    // can share one log and show their order.
    void Note(const char* what) { log->push_back(GetGameObject().Name() + " " + what); }
};

TEST_F(PointerClicksTest, AFingerEntersPressesLiftsClicksAndExitsInOrder) {
    Canvas& canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    GameObject& panel = MakeElement("Panel", canvas.GetGameObject(), {0, 0}, {600, 600});
    GameObject& card = MakeElement("Card", panel, {0, 0}, {200, 200});
    for (GameObject* object : {&panel, &card}) object->AddComponent<PointerRecorder>().log = &log;

    Tap({540, 960});
    // Enter and exit go to the card and then to the panel around it. Down, up and click stop at
    // the card, though the panel has handlers for them too. The exits come after the lift because
    // a lifted finger is over nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Card enter", "Panel enter", "Card down", "Card up", "Card click",
                                             "Card exit", "Panel exit"}));
    // Pressed on the card, dragged onto the panel beside it and lifted: the
    // card hears its exit and its up, and nothing clicks.
    log.clear();
    // The card ends at x 640 and the panel at 840, so 740 is off the one and on the other. The
    // move is handled before the lift, which is why the card's exit precedes its up; the panel was
    // under the finger all along and is not entered again.
    Tap({540, 960}, {540 + 200, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Card enter", "Panel enter", "Card down", "Card exit", "Card up",
                                             "Panel exit"}));
    // Off every element: nothing at all.
    log.clear();
    Tap({20, 20});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerClicksTest, AHandlerThatDestroysItsObjectOnEnterEndsThePressQuietly) {
    Canvas& canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    GameObject& card = MakeElement("Card", canvas.GetGameObject(), {0, 0}, {200, 200});
    PointerRecorder& recorder = card.AddComponent<PointerRecorder>();
    recorder.log = &log;
    // DestroyImmediate removes the card in the middle of the event's delivery, before the press
    // itself has been passed on.
    recorder.onEnter = [&card] { Engine::DestroyImmediate(card); };
    Tap({540, 960});
    // With its target gone the press ends there: no down, up, click or exit follows.
    EXPECT_EQ(log, (std::vector<std::string>{"Card enter"}));
    Tap({540, 960});
    EXPECT_EQ(log.size(), 1u);
}

// Focus lost with a finger down: no click, but the finger leaves what it was over.
TEST_F(PointerClicksTest, FocusLossExitsWhatTheFingersWereOver) {
    Canvas& canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    GameObject& card = MakeElement("Card", canvas.GetGameObject(), {0, 0}, {200, 200});
    card.AddComponent<PointerRecorder>().log = &log;
    ScriptedInput::FingerDown(1, {540, 960});
    Frames(1);
    ScriptedInput::SetFocus(false);
    Frames(1);
    ScriptedInput::SetFocus(true);
    Frames(1);
    // No "up" is heard either, and the return of focus adds nothing to the log.
    EXPECT_EQ(log, (std::vector<std::string>{"Card enter", "Card down", "Card exit"}));
}

TEST_F(PointerClicksTest, ClicksNeedTheServiceEnabledAndTheMouseAloneClicksNothing) {
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Play", canvas.GetGameObject(), {0, 0}, {200, 200}, clicks);
    // Mouse position and button are scripted here without a finger, which the click service takes
    // no notice of.
    ScriptedInput::MovePointer({540, 960});
    ScriptedInput::PressMouseButton();
    Frames(1);
    ScriptedInput::ReleaseMouseButton();
    Frames(1);
    EXPECT_EQ(clicks, 0);  // the window's left button comes as a finger too

    PointerClicks::Disable();
    EXPECT_FALSE(PointerClicks::Enabled());
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    // The surplus call must not be counted, or the single Enable() after it would not be enough to
    // make the tap click.
    PointerClicks::Disable();  // one too many does nothing
    PointerClicks::Enable();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClicksTest, TheScreenFollowsTheCanvasAndQueuesItsSizeOnce) {
    EXPECT_EQ(Engine::Screen::Width(), 1080);
    EXPECT_EQ(Engine::Screen::Height(), 1920);
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Play", canvas.GetGameObject(), {0, 0}, {200, 200}, clicks);
    Engine::Screen::Set(540, 960, 96.0f);
    Engine::Screen::Set(540, 960, 96.0f);
    // Just one event is waiting after two calls, as the second repeats the size and density
    // already set.
    EXPECT_EQ(Engine::Input::InputSystem::Get().PendingEvents(), 1u);
    Frames(1);
    // The input devices learn the new size when the queued event is handled, hence the frame in
    // between.
    EXPECT_EQ(Engine::Input::InputSystem::Get().GetDevices().ScreenSize(), glm::vec2(540, 960));
    EXPECT_FLOAT_EQ(Engine::Input::InputSystem::Get().GetDevices().ScreenDpi(), 96.0f);
    // Half of 540 x 960: the button follows the canvas to its new centre.
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);  // the canvas is the new screen: its centre moved
    Engine::Screen::Set(-5, 10, -1.0f);
    // A negative width or density is raised to zero.
    EXPECT_EQ(Engine::Screen::Width(), 0);
    EXPECT_FLOAT_EQ(Engine::Screen::Dpi(), 0.0f);
}

}  // namespace
