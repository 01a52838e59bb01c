// A sliced image's nine quads: the border unstretched at the corners, the
// middle stretched, the centre left out on request, borders too wide for
// the rectangle shrunk in proportion.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::UI::Image;
using Engine::UI::UiRect;

struct Quad {
    UiRect place;
    UiRect uv;
};

// The quads as AddRect writes them: four corners, the first lower left.
std::vector<Quad> QuadsOf(const Engine::DynamicGeometry& geometry) {
    std::vector<Quad> quads;
    for (std::size_t i = 0; i + 3 < geometry.vertices.size(); i += 4) {
        const auto& low = geometry.vertices[i];
        const auto& high = geometry.vertices[i + 2];
        quads.push_back({{{low.position.x, low.position.y}, {high.position.x, high.position.y}},
                         {low.uv, high.uv}});
    }
    return quads;
}

struct SliceCase {
    const char* name;
    glm::vec2 size;
    glm::vec4 border;  // left, bottom, right, top
    bool fillCenter;
    float xs[4];  // the column edges expected
    float ys[4];  // the row edges expected
    float us[4];  // the picture's fractions at the column edges
    std::size_t quads;
};

class ImageSlices : public EngineTesting::EngineFixture, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(ImageSlices, KeepTheBorderAndStretchTheMiddle) {
    const SliceCase& c = GetParam();
    Image& image = Engine::GameObject::Create("Panel").AddComponent<Image>();
    image.SetSliced(true);
    image.SetBorder(c.border);
    image.SetBorderUv({0.1f, 0.2f, 0.3f, 0.4f});
    image.SetFillCenter(c.fillCenter);
    Engine::DynamicGeometry geometry;
    AddImage(image, UiRect{{0, 0}, c.size}, glm::vec4(1.0f), glm::mat4(1.0f), geometry);
    const std::vector<Quad> quads = QuadsOf(geometry);
    ASSERT_EQ(quads.size(), c.quads);
    // The slice a quad spans: the column (row) whose two edges it meets.
    const auto sliceOf = [](const float (&edges)[4], float low, float high) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(edges[i] - low) < 1e-4f && std::abs(edges[i + 1] - high) < 1e-4f) return i;
        return -1;
    };
    for (const Quad& quad : quads) {
        const int column = sliceOf(c.xs, quad.place.min.x, quad.place.max.x);
        const int row = sliceOf(c.ys, quad.place.min.y, quad.place.max.y);
        ASSERT_GE(column, 0) << quad.place.min.x << ".." << quad.place.max.x;
        ASSERT_GE(row, 0) << quad.place.min.y << ".." << quad.place.max.y;
        EXPECT_NEAR(quad.uv.min.x, c.us[column], 1e-4f);
        EXPECT_NEAR(quad.uv.max.x, c.us[column + 1], 1e-4f);
        if (!c.fillCenter) {
            EXPECT_FALSE(column == 1 && row == 1) << "the centre is left out";
        }
    }
    EXPECT_NEAR(quads.front().uv.max.y, 0.2f, 1e-4f);  // the bottom row's share of the picture
}

INSTANTIATE_TEST_SUITE_P(
    Borders, ImageSlices,
    ::testing::Values(SliceCase{"NineQuads", {100, 40}, {10, 5, 20, 8}, true, {0, 10, 80, 100}, {0, 5, 32, 40},
                                {0, 0.1f, 0.7f, 1}, 9},
                      SliceCase{"NoCentre", {100, 40}, {10, 5, 20, 8}, false, {0, 10, 80, 100}, {0, 5, 32, 40},
                                {0, 0.1f, 0.7f, 1}, 8},
                      // 40 of border across 20: both shrink by half and the middle column vanishes.
                      SliceCase{"TooNarrow", {20, 40}, {10, 5, 30, 8}, true, {0, 5, 5, 20}, {0, 5, 32, 40},
                                {0, 0.1f, 0.7f, 1}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
