// Value tweens of a float and a vector, bound to an object: eases and curves,
// the end value, and the kill callback for each way a tween can be killed.

#include "engine/tween/tween.h"

#include "engine/anim/animation_curve.h"
#include "engine/object/game_object.h"
#include "engine/physics/component_test_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::GameObject;
using Engine::Tweens;

// Frames of 0.02 s.
class ValueTween : public PhysicsTesting::ComponentScene {};

// Recording each applied value checks both the numbers and the count of calls: one call per
// update, ten for 0.2 s.
TEST_F(ValueTween, AFloatFollowsItsEaseAndEndsExactlyOnItsValueOnce) {
    GameObject& link = Make("Camera", {0, 0, 0});
    std::vector<float> applied;
    int completions = 0;
    int kills = 0;
    const Engine::TweenHandle handle =
        Tweens::Value(link, 10.0f, 20.0f, 0.2f, [&](float v) { applied.push_back(v); },
                      {.ease = Engine::Ease::InQuad, .onComplete = [&] { ++completions; }, .onKill = [&] { ++kills; }});
    Steps(5);
    ASSERT_EQ(applied.size(), 5u);
    // Half time under InQuad is a quarter of the way from 10 to 20, so 12.5.
    EXPECT_NEAR(applied.back(), 10.0f + 10.0f * 0.25f, 1e-4f);
    Steps(10);
    ASSERT_EQ(applied.size(), 10u) << "nothing is applied once it has ended";
    EXPECT_EQ(applied.back(), 20.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 0) << "ending by itself is not a kill";
    EXPECT_FALSE(Tweens::IsActive(handle));
    // A kill that comes after the natural end finds no tween, so it returns false and must not run
    // the kill callback late.
    EXPECT_FALSE(Tweens::Kill(handle));
    EXPECT_EQ(kills, 0);
}

TEST_F(ValueTween, ACurveShapesTheProgressInPlaceOfTheEase) {
    GameObject& link = Make("Rig", {0, 0, 0});
    // Straight to the end in the first half, then held there.
    Engine::AnimationCurve early = Engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    // This key at time 1 keeps the value at 1 through the second half, so the curve covers the
    // whole progress from 0 to 1.
    early.AddKey({1.0f, 1.0f, 0.0f, 0.0f});
    glm::vec3 position(0.0f);
    // Both a curve and an ease are given, to show which one wins. The y is 5 at both ends, so it
    // must stay exactly there.
    Tweens::Value(link, glm::vec3(0, 5, 0), glm::vec3(0, 5, 10), 0.4f, [&](glm::vec3 v) { position = v; },
                  {.ease = Engine::Ease::InQuint, .curve = early});
    // At progress 0.25 the curve gives 0.5, so z is 5. InQuint would give about 0.001 and leave z
    // near 0.01.
    Steps(5);  // a quarter of the time: half way along the curve's rise
    EXPECT_NEAR(position.z, 5.0f, 0.05f);
    EXPECT_EQ(position.y, 5.0f);
    // At half time the curve has reached 1, so z is already 10 with ten frames still to run.
    Steps(5);
    EXPECT_NEAR(position.z, 10.0f, 1e-4f);
    Steps(10);
    EXPECT_EQ(position, glm::vec3(0, 5, 10));

    // A curve without keys leaves the ease in charge.
    float value = 0.0f;
    Tweens::Value(link, 0.0f, 1.0f, 0.2f, [&](float v) { value = v; },
                  {.ease = Engine::Ease::Linear, .curve = Engine::AnimationCurve{}});
    // Five of ten frames under the linear ease give 0.5. A missing curve read as a constant would
    // give the same value throughout.
    Steps(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(ValueTween, NoTimeGivesTheEndValueAtTheFirstUpdate) {
    GameObject& link = Make("Camera", {0, 0, 0});
    float value = 0.0f;
    int completions = 0;
    Tweens::Value(link, 3.0f, 7.0f, 0.0f, [&](float v) { value = v; }, {.onComplete = [&] { ++completions; }});
    // The variable keeps its own 0: creating the tween applies neither the start value 3 nor the
    // end value 7.
    EXPECT_EQ(value, 0.0f) << "nothing moves before the frame";
    Steps(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTween, EveryKillCallsOnKillOnceButAResetCallsNothing) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // need comes in as arguments.
        void (*kill)(GameObject& link, Engine::TweenHandle handle);
    };
    const Case cases[] = {
        {"by handle", [](GameObject&, Engine::TweenHandle handle) { EXPECT_TRUE(Tweens::Kill(handle)); }},
        {"link destroyed", [](GameObject& link, Engine::TweenHandle) { Engine::Destroy(link); }},
        {"link switched off", [](GameObject& link, Engine::TweenHandle) { link.SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject& link = Make("Camera", {0, 0, 0});
        int kills = 0;
        int completions = 0;
        float value = 0.0f;
        const Engine::TweenHandle handle =
            Tweens::Value(link, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; },
                          {.onComplete = [&] { ++completions; }, .onKill = [&] { ++kills; }});
        // Two of fifty frames have run, so the tween is far from its end and cannot complete by
        // itself during the test.
        Steps(2);
        c.kill(link, handle);
        // These frames also give the tween a chance to call back a second time, or to go on
        // applying values.
        Steps(3);
        EXPECT_EQ(kills, 1) << c.how;
        EXPECT_EQ(completions, 0) << c.how;
        EXPECT_FALSE(Tweens::IsActive(handle)) << c.how;
        EXPECT_FALSE(Tweens::Kill(handle)) << c.how << ": a second kill";
        EXPECT_EQ(kills, 1) << c.how;
    }

    GameObject& link = Make("Camera", {0, 0, 0});
    int kills = 0;
    // The null setter is not reached, since values are applied in updates and no frame runs before
    // the reset.
    Tweens::Value(link, 0.0f, 1.0f, 1.0f, nullptr, {.onKill = [&] { ++kills; }});
    Engine::Runtime::Get().Reset();
    EXPECT_EQ(kills, 0);
}

// The kill callback runs inside Kill itself, which is why the next tween is already active when
// Kill returns. The slot being freed must be in order before the callback starts another tween.
TEST_F(ValueTween, AKillCallbackMayStartAnotherTweenOnTheSameObject) {
    GameObject& link = Make("Camera", {0, 0, 0});
    float value = 0.0f;
    Engine::TweenHandle next;
    const Engine::TweenHandle first = Tweens::Value(link, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; },
                                                    {.onKill = [&] {
                                                        next = Tweens::Value(link, 5.0f, 6.0f, 0.02f,
                                                                             [&](float v) { value = v; });
                                                    }});
    Steps(1);
    Tweens::Kill(first);
    EXPECT_TRUE(Tweens::IsActive(next));
    Steps(1);
    // Both tweens write the same variable. After one frame the new one is at its end, 6, and a
    // write from the killed one would have left a value near 0.
    EXPECT_EQ(value, 6.0f);
}

}  // namespace
