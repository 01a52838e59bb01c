// The canvases keep their elements in a list between frames: every change
// that moves, hides, adds or reorders what is drawn and hit must reach the
// next hit test, and a frame with no change must not rebuild the list.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_elements.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Engine::GameObject;
using namespace Engine::UI;

// The screen is 1080 x 1920 headless; the canvas centre is (540, 960).
constexpr glm::vec2 kCentre{540, 960};

// The pointers do not own the objects. Below and Top cover the same square, so whatever takes Top
// away from the centre uncovers Below, and the name that is hit tells whether the change was seen.
struct Scene {
    GameObject* canvas = nullptr;
    GameObject* layer = nullptr;  // a plain object between the canvas and Top
    GameObject* below = nullptr;  // 200 x 200 at the centre
    GameObject* top = nullptr;    // the same, drawn later
};

// A null parent leaves the element outside any canvas, which the case of a loose tree needs. With
// no position set, the element sits at the centre of its parent.
GameObject& MakeElement(const std::string& name, GameObject* parent, glm::vec2 size) {
    GameObject& object = GameObject::Create(name);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    object.AddComponent<Image>();
    return object;
}

// The name also becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct ChangeCase {
    const char* name;
    std::function<void(Scene&)> change;
    // The word "nothing" stands for no hit at all.
    const char* hitAfter;  // the object's name under the centre afterwards
};

class CanvasElementsTest : public EngineTesting::EngineFixture {
protected:
    // One case widens the screen. The size is put back so that the centre used by the tests that
    // follow is the real one again.
    void TearDown() override {
        Engine::Camera::SetScreenSize({1080, 1920});
        EngineFixture::TearDown();
    }
};

class CanvasElementsChange : public CanvasElementsTest, public ::testing::WithParamInterface<ChangeCase> {};

// Each case runs on a scene of its own: build the list with a first hit test, make one change,
// then hit the same point again.
TEST_P(CanvasElementsChange, ReachesTheNextHitTest) {
    Scene scene;
    scene.canvas = &GameObject::Create("Canvas");
    scene.canvas->AddComponent<Canvas>();
    scene.below = &MakeElement("Below", scene.canvas, {200, 200});
    scene.layer = &GameObject::Create("Layer");
    scene.layer->GetTransform().SetParent(&scene.canvas->GetTransform(), false);
    scene.top = &MakeElement("Top", scene.layer, {200, 200});
    // This hit is more than a check of the setup: it makes the canvas build its list. Without it
    // the list would first be built after the change, and a change that fails to mark it as stale
    // would go unnoticed.
    ASSERT_EQ(PointerClicks::HitTest(kCentre)->element->Name(), "Top");

    GetParam().change(scene);
    const auto hit = PointerClicks::HitTest(kCentre);
    EXPECT_EQ(hit ? hit->element->Name() : std::string("nothing"), GetParam().hitAfter);
}

// A new way to change what is drawn or hit belongs here as another case. The change should alter
// the name under the centre, or an old list would pass as well.
INSTANTIATE_TEST_SUITE_P(
    UiChanges, CanvasElementsChange,
    ::testing::Values(
        ChangeCase{"RectMoved",
                   [](Scene& s) { s.top->GetComponent<RectTransform>()->SetAnchoredPosition({500, 0}); }, "Below"},
        ChangeCase{"PlainParentMoved", [](Scene& s) { s.layer->GetTransform().SetLocalPosition({500, 0, 0}); },
                   "Below"},
        ChangeCase{"Deactivated", [](Scene& s) { s.top->SetActive(false); }, "Below"},
        ChangeCase{"PlainParentDeactivated", [](Scene& s) { s.layer->SetActive(false); }, "Below"},
        ChangeCase{"Reordered", [](Scene& s) { s.layer->GetTransform().SetSiblingIndex(0); }, "Below"},
        ChangeCase{"MovedOutOfTheCanvas", [](Scene& s) { s.top->GetTransform().SetParent(nullptr); }, "Below"},
        ChangeCase{"GraphicSwitchedOff", [](Scene& s) { s.top->GetComponent<Image>()->SetEnabled(false); }, "Below"},
        ChangeCase{"GroupStopsRaycasts",
                   [](Scene& s) {
                       // Adding the group is a change of its own. The hit test after it brings the
                       // list up to date, so that the setter alone has to make it stale again.
                       CanvasGroup& group = s.layer->AddComponent<CanvasGroup>();
                       // A failed ASSERT inside a lambda leaves just the lambda; the test body
                       // still goes on to its own hit check.
                       ASSERT_EQ(PointerClicks::HitTest(kCentre)->element->Name(), "Top");
                       group.SetBlocksRaycasts(false);
                   },
                   "Below"},
        ChangeCase{"MaskAddedAway",
                   [](Scene& s) {
                       GameObject& away = MakeElement("Away", s.canvas, {10, 10});
                       away.GetComponent<RectTransform>()->SetAnchoredPosition({400, 0});
                       // The small image is there to carry the mask, so it must not take hits
                       // itself.
                       away.GetComponent<Image>()->SetRaycastTarget(false);
                       s.top->GetTransform().SetParent(&away.GetTransform(), false);
                       // The parent sits 400 to the right and Top 400 to the left of it, which
                       // puts Top back over the centre.
                       s.top->GetComponent<RectTransform>()->SetAnchoredPosition({-400, 0});
                       ASSERT_EQ(PointerClicks::HitTest(kCentre)->element->Name(), "Top");
                       // The mask is 10 x 10 around (940, 960). Top still covers the centre, but
                       // that part is now clipped, so the hit falls through to Below.
                       away.AddComponent<RectMask>();
                   },
                   "Below"},
        ChangeCase{"ElementAddedOnTop", [](Scene& s) { MakeElement("Added", s.canvas, {50, 50}); }, "Added"},
        ChangeCase{"LooseTreeMovedIn",
                   [](Scene& s) {
                       GameObject& loose = MakeElement("Loose", nullptr, {50, 50});
                       // Outside a canvas the element takes no hit, and the list is now built
                       // without it. Moving it in has to add it.
                       ASSERT_EQ(PointerClicks::HitTest(kCentre)->element->Name(), "Top");
                       loose.GetTransform().SetParent(&s.canvas->GetTransform(), false);
                   },
                   "Loose"},
        ChangeCase{"Destroyed", [](Scene& s) { Engine::DestroyImmediate(*s.top); }, "Below"},
        ChangeCase{"ScreenResized",
                   [](Scene& s) {
                       // Anchored to the top right corner, which the new size moves away.
                       RectTransform& rect = *s.top->GetComponent<RectTransform>();
                       rect.SetAnchorMin({1, 1});
                       rect.SetAnchorMax({1, 1});
                       // From the corner at (1080, 1920) this offset leads to (540, 960), the same
                       // centre as before.
                       rect.SetAnchoredPosition(glm::vec2(-540, -960));
                       // At 1200 wide Top is centred on x = 660 and spans 560 to 760, which leaves
                       // out 540. Below is centred on 600 and spans 500 to 700, so it still holds
                       // the point.
                       ASSERT_EQ(PointerClicks::HitTest(kCentre)->element->Name(), "Top");
                       // 120 px wider: Top moves 120 right, Below (centred) 60.
                       Engine::Camera::SetScreenSize({1200, 1920});
                   },
                   "Below"}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasElementsTest, AFrameWithoutUiChangesKeepsTheList) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    MakeElement("Panel", &canvas, {200, 200});
    // Made before the count is taken, so that the move below is the one thing this object does in
    // between.
    GameObject& outside = GameObject::Create("Outside");
    ASSERT_TRUE(PointerClicks::HitTest(kCentre));
    // The count is read after the first hit test, which has built the list. From here on it must
    // stand still.
    const auto rebuilds = CanvasElements::Rebuilds();
    // Hits elsewhere and objects moving outside the canvas change nothing it lists.
    outside.GetTransform().SetLocalPosition({5, 5, 0});
    // The panel spans 440 to 640 across and 860 to 1060 down, so this point misses it. A miss must
    // not cause a rebuild either.
    EXPECT_FALSE(PointerClicks::HitTest({10, 10}));
    EXPECT_TRUE(PointerClicks::HitTest(kCentre));
    EXPECT_EQ(CanvasElements::Rebuilds(), rebuilds);
}

}  // namespace
