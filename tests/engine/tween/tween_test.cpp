// Engine tweens: one axis of a transform or a body, eases, yoyo loops, end
// callbacks, time scale, kills and targets destroyed under a running tween.

#include "engine/tween/tween.h"

#include "engine/object/game_object.h"
#include "engine/physics/component_test_scene.h"
#include "engine/runtime/time.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::TweenAxis;
using Engine::Tweens;

// Frames of 0.02 s: one physics step each.
class TweenTest : public PhysicsTesting::ComponentScene {};

// Frames are 0.02 s, so the 0.2 s tween takes ten updates. The hero starts at (1, 2, 3) so that x
// and z have values of their own that a write to the whole position could spoil.
TEST_F(TweenTest, ATransformTweenMovesOnlyItsAxisAlongTheEaseAndLandsOnTheEnd) {
    GameObject& hero = Make("Hero", {1, 2, 3});
    int completions = 0;
    Engine::TweenHandle handle =
        Tweens::MoveAxis(hero, TweenAxis::Y, 12.0f, 0.2f, {.ease = Engine::Ease::InQuad, .onComplete = [&] { ++completions; }});
    Steps(5);  // half way: InQuad gives a quarter of the way
    // The tween runs from the y it found, 2, over a distance of 10. At half time InQuad gives 0.5
    // * 0.5 = 0.25, so y is 4.5.
    EXPECT_NEAR(hero.GetTransform().Position().y, 2.0f + 10.0f * 0.25f, 1e-4f);
    EXPECT_EQ(hero.GetTransform().Position().x, 1.0f);
    EXPECT_EQ(hero.GetTransform().Position().z, 3.0f);
    EXPECT_TRUE(Tweens::IsActive(handle));
    Steps(5);
    // This comparison is exact, so the last update has to land on the given end value without
    // rounding left over from the ease.
    EXPECT_EQ(hero.GetTransform().Position().y, 12.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsActive(handle));
    // Five frames past the end would show a callback that fires again.
    Steps(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The duration counts for one leg, not for the whole tween: two loops of 0.2 s take twenty frames,
// ten up and ten back. The callback belongs to the end of the last leg.
TEST_F(TweenTest, ATwoLegYoyoGoesUpAndComesBackToTheStart) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    bool done = false;
    Tweens::MoveAxis(hero, TweenAxis::Y, 4.0f, 0.2f,
                     {.ease = Engine::Ease::OutQuint, .loops = 2, .loopType = Engine::LoopType::Yoyo,
                      .onComplete = [&] { done = true; }});
    Steps(10);
    EXPECT_NEAR(hero.GetTransform().Position().y, 4.0f, 1e-4f);  // the top, after the first leg
    EXPECT_FALSE(done);
    // On the way back the ease is read at 1 - 0.5 = 0.5, where OutQuint gives 0.96875, so y is
    // still 3.875. An ease started afresh from the top would already have dropped to 0.125.
    Steps(5);  // half of the way back: the ease played backwards
    EXPECT_NEAR(hero.GetTransform().Position().y, 4.0f * Engine::Evaluate(Engine::Ease::OutQuint, 0.5f), 1e-3f);
    Steps(5);
    EXPECT_EQ(hero.GetTransform().Position().y, 0.0f);
    EXPECT_TRUE(done);
}

// A duration of zero gives no time to divide by, so the tween has to reach its end and leave the
// active count within one update.
TEST_F(TweenTest, ZeroDurationLandsAtTheFirstUpdate) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    Tweens::MoveAxis(hero, TweenAxis::X, 5.0f, 0.0f);
    Steps(1);
    EXPECT_EQ(hero.GetTransform().Position().x, 5.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTransformAndBodyTweens) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    GameObject& box = Make("Box", {0, 0, 0});
    AddBox(box, glm::vec3(1.0f));
    Engine::Rigidbody& body = AddBody(box, true, false);
    Tweens::MoveAxis(hero, TweenAxis::X, 10.0f, 1.0f, {.ease = Engine::Ease::Linear});
    Tweens::MoveAxis(body, TweenAxis::X, 10.0f, 1.0f, {.ease = Engine::Ease::Linear});
    // Ten frames are 0.2 s of a 1 s tween over 10 units, which puts the hero at 2. The body's x is
    // kept without a check of its number, as a body reaches its tweened place one step late.
    Steps(10);
    const float heroX = hero.GetTransform().Position().x;
    const float bodyX = body.Position().x;
    EXPECT_NEAR(heroX, 2.0f, 1e-4f);
    Engine::Time::SetTimeScale(0.0);
    // Frames still run here, but at scale zero they carry no game time. The exact comparisons
    // below allow no drift at all.
    Steps(20);
    EXPECT_EQ(hero.GetTransform().Position().x, heroX);
    EXPECT_EQ(body.Position().x, bodyX);
    Engine::Time::SetTimeScale(1.0);
    // Five more frames bring the tween to 0.3 s and x to 3. Had the twenty frozen frames counted,
    // x would be at 7.
    Steps(5);
    EXPECT_NEAR(hero.GetTransform().Position().x, 3.0f, 1e-4f);
}

// Three tweens drive the same body, one axis each. If each one asked for a full position built
// from where the body stands now, the last request would hold the other two axes back. The axes
// therefore have to be gathered into one move per step.
TEST_F(TweenTest, BodyTweensOnSeveralAxesJoinIntoOneMoveAndDoNotUndoEachOther) {
    GameObject& pad = Make("Body", {0, 0, 0});
    AddBox(pad, glm::vec3(1.0f));
    Engine::Rigidbody& body = AddBody(pad, true, false);
    int landed = 0;
    // A jump: linear across, a two-leg yoyo up and down.
    Tweens::MoveAxis(body, TweenAxis::X, 4.0f, 0.4f, {.ease = Engine::Ease::Linear});
    Tweens::MoveAxis(body, TweenAxis::Z, -2.0f, 0.4f, {.ease = Engine::Ease::Linear});
    Tweens::MoveAxis(body, TweenAxis::Y, 3.0f, 0.2f,
                     {.ease = Engine::Ease::OutQuad, .loops = 2, .loopType = Engine::LoopType::Yoyo,
                      .onComplete = [&] { ++landed; }});
    Steps(11);  // ten tween steps, the last move reached in the step after
    // Ten of twenty tween steps are done: x is half of 4, z is half of -2, and y has just finished
    // its first leg at the top.
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(body.Position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(body.Position().z, -1.0f, 1e-3f);
    // That makes 22 steps: twenty for the tweens, one for the body to catch up and one to spare.
    // The yoyo has returned y to 0 and counted as one landing, not one per leg.
    Steps(11);
    EXPECT_NEAR(body.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body.Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(body.Position().z, -2.0f, 1e-3f);
    EXPECT_EQ(landed, 1);
}

// A target can go in three ways here: the object of a transform tween, the object that holds a
// tweened body, and the body component alone.
TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensWithoutTheirCallbacks) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    GameObject& box = Make("Box", {0, 0, 0});
    AddBox(box, glm::vec3(1.0f));
    Engine::Rigidbody& body = AddBody(box, true, false);
    int calls = 0;
    Engine::TweenHandle onHero = Tweens::MoveAxis(hero, TweenAxis::X, 1.0f, 0.1f, {.onComplete = [&] { ++calls; }});
    Engine::TweenHandle onBody = Tweens::MoveAxis(body, TweenAxis::X, 1.0f, 0.1f, {.onComplete = [&] { ++calls; }});
    // Only the body goes here; its object stays.
    GameObject& crate = Make("Crate", {0, 0, 0});
    AddBox(crate, glm::vec3(1.0f));
    Engine::Rigidbody& crateBody = AddBody(crate, true, false);
    Engine::TweenHandle onCrate =
        Tweens::MoveAxis(crateBody, TweenAxis::X, 1.0f, 0.1f, {.onComplete = [&] { ++calls; }});
    // The tweens last five frames, so after two all three are still running when their targets go.
    Steps(2);
    Engine::Destroy(hero);
    Engine::Destroy(box);
    Engine::Destroy(crateBody);
    // Ten frames are well past the three that were left, so a tween that had survived would also
    // have completed and raised the count.
    Steps(10);  // would write through freed objects if the tweens outlived them
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Tweens::IsActive(onHero));
    EXPECT_FALSE(Tweens::IsActive(onBody));
    EXPECT_FALSE(Tweens::IsActive(onCrate));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A handle has to hold more than a slot index: once the slot is reused, the old and the new handle
// share the index, yet must give different answers.
TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCallbackAndAStaleHandleNeverNamesTheNextTween) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    bool called = false;
    Engine::TweenHandle first = Tweens::MoveAxis(hero, TweenAxis::X, 10.0f, 0.2f,
                                                 {.ease = Engine::Ease::Linear, .onComplete = [&] { called = true; }});
    Steps(5);
    EXPECT_TRUE(Tweens::Kill(first));
    // Killing twice is harmless and reports false, as does a default handle, which names no tween.
    EXPECT_FALSE(Tweens::Kill(first));
    EXPECT_FALSE(Tweens::Kill(Engine::TweenHandle{}));
    Steps(10);
    // The kill came at five of ten linear frames, so x stays at 5: it neither jumps to the end nor
    // returns to the start.
    EXPECT_NEAR(hero.GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_FALSE(called);
    // The freed slot is reused; the old handle still reads as gone.
    Engine::TweenHandle second = Tweens::MoveAxis(hero, TweenAxis::Z, 1.0f, 1.0f);
    // The checks below depend on this reuse. With a different slot the old handle would read as
    // gone without proving anything.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(Tweens::IsActive(first));
    EXPECT_FALSE(Tweens::Kill(first));
    EXPECT_TRUE(Tweens::IsActive(second));
}

// The callback runs inside the update, so the kill and the new tween both change the set of tweens
// while it is being stepped.
TEST_F(TweenTest, ACallbackMayKillAndStartTweensAndTheNewOneWaitsForTheNextUpdate) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    Engine::TweenHandle other = Tweens::MoveAxis(hero, TweenAxis::Z, 10.0f, 1.0f, {.ease = Engine::Ease::Linear});
    Engine::TweenHandle chained;
    // The duration is one frame, so the first step completes this tween and runs the callback.
    Tweens::MoveAxis(hero, TweenAxis::X, 1.0f, 0.02f, {.ease = Engine::Ease::Linear, .onComplete = [&] {
        Tweens::Kill(other);
        chained = Tweens::MoveAxis(hero, TweenAxis::Y, 2.0f, 0.04f, {.ease = Engine::Ease::Linear});
    }});
    Steps(1);
    EXPECT_FALSE(Tweens::IsActive(other));
    EXPECT_TRUE(Tweens::IsActive(chained));
    // The new tween was started during this update but not advanced by it. Otherwise y would
    // already be 1, half of its two frames.
    EXPECT_EQ(hero.GetTransform().Position().y, 0.0f);
    Steps(1);
    EXPECT_NEAR(hero.GetTransform().Position().y, 1.0f, 1e-4f);
    Steps(1);
    EXPECT_EQ(hero.GetTransform().Position().y, 2.0f);
    EXPECT_FALSE(Tweens::IsActive(chained));
}

TEST_F(TweenTest, ResetEndsEveryTween) {
    GameObject& hero = Make("Hero", {0, 0, 0});
    Engine::TweenHandle handle = Tweens::MoveAxis(hero, TweenAxis::X, 1.0f, 1.0f);
    // The handle can still be asked about after the reset, and it has to read as gone.
    Engine::Runtime::Get().Reset();
    EXPECT_FALSE(Tweens::IsActive(handle));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

namespace {

TEST_F(TweenTest, ATweenWhoseTargetIsSwitchedOffEndsWithoutItsCallback) {
    struct Case {
        const char* name;
        bool parentOff;
    };
    // In the second case the hero's own switch is left alone, so the tween has to notice that a
    // parent above it is off.
    for (const Case& c : {Case{"the target", false}, Case{"its parent", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& holder = Make("Holder", {0, 0, 0});
        GameObject& hero = Make("Hero", {0, 0, 0});
        hero.GetTransform().SetParent(&holder.GetTransform());
        int completions = 0;
        // A delayed jump: up with an out-quint, then down with an in-quint.
        Engine::TweenHandle up = Tweens::MoveAxis(hero, TweenAxis::Y, 2.0f, 0.1f,
                                                  {.ease = Engine::Ease::OutQuint, .onComplete = [&] { ++completions; },
                                                   .delay = 0.04f});
        // Of these 0.08 s the delay takes 0.04, which leaves 0.04 of the 0.1 s move: the hero has
        // left 0 and is still on its way.
        Steps(4);
        EXPECT_GT(hero.GetTransform().Position().y, 0.0f);
        (c.parentOff ? holder : hero).SetActive(false);
        // Only three frames of the move remained, so ten would have completed a tween that was
        // merely hidden, and raised the count.
        Steps(10);
        EXPECT_FALSE(Tweens::IsActive(up));
        EXPECT_EQ(completions, 0);
        // Switched on again, nothing is left to move it.
        (c.parentOff ? holder : hero).SetActive(true);
        // The height is read after switching on again, so the frames that follow would show a
        // tween that had been paused instead of ended.
        const float at = hero.GetTransform().Position().y;
        Steps(10);
        EXPECT_EQ(hero.GetTransform().Position().y, at);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

}  // namespace
