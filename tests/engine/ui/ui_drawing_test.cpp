// The UI as the draw list sees it: rectangles from anchors, the scaler's
// factor, canvases drawn over the cameras by sort order, images with their
// fills, group alpha, and text laid out through a glyph source.

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include "engine/engine_fixture.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::UI::Canvas;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::UiRect;

// Every glyph a box half the size wide; the line's width is their sum.
class BoxGlyphs final : public Engine::UI::IGlyphSource {
public:
    const std::string& AtlasTexture() const override { return atlas; }
    void LayoutLine(std::string_view utf8, float size, Engine::UI::TextLine& out) override {
        out.glyphs.clear();
        float x = 0.0f;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) == 0x80) continue;  // a code point counts once
            out.glyphs.push_back({{x, 0.0f}, {x + size * 0.5f, size * 0.8f}, {0, 0}, {1, 1}});
            x += size * 0.5f;
        }
        out.width = x;
    }
    float Ascent() const override { return 0.8f; }

private:
    std::string atlas = "runtime:test-atlas";
};

class UiDrawingTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Camera::SetScreenSize({1000, 2000});
    }
    void TearDown() override {
        Engine::UI::SetGlyphSource(nullptr);
        EngineFixture::TearDown();
    }
    Canvas& MakeCanvas(int order) {
        GameObject& root = GameObject::Create("Canvas");
        auto& canvas = root.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    }
    // An element filling a rectangle given in canvas units from the bottom-left.
    GameObject& Element(Canvas& canvas, glm::vec2 min, glm::vec2 max, Engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create("Element", parent ? parent : &canvas.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(max - min);
        return object;
    }
    const Engine::DrawList& Build() {
        builder.Build(std::vector<Engine::CameraView>{Engine::CameraView{}}, list);
        return list;
    }
    // The extent of a draw's vertices.
    UiRect Extent(const Engine::MeshDraw& draw) const {
        UiRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (std::uint32_t i = 0; i < draw.indexCount; ++i) {
            const glm::vec3 p = list.geometry.vertices[list.geometry.indices[draw.firstIndex + i]].position;
            box.min = glm::min(box.min, glm::vec2(p));
            box.max = glm::max(box.max, glm::vec2(p));
        }
        return box;
    }

    Engine::DrawListBuilder builder;
    Engine::DrawList list;
};

TEST(RectTransform, AnchorsPivotAndSizeResolveInsideTheParent) {
    const UiRect parent{{0, 0}, {200, 100}};
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    };
    const Case cases[] = {
        // A point anchor at the centre, 50 x 20 about its centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {{75, 40}, {125, 60}}},
        // Stretched over the parent, shrunk by 10 each way.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{10, 10}, {190, 90}}},
        // Top-right corner, pivot at its own top-right, moved in by 5.
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 10}, {{165, 85}, {195, 95}}},
        // A bar across the bottom, 8 high.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 2}, {0, 8}, {{0, 2}, {200, 10}}},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("Rect");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        const UiRect got = rect.Resolve(parent);
        EXPECT_EQ(got.min, c.expected.min);
        EXPECT_EQ(got.max, c.expected.max);
        Engine::DestroyImmediate(object);
    }
}

TEST(CanvasScaler, MatchesWidthHeightOrBetweenInPowersOfTwo) {
    Engine::UI::CanvasScaler scaler;
    scaler.SetReferenceResolution({1080, 1920});
    EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 960}), 0.5f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 960}), 1.0f);  // by width
    scaler.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 960}), 0.5f);  // by height
    scaler.SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(scaler.ScaleFor({1080, 960}), std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor({0, 960}), 1.0f) << "a screen without area leaves the scale alone";
    scaler.SetReferenceResolution({0, 0});
    EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 960}), 1.0f);
}

TEST_F(UiDrawingTest, CanvasesDrawOverTheCamerasBySortOrderInScaledPixels) {
    Canvas& top = MakeCanvas(5);
    Canvas& bottom = MakeCanvas(-1);
    top.GetGameObject().AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution({2000, 4000});
    Element(top, {100, 100}, {300, 200}).AddComponent<Image>();
    Element(bottom, {0, 0}, {10, 10}).AddComponent<Image>();
    Build();
    ASSERT_EQ(list.passes.size(), 3u);  // the camera, then the two canvases
    EXPECT_EQ(list.passes[1].view.clear, Engine::CameraClear::Nothing);
    const Engine::MeshDraw& first = list.draws[list.passes[1].firstDraw];
    const Engine::MeshDraw& second = list.draws[list.passes[2].firstDraw];
    EXPECT_EQ(Extent(first).max, glm::vec2(10, 10)) << "sort order -1 draws first";
    // The scaler halves the 2000 x 4000 reference to the 1000 x 2000 screen.
    EXPECT_EQ(Extent(second).min, glm::vec2(50, 50));
    EXPECT_EQ(Extent(second).max, glm::vec2(150, 100));
}

TEST_F(UiDrawingTest, ImagesOfOneSpriteBatchInHierarchyOrderAndGroupsFade) {
    Canvas& canvas = MakeCanvas(0);
    GameObject& panel = Element(canvas, {0, 0}, {500, 500});
    panel.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0.5f);
    Image& back = panel.AddComponent<Image>();
    back.SetColor({1, 1, 1, 0.8f});
    Element(canvas, {10, 10}, {20, 20}, &panel.GetTransform()).AddComponent<Image>();
    Image& icon = Element(canvas, {30, 30}, {40, 40}, &panel.GetTransform()).AddComponent<Image>();
    icon.SetSprite("textures/icon");
    Element(canvas, {50, 50}, {60, 60}, &panel.GetTransform()).AddComponent<Image>();
    GameObject& hidden = Element(canvas, {70, 70}, {80, 80}, &panel.GetTransform());
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    Build();
    const Engine::CameraPass& pass = list.passes.back();
    ASSERT_EQ(pass.drawCount, 3u) << "white, icon, white: the icon splits the run";
    EXPECT_EQ(list.draws[pass.firstDraw].indexCount, 12u);
    EXPECT_EQ(list.draws[pass.firstDraw + 1].material->MainTexture(), "textures/icon");
    EXPECT_EQ(list.draws[pass.firstDraw + 2].indexCount, 6u);
    EXPECT_FLOAT_EQ(list.geometry.vertices[list.geometry.indices[list.draws[pass.firstDraw].firstIndex]].color.a, 0.4f);
    EXPECT_FLOAT_EQ(list.geometry.vertices.back().color.a, 0.5f);
}

// A group that ignores its parents' groups fades by its own alpha alone.
TEST_F(UiDrawingTest, AGroupIgnoringItsParentsFadesByItsOwnAlphaAlone) {
    Canvas& canvas = MakeCanvas(0);
    GameObject& panel = Element(canvas, {0, 0}, {500, 500});
    panel.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Element(canvas, {10, 10}, {100, 100}, &panel.GetTransform());
    auto& innerGroup = inner.AddComponent<Engine::UI::CanvasGroup>();
    innerGroup.SetAlpha(0.8f);
    inner.AddComponent<Image>();
    Build();
    EXPECT_FLOAT_EQ(list.geometry.vertices.back().color.a, 0.4f);
    innerGroup.SetIgnoreParentGroups(true);
    Build();
    EXPECT_FLOAT_EQ(list.geometry.vertices.back().color.a, 0.8f);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    UiRect expected;  // of a 100 x 40 image at the origin
};

class ImageFills : public UiDrawingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFills, AFilledImageDrawsItsShareFromItsOrigin) {
    const FillCase fill = GetParam();
    Canvas& canvas = MakeCanvas(0);
    Image& image = Element(canvas, {0, 0}, {100, 40}).AddComponent<Image>();
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillAmount(fill.amount);
    Build();
    const Engine::CameraPass& pass = list.passes.back();
    if (fill.expected.Size() == glm::vec2(0)) {
        EXPECT_EQ(pass.drawCount, 0u);
        return;
    }
    ASSERT_EQ(pass.drawCount, 1u);
    const UiRect got = Extent(list.draws[pass.firstDraw]);
    EXPECT_NEAR(got.min.x, fill.expected.min.x, 1e-3f);
    EXPECT_NEAR(got.min.y, fill.expected.min.y, 1e-3f);
    EXPECT_NEAR(got.max.x, fill.expected.max.x, 1e-3f);
    EXPECT_NEAR(got.max.y, fill.expected.max.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFills,
    ::testing::Values(FillCase{"Whole", Image::FillMethod::None, 0, 0.3f, {{0, 0}, {100, 40}}},
                      FillCase{"LeftHalf", Image::FillMethod::Horizontal, 0, 0.5f, {{0, 0}, {50, 40}}},
                      FillCase{"RightQuarter", Image::FillMethod::Horizontal, 1, 0.25f, {{75, 0}, {100, 40}}},
                      FillCase{"BottomHalf", Image::FillMethod::Vertical, 0, 0.5f, {{0, 0}, {100, 20}}},
                      FillCase{"TopQuarter", Image::FillMethod::Vertical, 1, 0.25f, {{0, 30}, {100, 40}}},
                      // Clockwise from the top by half a turn: the right half.
                      FillCase{"RadialHalfFromTop", Image::FillMethod::Radial360, 0, 0.5f, {{50, 0}, {100, 40}}},
                      FillCase{"RadialQuarterFromBottom", Image::FillMethod::Radial360, 2, 0.25f, {{0, 0}, {50, 20}}},
                      FillCase{"RadialEmpty", Image::FillMethod::Radial360, 0, 0.0f, {{0, 0}, {0, 0}}},
                      FillCase{"HorizontalEmpty", Image::FillMethod::Horizontal, 0, 0.0f, {{0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawingTest, TextAlignsItsLinesInItsRectangleThroughTheGlyphSource) {
    Canvas& canvas = MakeCanvas(0);
    auto& label = Element(canvas, {0, 0}, {200, 100}).AddComponent<Engine::UI::TextLabel>();
    label.SetText("ab\n\xC3\xA9");  // "é" is one glyph
    label.SetFontSize(20.0f);
    Build();
    EXPECT_EQ(list.passes.back().drawCount, 0u) << "no glyph source, no text";
    BoxGlyphs glyphs;
    Engine::UI::SetGlyphSource(&glyphs);
    struct Case {
        Engine::UI::TextLabel::Alignment alignment;
        UiRect expected;
    };
    using A = Engine::UI::TextLabel::Alignment;
    // Two lines of 20: "ab" 20 wide, "é" 10; glyphs 16 high above each baseline.
    const Case cases[] = {
        {A::UpperLeft, {{0, 64}, {20, 100}}},
        {A::MiddleCenter, {{90, 34}, {110, 70}}},
        {A::LowerRight, {{180, 4}, {200, 40}}},
    };
    for (const Case& c : cases) {
        label.SetAlignment(c.alignment);
        Build();
        ASSERT_EQ(list.passes.back().drawCount, 1u);
        const Engine::MeshDraw& draw = list.draws[list.passes.back().firstDraw];
        EXPECT_EQ(draw.indexCount, 3u * 6u);
        EXPECT_EQ(draw.material->MainTexture(), "runtime:test-atlas");
        const UiRect got = Extent(draw);
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-3f) << static_cast<int>(c.alignment);
    }
}

}  // namespace
