// The trail keeps the points of the last `time` seconds, at most a fixed
// number, and empties on demand.

#include "engine/engine_fixture.h"
#include "engine/fx/trail_renderer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <gtest/gtest.h>

namespace {

class TrailRendererTest : public EngineTesting::EngineFixture {};

TEST_F(TrailRendererTest, PointsFadeAfterItsTimeAndClearEmptiesIt) {
    auto& object = Engine::GameObject::Create("Shot");
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.SetTime(0.1f);
    for (int i = 0; i < 5; ++i) {
        object.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Frames(1, 0.01);
    }
    EXPECT_EQ(trail.PointCount(), 5u);
    Frames(20, 0.01);  // standing still: no new points, the old ones fade
    EXPECT_EQ(trail.PointCount(), 0u);
    object.GetTransform().SetPosition({0, 0, 10});
    Frames(1, 0.01);
    EXPECT_EQ(trail.PointCount(), 1u);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(TrailRendererTest, ALongFlightKeepsABoundedTrail) {
    auto& object = Engine::GameObject::Create("Shot");
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.SetTime(100.0f);
    for (int i = 0; i < 500; ++i) {
        object.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Frames(1, 0.01);
    }
    EXPECT_EQ(trail.PointCount(), 64u);
}

}  // namespace
