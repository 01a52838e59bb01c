// Canvases: the scaler's factor, nested canvases (part of the canvas above,
// or a pass of their own when they override the sorting, or nothing when
// switched off) as the draw list and the hit test see them, and the safe
// area of the screen.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_overlay.h"
#include "engine/window/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using Engine::GameObject;
using namespace Engine::UI;

TEST(CanvasScalerTest, TheScaleBlendsWidthAndHeightRatiosInPowersOfTwo) {
    struct Case {
        glm::vec2 screen;
        float match, scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},
        {{1080, 1920}, 1, 1},
        {{1080, 2340}, 0, 1},
        {{1080, 2340}, 1, 2340.0f / 1920.0f},
        {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {{540, 1920}, 0.5f, std::sqrt(0.5f)},
        {{2160, 3840}, 0.3f, 2},
        {{1080, 2340}, 7, 2340.0f / 1920.0f},  // a match past 1 is height alone
        {{0, 1920}, 0, 1},                     // no screen: no scale
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y << " match " << c.match);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f);
    }
}

class CanvasTest : public EngineTesting::EngineFixture {
protected:
    Canvas& MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        if (parent) {
            object.GetTransform().SetParent(&parent->GetTransform(), false);
            object.AddComponent<RectTransform>().SetSizeDelta({400, 400});
        }
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    }
    // A 100 x 100 image at the centre of the parent's rectangle, moved by `at`.
    GameObject& MakeImage(const std::string& name, GameObject& parent, glm::vec2 at = {0, 0}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(at);
        object.AddComponent<Image>();
        return object;
    }
    GameObject* HitAt(glm::vec2 point) {
        const std::optional<PointerTarget> hit = PointerClicks::HitTest(point);
        return hit ? hit->element.Get() : nullptr;
    }
    // How many overlay passes the UI adds, and how many of them draw.
    std::pair<std::size_t, std::size_t> Passes() {
        Engine::DrawList list;
        overlay.AddOverlayPasses(list, {1080, 1920});
        std::size_t drawing = 0;
        for (const Engine::CameraPass& pass : list.passes) drawing += pass.drawCount > 0 ? 1 : 0;
        return {list.passes.size(), drawing};
    }

    UiOverlay overlay;
};

TEST_F(CanvasTest, ANestedCanvasIsPartOfTheOneAboveUnlessItOverridesTheSorting) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& middle = MakeCanvas("Middle", 5);
    Canvas& nested = MakeCanvas("Nested", 10, &low.GetGameObject());
    GameObject& cover = MakeImage("Cover", middle.GetGameObject());
    GameObject& inner = MakeImage("Inner", nested.GetGameObject());
    EXPECT_EQ(nested.ParentCanvas(), &low);
    EXPECT_EQ(nested.SortingOrder(), 0);  // the canvas above's
    EXPECT_FALSE(nested.OwnsPass());
    EXPECT_EQ(HitAt({540, 960}), &cover);
    EXPECT_EQ(Passes(), std::make_pair(std::size_t{2}, std::size_t{2}));

    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.SortingOrder(), 10);
    EXPECT_EQ(HitAt({540, 960}), &inner);
    EXPECT_EQ(Passes(), std::make_pair(std::size_t{3}, std::size_t{2}));  // the low canvas itself draws nothing

    // A nested canvas takes the root's mode and scale, and sits by its rectangle.
    low.SetScaleFactor(2.0f);
    nested.GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    EXPECT_EQ(nested.ScaleFactor(), 2.0f);
    const std::optional<UiRect> screen = PointerClicks::ScreenRectOf(inner);
    ASSERT_TRUE(screen);
    // 540 x 960 canvas units; the nested canvas's centre at (370, 480).
    EXPECT_EQ(screen->min, glm::vec2(640, 860));
    EXPECT_EQ(HitAt({690, 910}), &inner);
    low.SetRenderMode(Canvas::RenderMode::WorldSpace);
    EXPECT_FALSE(nested.IsScreenSpace());
    EXPECT_EQ(HitAt({690, 910}), nullptr);
}

TEST_F(CanvasTest, ANestedCanvasSwitchedOffDrawsAndHitsNothingOfItsTree) {
    Canvas& root = MakeCanvas("Root", 0);
    Canvas& nested = MakeCanvas("Nested", 0, &root.GetGameObject());
    GameObject& inner = MakeImage("Inner", nested.GetGameObject());
    EXPECT_EQ(HitAt({540, 960}), &inner);
    nested.SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), nullptr);
    EXPECT_EQ(Passes(), std::make_pair(std::size_t{1}, std::size_t{0}));
    // Groups above a canvas with its own pass still count.
    nested.SetEnabled(true);
    nested.SetOverrideSorting(true);
    root.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({540, 960}), nullptr);
    EXPECT_FLOAT_EQ(GroupAlphaAbove(inner), 1.0f);
    root.GetComponent<CanvasGroup>()->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(GroupAlphaAbove(inner), 0.25f);
}

TEST_F(CanvasTest, AMaskClipsTheHitsBelowItAndAPlainGraphicTakesTouchesButDrawsNothing) {
    Canvas& root = MakeCanvas("Root", 0);
    // A 100 x 100 mask at the centre holding a 300 x 100 strip.
    GameObject& viewport = MakeImage("Viewport", root.GetGameObject());
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    viewport.AddComponent<RectMask>();
    GameObject& strip = MakeImage("Strip", viewport);
    strip.GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    GameObject& beyond = MakeImage("Beyond", viewport, {400, 0});
    struct Case {
        glm::vec2 point;
        GameObject* hit;
    };
    const Case cases[] = {
        {{540, 960}, &strip},
        {{585, 960}, &strip},
        {{640, 960}, nullptr},  // the strip is there, but outside the mask
        {{940, 960}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(HitAt(c.point), c.hit);
    }
    // The image wholly outside is not drawn; the one across the edge is.
    EXPECT_EQ(Passes(), std::make_pair(std::size_t{1}, std::size_t{1}));
    Engine::DrawList list;
    overlay.AddOverlayPasses(list, {1080, 1920});
    EXPECT_EQ(list.geometry.vertices.size(), 8u);  // the viewport's quad and the strip's
    // Masks within masks clip to where they overlap.
    beyond.GetTransform().SetParent(&strip.GetTransform(), false);
    strip.AddComponent<RectMask>();
    beyond.GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});
    EXPECT_EQ(HitAt({570, 960}), &beyond);
    EXPECT_EQ(HitAt({600, 960}), nullptr);

    // A plain Graphic over it all takes the touch and adds no geometry.
    GameObject& shield = GameObject::Create("Shield");
    shield.GetTransform().SetParent(&root.GetTransform(), false);
    shield.AddComponent<RectTransform>().SetSizeDelta({2000, 2000});
    shield.AddComponent<Graphic>();
    EXPECT_EQ(HitAt({540, 960}), &shield);
    Engine::DrawList after;
    overlay.AddOverlayPasses(after, {1080, 1920});
    EXPECT_EQ(after.geometry.vertices.size(), list.geometry.vertices.size() + 4u);  // beyond now drawn, no shield
}

TEST_F(CanvasTest, TheSafeAreaIsTheWholeScreenUnlessSetAndStaysOnTheScreen) {
    using Engine::Screen;
    using Engine::ScreenRect;
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 0}, {1080, 1920}}));
    Screen::SetSafeArea(ScreenRect{{0, 100}, {1080, 1700}});
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 100}, {1080, 1700}}));
    // Kept inside a smaller screen.
    Screen::Set(1080, 1600, 0);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 100}, {1080, 1500}}));
    Screen::SetSafeArea(ScreenRect{{-50, -50}, {5000, -10}});
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 0}, {1080, 0}}));
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 0}, {1080, 1600}}));
    Screen::SetSafeArea(ScreenRect{{10, 10}, {10, 10}});
    Screen::Reset();
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{{0, 0}, {1080, 1920}}));
}

}  // namespace
