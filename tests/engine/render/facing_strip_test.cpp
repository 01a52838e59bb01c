// Strips facing the camera (trails, lines): a point that lies where the
// straight piece between its neighbours would put it, edges, colour and v
// alike, is left out; every point where the strip turns, widens or changes
// colour off its straight blend stays.

#include "engine/render/draw_list.h"
#include "engine/render/dynamic_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

Engine::CameraView TopDown() {
    Engine::CameraView view;
    view.position = {0, 20, 0};
    view.forward = {0, -1, 0};
    view.view = glm::lookAt(view.position, glm::vec3(0), glm::vec3(0, 0, 1));
    view.projection = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.1f, 100.0f);
    return view;
}

struct Strip {
    std::vector<glm::vec3> points;
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
};

// count points a unit apart along z, half a unit wide, red fading to blue.
Strip Straight(std::size_t count) {
    Strip strip;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        strip.points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
        strip.widths.push_back(0.5f);
        strip.colors.push_back(glm::mix(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0), t));
    }
    return strip;
}

Engine::DynamicGeometry Emit(const Strip& strip) {
    Engine::DynamicGeometry out;
    Engine::AddFacingStrip(TopDown(), strip.points, strip.widths, strip.colors, out);
    return out;
}

TEST(FacingStripTest, PointsOnTheStraightBlendOfTheirNeighboursAreLeftOut) {
    struct Case {
        const char* name;
        void (*change)(Strip&);
        std::vector<float> keptAlongZ;  // the points kept, by where they lie
    };
    const Case cases[] = {
        {"straight", [](Strip&) {}, {0, 4}},
        // Both pieces either side of a turn are slanted: their ends all stay.
        {"turns at 2", [](Strip& s) { s.points[2].x = 1.0f; }, {0, 1, 2, 3, 4}},
        {"colour off its blend at 3", [](Strip& s) { s.colors[3].g = 0.5f; }, {0, 2, 3, 4}},
        {"wider at 2", [](Strip& s) { s.widths[2] = 1.0f; }, {0, 1, 2, 3, 4}},
        // v follows the points, not the distance: unevenly spaced points stay.
        {"uneven spacing", [](Strip& s) { s.points[1].z = 0.5f; }, {0, 0.5f, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip strip = Straight(5);
        c.change(strip);
        const Engine::DynamicGeometry out = Emit(strip);
        ASSERT_EQ(out.vertices.size(), 2 * c.keptAlongZ.size());
        EXPECT_EQ(out.indices.size(), 6 * (c.keptAlongZ.size() - 1));
        for (std::size_t k = 0; k < c.keptAlongZ.size(); ++k) {
            const Engine::DynamicVertex& left = out.vertices[2 * k];
            const Engine::DynamicVertex& right = out.vertices[2 * k + 1];
            EXPECT_NEAR((left.position.z + right.position.z) * 0.5f, c.keptAlongZ[k], 1e-5f) << "kept point " << k;
        }
    }
}

// What is kept still draws the strip that was asked for: its ends, widths,
// colours and v of 0 and 1 at the ends, a kept middle point's own v.
TEST(FacingStripTest, TheKeptPointsKeepTheirEdgesColoursAndV) {
    // Red to blue and back: two straight blends meeting at point 2.
    Strip strip = Straight(5);
    strip.colors = {{1, 0, 0, 1}, {0.5f, 0, 0.5f, 1}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}, {1, 0, 0, 1}};
    const Engine::DynamicGeometry out = Emit(strip);
    ASSERT_EQ(out.vertices.size(), 6u);
    const std::size_t original[] = {0, 2, 4};
    for (std::size_t k = 0; k < 3; ++k) {
        const Engine::DynamicVertex& left = out.vertices[2 * k];
        const Engine::DynamicVertex& right = out.vertices[2 * k + 1];
        EXPECT_NEAR(glm::distance(left.position, right.position), 0.5f, 1e-5f);
        EXPECT_EQ(left.color, strip.colors[original[k]]);
        EXPECT_FLOAT_EQ(left.uv.y, static_cast<float>(original[k]) / 4.0f);
        EXPECT_EQ(left.uv.x, 0.0f);
        EXPECT_EQ(right.uv.x, 1.0f);
    }
}

// A long straight strip costs a few quads, not one a point.
TEST(FacingStripTest, ALongStraightStripKeepsAFewPoints) {
    const Engine::DynamicGeometry out = Emit(Straight(500));
    EXPECT_GE(out.vertices.size(), 4u);
    EXPECT_LE(out.vertices.size(), 2u * 20u);
    EXPECT_NEAR(out.vertices.back().position.z, 499.0f, 1e-3f);
}

}  // namespace
