// Curves: Hermite segments between keys, held values outside them, and
// curves authored in content.

#include "engine/anim/animation_curve.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, NoKeysGivesZeroAndOneKeyGivesItsValueEverywhere) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one({Keyframe{2.0f, 7.0f, 3.0f, -3.0f}});
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    // Steep tangents would run far off if the ends were extrapolated.
    AnimationCurve curve({Keyframe{0.0f, 1.0f, 50.0f, 50.0f}, Keyframe{1.0f, 3.0f, 50.0f, 50.0f}});
    EXPECT_EQ(curve.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurve, InterpolatesWithTheTangentsScaledByTheSegment) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        // Flat tangents: smoothstep, 0.5 in the middle, 0.15625 at a quarter.
        {"flat middle", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
        {"flat quarter", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        // Slope 1 at both ends over [0, 1] is the straight line.
        {"linear", AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 0.3f},
        // Over a 2 s segment the slope counts per second: twice the bulge of a 1 s one.
        {"long segment", AnimationCurve({{0, 0, 0, 1}, {2, 0, 0, 0}}), 1.0f, 0.25f},
        // Out tangent 1, in tangent 0 on 0..0 values: h10 at s = 0.5 is 0.125.
        {"tangent only", AnimationCurve({{0, 0, 0, 1}, {1, 0, 0, 0}}), 0.5f, 0.125f},
        // Three keys: the second segment is used after the middle key.
        {"second segment", AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}}), 1.5f, 15.0f},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.7f, 4.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, KeysOutOfTimeOrderAreTakenInTimeOrder) {
    AnimationCurve curve;
    curve.AddKey({1, 10, 0, 0});
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0u);
    EXPECT_EQ(curve.Keys()[1].time, 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
}

// A component holding a curve, as game components do.
class CurveHolder : public Engine::Component {
public:
    AnimationCurve curve;
    static void Describe(Engine::Content::TypeBuilder<CurveHolder>& type) { type.Field("curve", &CurveHolder::curve); }
};

class CurveContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        Engine::Content::Registry::Get().RegisterComponent<CurveHolder>("TestCurveHolder");
    }
};

TEST_F(CurveContent, AnAuthoredCurveLoadsItsKeysEvenOutOfOrder) {
    Write("templates/curve.json", R"({"name": "Curve", "components": [{"type": "TestCurveHolder", "curve": {"keys": [
        {"time": 1, "value": 2, "inTangent": 0, "outTangent": 0},
        {"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}}]})");
    Engine::Log::CaptureSink sink;
    auto curveTemplate = Engine::Content::LoadTemplate("templates/curve");
    ASSERT_TRUE(curveTemplate);
    Engine::GameObject& copy = Engine::Instantiate(*curveTemplate);
    const AnimationCurve& curve = copy.GetComponent<CurveHolder>()->curve;
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.5f, 1e-5f);
    EXPECT_EQ(curve.Evaluate(5.0f), 2.0f);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

}  // namespace
