// The body tween eases: their formulas, the clamped time, the factory and
// tween parameters authored in content.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/tween/easing_function_factory.h"
#include "presentation/tween/tween_params.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

namespace {

using namespace Quor::Tween;

// Checks the eases against values worked out by hand, then the factory that makes them and the
// parameter structs that name them in content. A test takes an ease from the factory, samples it
// with an elapsed time, a duration, this start and a change, and Share turns the sampled position
// back into a fraction of that change. The content test runs from JSON instead: its fixture
// registers a holder component, a template is written and loaded, and the parameters are read from
// the instantiated object.
const glm::vec3 kStart(1.0f, 2.0f, 3.0f);
// x and y must not be zero, because tests divide by them to get a share. z is zero so that an axis
// with nothing to cover can be checked for staying exactly at its start.
const glm::vec3 kChange(10.0f, -20.0f, 0.0f);

// The share of the change covered, read on x.
float Share(const IEasingFunction<glm::vec3>& ease, float t, float d = 1.0f) {
    // Undoes start + share * change on x: a linear ease at 0.3 gives x = 4, and (4 - 1) / 10 is
    // 0.3 again.
    return (ease.Sample(t, d, kStart, kChange).x - kStart.x) / kChange.x;
}

TEST(EasingFunctions, KnownValuesOfEachFormula) {
    struct Case {
        const char* name;
        EaseType type;
        float t;
        float share;
    };
    // The shares follow from the formulas. In-out quint is 16t^5 in its first half, so 0.25 gives
    // 16 / 1024 = 0.5 * 0.03125, and the second half mirrors it. In expo is 2^(10(t - 1)): 2^-10
    // at 0 and 2^-5 at 0.5. Out circ is sqrt(1 - (t - 1)^2), so 0.5 gives sqrt(0.75).
    const Case cases[] = {
        {"linear", EaseType::Linear, 0.3f, 0.3f},
        {"in-out quint, first half", EaseType::InOutQuint, 0.25f, 0.5f * 0.03125f},
        {"in-out quint, middle", EaseType::InOutQuint, 0.5f, 0.5f},
        {"in-out quint, second half", EaseType::InOutQuint, 0.75f, 1.0f - 0.5f * 0.03125f},
        {"in expo starts a 1024th along", EaseType::InExpo, 0.0f, 1.0f / 1024.0f},
        {"in expo, middle", EaseType::InExpo, 0.5f, 1.0f / 32.0f},
        {"out circ, middle", EaseType::OutCirc, 0.5f, 0.8660254f},
        {"out circ, start", EaseType::OutCirc, 0.0f, 0.0f},
        {"out back, start", EaseType::OutBack, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto ease = EasingFunctionFactory::GetEasingFunction(c.type);
        // Stops the test on a null ease, which the next line would dereference.
        ASSERT_TRUE(ease) << c.name;
        EXPECT_NEAR(Share(*ease, c.t), c.share, 1e-5f) << c.name;
    }
}

TEST(EasingFunctions, EveryFunctionClampsTimeAndEndsExactlyOnTheTarget) {
    for (EaseType type : {EaseType::Linear, EaseType::InOutQuint, EaseType::InExpo, EaseType::OutCirc, EaseType::OutBack}) {
        auto ease = EasingFunctionFactory::GetEasingFunction(type);
        const int id = static_cast<int>(type);
        // Compared without a tolerance: the end must be (11, -18, 3) to the bit, so that a
        // finished move leaves no small remainder.
        EXPECT_EQ(ease->Sample(2.0f, 2.0f, kStart, kChange), kStart + kChange) << id;
        EXPECT_EQ(ease->Sample(5.0f, 2.0f, kStart, kChange), kStart + kChange) << id;  // past the end
        // Compared with the sample at 0 and not with kStart, because in expo is already 1/1024 of
        // the way along at time 0.
        EXPECT_EQ(ease->Sample(-1.0f, 2.0f, kStart, kChange), ease->Sample(0.0f, 2.0f, kStart, kChange)) << id;
        // Every axis follows the same share.
        const glm::vec3 mid = ease->Sample(0.7f, 1.0f, kStart, kChange);
        // The change on y is negative, so dividing by it gives a positive share that can be set
        // against the one read on x.
        EXPECT_NEAR((mid.y - kStart.y) / kChange.y, Share(*ease, 0.7f), 1e-5f) << id;
        EXPECT_EQ(mid.z, kStart.z) << id;
    }
}

TEST(EasingFunctions, OutBackOvershootsByATenthNearP058) {
    auto ease = EasingFunctionFactory::GetEasingFunction(EaseType::OutBack);
    float best = 0.0f;
    float bestP = 0.0f;
    // Steps of 0.001 find the peak well within the 0.01 allowed for its place. The usual back
    // formula is 1 + 2.70158u^3 + 1.70158u^2 with u = p - 1; its slope is zero at u = -0.42, so
    // the peak is at p = 0.58 with a share of 1.1.
    for (int i = 0; i <= 1000; ++i) {
        const float p = static_cast<float>(i) / 1000.0f;
        const float share = Share(*ease, p);
        if (share > best) {
            best = share;
            bestP = p;
        }
    }
    EXPECT_NEAR(best, 1.1f, 0.002f);
    EXPECT_NEAR(bestP, 0.58f, 0.01f);
    // The overshoot has to be fully taken back by the end, again without a tolerance.
    EXPECT_EQ(Share(*ease, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(OutBack::OutBackConst, 1.70158f);
}

TEST(EasingFunctions, CustomFollowsItsCurveAndStaysAtTheStartWithoutOne) {
    auto made = EasingFunctionFactory::GetEasingFunction(EaseType::Custom);
    // The factory hands out the base interface, and the curve can only be set on the concrete
    // type. The cast pointer owns nothing, so made has to stay alive while custom is used.
    auto* custom = dynamic_cast<Custom*>(made.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(custom->HasCurve());
    // Halfway through the time, a custom ease with no curve still gives the start and not some
    // default motion.
    EXPECT_EQ(custom->Sample(0.5f, 1.0f, kStart, kChange), kStart);
    // A curve over [0, 1] that peaks at the middle: the move goes out and back.
    custom->SetCurve(Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    // 1 of 2 seconds reads the curve at 0.5, its peak. Reading it at the raw time 1 would give 0.
    EXPECT_NEAR(Share(*custom, 1.0f, 2.0f), 1.0f, 1e-5f);  // the curve is read at t / d
    // A custom ease ends where its curve ends, here back at the start, which is why it is not in
    // the list of eases that must land on the target.
    EXPECT_NEAR(Share(*custom, 2.0f, 2.0f), 0.0f, 1e-5f);
}

TEST(EasingFunctionFactory, GivesANewFunctionOfEachTypeAndNoneForAnUnknownType) {
    // The returned owner is a temporary that lives until the end of the statement, so the raw
    // pointer is still valid for the cast.
    EXPECT_TRUE(dynamic_cast<Linear*>(EasingFunctionFactory::GetEasingFunction(EaseType::Linear).get()));
    EXPECT_TRUE(dynamic_cast<InOutQuint*>(EasingFunctionFactory::GetEasingFunction(EaseType::InOutQuint).get()));
    EXPECT_TRUE(dynamic_cast<InExpo*>(EasingFunctionFactory::GetEasingFunction(EaseType::InExpo).get()));
    EXPECT_TRUE(dynamic_cast<OutCirc*>(EasingFunctionFactory::GetEasingFunction(EaseType::OutCirc).get()));
    EXPECT_TRUE(dynamic_cast<OutBack*>(EasingFunctionFactory::GetEasingFunction(EaseType::OutBack).get()));
    // Both are held at the same time, so different addresses prove two objects and not one address
    // used twice.
    auto first = EasingFunctionFactory::GetEasingFunction(EaseType::Linear);
    auto second = EasingFunctionFactory::GetEasingFunction(EaseType::Linear);
    EXPECT_NE(first.get(), second.get());

    // The sink must exist before the call, or the error would be logged with nothing to catch it.
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(EasingFunctionFactory::GetEasingFunction(static_cast<EaseType>(7)), nullptr);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Unknown EaseType!"));
}

using Quor::Tween::EaseType;

// Tween parameters authored in a template, as enemy templates carry them.
class DashHolder : public Engine::Component {
public:
    Quor::Tween::MoveTweenParams dash;
    Quor::Tween::JumpTweenParams leap;
    // The strings given here are the keys that the template's JSON uses for the two parameter
    // structs.
    static void Describe(Engine::Content::TypeBuilder<DashHolder>& type) {
        type.Field("dash", &DashHolder::dash).Field("leap", &DashHolder::leap);
    }
};

class TweenParamsContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The component type has to be registered before a template that names it is loaded.
        Engine::Content::Registry::Get().RegisterComponent<DashHolder>("TestDashHolder");
    }
};

TEST_F(TweenParamsContent, EasesAreAuthoredByNameAndCurvesAsKeys) {
    // Eases are written as enumerator names, positions as arrays of three numbers and a curve as a
    // list of time and value keys. The dash and the leap use different eases, so a value read into
    // the wrong field would show.
    Write("templates/dasher.json", R"({"name": "Dasher", "components": [{"type": "TestDashHolder",
        "dash": {"targetPosition": [0, 0, 5], "duration": 0.4, "easeType": "OutBack"},
        "leap": {"jumpHeight": 3, "jumpEaseType": "Custom", "fallEaseType": "InExpo",
                 "jumpCustomCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}]})");
    // Opened before the load, so that errors from loading and from instantiating are both counted
    // at the end.
    Engine::Log::CaptureSink sink;
    auto dasher = Engine::Content::LoadTemplate("templates/dasher");
    ASSERT_TRUE(dasher);
    const DashHolder* holder = Engine::Instantiate(*dasher).GetComponent<DashHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->dash.easeType, EaseType::OutBack);
    EXPECT_FLOAT_EQ(holder->dash.duration, 0.4f);
    EXPECT_EQ(holder->dash.targetPosition, glm::vec3(0, 0, 5));
    EXPECT_EQ(holder->leap.jumpEaseType, EaseType::Custom);
    EXPECT_EQ(holder->leap.fallEaseType, EaseType::InExpo);
    EXPECT_EQ(holder->leap.jumpCustomCurve.Length(), 2u);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

}  // namespace
