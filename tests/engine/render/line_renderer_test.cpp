// The line renderer's kept state: points, bounds, width, visibility and content.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/render/line_renderer.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::LineRenderer;
using Engine::Log::Level;

// Drives a LineRenderer through its public calls on freshly created game objects and reads the
// kept state back; nothing is drawn. Set-up registers the component's content type, which the
// template test needs before it can load a line from JSON. Where refusals or clean loads matter, a
// capture sink is opened first and its error count is checked afterwards.
class LineRendererTest : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        Engine::RegisterLineRendererContent(Engine::Content::Registry::Get());
    }
};

TEST_F(LineRendererTest, PointsGrowWithZerosShrinkAndRefuseIndicesOutside) {
    LineRenderer& line = GameObject::Create("Sight").AddComponent<LineRenderer>();
    EXPECT_EQ(line.PositionCount(), 0);
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(line.GetPosition(1), glm::vec3(1, 2, 3));

    // Opened only now, so the count of 3 below covers exactly two refused writes and one refused
    // read.
    Engine::Log::CaptureSink sink;
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    // A read outside the range logs an error too, and still returns a usable zero vector.
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0.0f));
    EXPECT_EQ(sink.Count(Level::Error), 3u);
    EXPECT_EQ(line.PositionCount(), 2);

    line.SetPositionCount(1);
    EXPECT_EQ(line.PositionCount(), 1);
    // A negative count is logged and empties the line instead of leaving the one remaining point.
    line.SetPositionCount(-4);
    EXPECT_EQ(line.PositionCount(), 0);
    EXPECT_TRUE(sink.Contains(Level::Error, "negative"));
}

TEST_F(LineRendererTest, VisibleOnlyWhileEnabledOnAnActiveObject) {
    GameObject& object = GameObject::Create("Sight");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 0, 0});
    EXPECT_TRUE(line.IsVisible());
    line.SetEnabled(false);
    EXPECT_FALSE(line.IsVisible());
    EXPECT_EQ(line.GetPosition(0), glm::vec3(1, 0, 0));  // hiding keeps the points
    // Enabled again first, so that the next false can only come from the inactive object.
    line.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(line.IsVisible());
}

TEST_F(LineRendererTest, AuthoredPointsAndWidthLoad) {
    Write("templates/laser.json", R"({"name": "Laser", "components": [{"type": "LineRenderer",
        "positions": [[0, 0, 0], [0, 0, 5]], "widthMultiplier": 2.5, "useWorldSpace": false}]})");
    Engine::Log::CaptureSink sink;
    auto laser = Engine::Content::LoadTemplate("templates/laser");
    ASSERT_TRUE(laser);
    LineRenderer* line = Engine::Instantiate(*laser).GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 5));
    EXPECT_EQ(line->WidthMultiplier(), 2.5f);
    EXPECT_FALSE(line->UseWorldSpace());
    EXPECT_EQ(sink.Count(Level::Error), 0u);
}

}  // namespace
