// The engine's eases: fixed ends, the known midpoints, clamping, Back's
// overshoot and eases authored by name.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/tween/ease.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Engine::Ease;

// Kept by hand: a new ease gets the checks below only once it is listed here.
constexpr Ease kAll[] = {
    Ease::Linear,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,  Ease::OutCirc,   Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease ease : kAll) {
        const int id = static_cast<int>(ease);
        // Exact equality on purpose. A plain exponential ease gives 2^-10, about 0.001, at 0, so
        // the ends have to be pinned.
        EXPECT_EQ(Engine::Evaluate(ease, 0.0f), 0.0f) << id;
        EXPECT_EQ(Engine::Evaluate(ease, 1.0f), 1.0f) << id;
        EXPECT_EQ(Engine::Evaluate(ease, -2.0f), 0.0f) << id;
        EXPECT_EQ(Engine::Evaluate(ease, 3.0f), 1.0f) << id;
        // NaN fails every ordered comparison, so an ordinary clamp could let it through; it must
        // count as the start.
        EXPECT_EQ(Engine::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << id;
        // Close to the ends the value is close to them too (no jump at either end).
        EXPECT_NEAR(Engine::Evaluate(ease, 0.9999f), 1.0f, 0.02f) << id;
        // The tolerance leaves room for the steepest curves: OutCirc at 0.0001 is the square root
        // of 1 - 0.9999², about 0.014.
        EXPECT_NEAR(Engine::Evaluate(ease, 0.0001f), 0.0f, 0.02f) << id;
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float p;
        float expected;
    };
    // The expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25² = 0.125, and at
    // 0.75 it mirrors that, 1 - 0.125 = 0.875. InOutQuint at 0.25 is 16 * 0.25^5 = 16/1024.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuint, 0.5f, 1.0f / 32.0f},
        {Ease::OutQuint, 0.5f, 31.0f / 32.0f}, {Ease::InOutQuint, 0.25f, 16.0f / 1024.0f},
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.p), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.p;
}

TEST(Ease, BackEasesLeaveTheRangeOnTheWay) {
    // Only the input is clamped. Clamping the result to 0..1 as well would flatten the overshoot
    // that these eases exist for.
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

// Holds one ease and a list of them, to cover both ways a component can author the type.
class EaseHolder : public Engine::Component {
public:
    Engine::Ease ease = Engine::Ease::Linear;
    std::vector<Engine::Ease> more;
    static void Describe(Engine::Content::TypeBuilder<EaseHolder>& type) {
        // These names are the keys that the JSON in the test below uses.
        type.Field("ease", &EaseHolder::ease).Field("more", &EaseHolder::more);
    }
};

// Eases authored by name, as a jump pad's ease is.
class EaseContent : public ContentTesting::ScratchContentFixture {};

TEST_F(EaseContent, EasesReadByName) {
    // The type name must be registered before the template that mentions it is loaded.
    Engine::Content::Registry::Get().RegisterComponent<EaseHolder>("TestEaseHolder");
    Write("templates/pad.json", R"({"name": "Pad", "components": [{"type": "TestEaseHolder",
        "ease": "OutQuint", "more": ["InOutSine", "InBack", "OutExpo"]}]})");
    // Opened before the load, so that errors from reading the names are counted too.
    Engine::Log::CaptureSink sink;
    auto pad = Engine::Content::LoadTemplate("templates/pad");
    ASSERT_TRUE(pad);
    const EaseHolder* holder = Engine::Instantiate(*pad).GetComponent<EaseHolder>();
    // The member starts as Linear, so OutQuint can only have come from the file.
    EXPECT_EQ(holder->ease, Engine::Ease::OutQuint);
    EXPECT_EQ(holder->more, (std::vector<Engine::Ease>{Ease::InOutSine, Ease::InBack, Ease::OutExpo}));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

}  // namespace
