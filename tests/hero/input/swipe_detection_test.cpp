// Swipes: distance and time against the screen density, width, and taps.

#include "hero/input/hero_input_fixture.h"
#include "hero/input/swipe_detection.h"

#include "levels/level_builder.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace HeroInputTesting;
using Quor::SwipeDetection;

class SwipeDetectionTest : public HeroInputFixture {
protected:
    // The screen is set and a frame run before the component exists, so the density is in place by
    // the time the component reads it. The reference lasts until the engine is reset.
    SwipeDetection& Make(float dpi) {
        ScriptedInput::SetScreen({1080.0f, 1920.0f}, dpi);
        Frame();
        auto& detection = Engine::GameObject::Create("Swipes").AddComponent<SwipeDetection>();
        swipes = SwipeDetection::Swipe.Subscribe([this](glm::vec2 direction) { heard.push_back(direction); });
        return detection;
    }
    // The finger goes down at the first point, moves through the others one
    // physics step apart, and lifts.
    void Stroke(const std::vector<glm::vec2>& points) {
        // The landing point gets its own frame, so n points span n - 1 steps of 0.02 s from
        // landing to the last move. At least one point is needed, since front() is taken
        // unchecked.
        ScriptedInput::FingerDown(1, points.front());
        Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            ScriptedInput::FingerMove(1, points[i]);
            Frame();
        }
        ScriptedInput::FingerUp(1);
        Frame();
    }
    // A straight stroke along x of the given length in three steps.
    void Straight(float length) {
        Stroke({{100.0f, 500.0f}, {100.0f + length / 3, 500.0f}, {100.0f + 2 * length / 3, 500.0f},
                {100.0f + length, 500.0f}});
    }

    std::vector<glm::vec2> heard;
    Engine::Subscription swipes;
};

struct DistanceCase {
    float dpi;
    float length;
    bool swipe;
};

TEST_F(SwipeDetectionTest, ASwipeMustOutrunTheDistanceScaledByTheScreenDensity) {
    // The limit is 200 at 463 dpi and grows with the density, so it is 400 at 926 dpi. Each pair
    // of lengths lies just below and just above its limit.
    const DistanceCase cases[] = {{463.0f, 190.0f, false}, {463.0f, 210.0f, true},
                                  {926.0f, 390.0f, false}, {926.0f, 420.0f, true}};
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.length);
        heard.clear();
        SwipeDetection& detection = Make(c.dpi);
        EXPECT_FLOAT_EQ(detection.AdjustedSwipeDistance(), 200.0f * c.dpi / 463.0f);
        Straight(c.length);
        // An assertion and not an expectation, because heard[0] is read next.
        ASSERT_EQ(heard.size(), c.swipe ? 1u : 0u);
        if (c.swipe) {
            EXPECT_NEAR(heard[0].x, 1.0f, 1e-5f);
            EXPECT_NEAR(heard[0].y, 0.0f, 1e-5f);
        }
        // The points are dropped after either outcome, so a rejected stroke leaves nothing behind
        // for the next one.
        EXPECT_TRUE(detection.SwipePoints().empty());
        // Clears away this round's detection. If it lived on, it would hear the next stroke as
        // well, and one stroke would be reported twice.
        Engine::Runtime::Get().Reset();
    }
}

TEST_F(SwipeDetectionTest, ASlowStrokeIsNoSwipe) {
    Make(463.0f);
    std::vector<glm::vec2> points;
    // Sixteen points make 15 steps of 0.02 s. The length of 300 is well past the limit of 200, so
    // only the time can reject the stroke.
    for (int i = 0; i <= 15; ++i) points.push_back({100.0f + 20.0f * i, 500.0f});  // 300 over 0.3 s
    Stroke(points);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SwipeDetectionTest, ACurvedStrokeTooWideAcrossItsDirectionIsNoSwipe) {
    Make(463.0f);
    // Both strokes run from x = 100 to x = 400 in two steps and differ only in their bulge, 600
    // units here against 100 below. The width alone decides between them.
    Stroke({{100.0f, 500.0f}, {250.0f, 1100.0f}, {400.0f, 500.0f}});
    EXPECT_TRUE(heard.empty());
    Stroke({{100.0f, 500.0f}, {250.0f, 600.0f}, {400.0f, 500.0f}});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SwipeDetectionTest, TheWidthIsTheSpreadAcrossTheDirection) {
    using Point = SwipeDetection::SwipePoint;
    // All three points lie on the diagonal, so the spread across it is zero although they are far
    // apart along it.
    const std::vector<Point> straight = {{0.0f, {0.0f, 0.0f}}, {0.0f, {100.0f, 100.0f}}, {0.0f, {200.0f, 200.0f}}};
    EXPECT_NEAR(SwipeDetection::SwipeWidth(straight, glm::normalize(glm::vec2(1.0f, 1.0f))), 0.0f, 1e-3f);
    const std::vector<Point> bent = {{0.0f, {0.0f, 0.0f}}, {0.0f, {50.0f, 30.0f}}, {0.0f, {100.0f, 0.0f}}};
    EXPECT_NEAR(SwipeDetection::SwipeWidth(bent, {1.0f, 0.0f}), 30.0f, 1e-3f);
    // The middle point coincides with the centre of the stroke, where normalising its offset would
    // divide by zero.
    const std::vector<Point> onCentre = {{0.0f, {0.0f, 0.0f}}, {0.0f, {50.0f, 0.0f}}, {0.0f, {100.0f, 0.0f}}};
    EXPECT_NEAR(SwipeDetection::SwipeWidth(onCentre, {1.0f, 0.0f}), 0.0f, 1e-3f);  // no NaN from the centre point
}

TEST_F(SwipeDetectionTest, ATapRaisesNothingAndKeepsItsPointUntilTheNextLevel) {
    SwipeDetection& detection = Make(463.0f);
    // Down and up are both sent before the frame runs, so the press and the release arrive
    // together and one point is all that gets recorded.
    ScriptedInput::FingerDown(1, {100.0f, 100.0f});
    ScriptedInput::FingerUp(1);
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(detection.WatchSwipe());
    EXPECT_EQ(detection.SwipePoints().size(), 1u);
    Frame();
    EXPECT_EQ(detection.SwipePoints().size(), 1u);
    // The kept point goes when a level has been constructed, not with time: the extra frame above
    // left it in place.
    Quor::Levels::LevelBuilder::ConstructedLevel.Raise(nullptr);
    EXPECT_TRUE(detection.SwipePoints().empty());
}

TEST_F(SwipeDetectionTest, AnUnknownDensityCountsAsTheBaseAndIsReportedOnce) {
    SwipeDetection& first = Make(0.0f);
    // A second detection meets the same unknown density, yet the log holds one line about it: the
    // report is made once for both, not once each.
    Engine::GameObject::Create("More").AddComponent<SwipeDetection>();
    EXPECT_FLOAT_EQ(first.DpiScaleFactor(), 1.0f);
    EXPECT_EQ(LogCount("dpi"), 1u);
    // With the factor at 1 the limit is 200, so 210 is a swipe. A factor taken straight from a
    // density of zero would have made the limit zero.
    Straight(210.0f);
    EXPECT_EQ(heard.size(), 2u);  // both recognisers heard it
}

}  // namespace
