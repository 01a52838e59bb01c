// Move tweens, sequences and the Tweener component on a kinematic body,
// stepped in the physics step (frames of one 0.02 s step each). The Tweener
// updates before the world steps, so a move is reached in the same step.

#include "engine/physics/component_test_scene.h"
#include "engine/runtime/time.h"
#include "presentation/tween/move_tweener.h"
#include "presentation/tween/tween_sequence.h"
#include "presentation/tween/tweener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quor::Tween;
using Engine::GameObject;

// Runs move tweens, alone and in sequences, through a Tweener and checks where the kinematic body
// stands after a given number of physics steps. A test builds parameters with Move, wraps them in
// a tween, hands that to the tweener, which takes ownership, and then calls Steps. Expected
// positions come from steps * 0.02 s / duration, since Move is linear unless told otherwise. End
// actions push words onto the shared calls list, which shows whether they ran and in what order.
class TweenerTest : public PhysicsTesting::ComponentScene {
protected:
    void SetUp() override {
        ComponentScene::SetUp();
        GameObject& object = Make("Enemy", {0, 0, 0});
        AddBox(object, glm::vec3(1.0f));
        body = &AddBody(object, true, false);
        tweener = &object.AddComponent<Tweener>();
    }
    static MoveTweenParams Move(glm::vec3 target, float duration, EaseType ease = EaseType::Linear,
                                std::function<void()> onComplete = {}) {
        MoveTweenParams params;
        params.targetPosition = target;
        params.duration = duration;
        params.easeType = ease;
        params.onComplete = std::move(onComplete);
        return params;
    }
    // The move starts from where the body is when the tween is built, not when it first runs. A
    // later step of a sequence that must begin elsewhere is therefore built with an explicit
    // start.
    std::unique_ptr<MoveTweener> Tween(MoveTweenParams params) { return std::make_unique<MoveTweener>(*body, params); }

    Engine::Rigidbody* body = nullptr;
    Tweener* tweener = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweenerTest, AZeroDurationRunsAsTheMinimumAndTheFirstUpdateLandsOnTheTarget) {
    for (float duration : {0.0f, -3.0f}) {
        MoveTweener tween(*body, Move({4, 0, 0}, duration));
        // Zero and negative durations are both raised to the minimum, so elapsed time is not
        // divided by zero.
        EXPECT_FLOAT_EQ(tween.Duration(), MoveTweener::MinDuration);
        EXPECT_FALSE(tween.IsComplete());
    }
    // The minimum is no longer than one physics step, so a single update covers the whole move.
    tweener->AddTween(Tween(Move({4, 0, 0}, 0.0f)));
    Steps(1);
    EXPECT_NEAR(body->Position().x, 4.0f, 1e-5f);
}

TEST_F(TweenerTest, AMoveFollowsItsEaseFromTheBodyOrAGivenStart) {
    tweener->AddTween(Tween(Move({10, 0, 0}, 0.2f)));
    // 5 steps of 0.02 s are 0.1 s, half of the duration, so the body is halfway to 10.
    Steps(5);
    EXPECT_NEAR(body->Position().x, 5.0f, 1e-4f);
    // Leaves the body at x = 5, which is the start that the tween built from the body below must
    // pick up.
    tweener->Stop();

    // The given start is far from the body, so reading the body's position instead would be
    // noticed.
    MoveTweener fromGiven(*body, glm::vec3(0, 0, 20), Move({0, 0, 30}, 1.0f));
    EXPECT_EQ(fromGiven.StartPosition(), glm::vec3(0, 0, 20));
    MoveTweener fromBody(*body, Move({0, 0, 0}, 1.0f));
    EXPECT_NEAR(fromBody.StartPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenerTest, TheEndActionRunsInTheStepAfterTheTargetIsReachedAndOnce) {
    tweener->AddTween(Tween(Move({1, 0, 0}, 0.04f, EaseType::Linear, [&] { calls.push_back("done"); })));
    Steps(2);  // two updates: the target is reached
    EXPECT_TRUE(calls.empty());
    // The finished tween is still held after it reaches the target. The next update finds it
    // complete, runs the end action and removes it.
    EXPECT_EQ(tweener->ActiveTweenCount(), 1u);
    Steps(1);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);
    // Further steps show that the removed tween does not run its action again.
    Steps(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenerTest, TheMostRecentlyAddedRunsFirstSoTheFirstAddedWritesLast) {
    tweener->AddTween(Tween(Move({10, 0, 0}, 1.0f)));
    tweener->AddTween(Tween(Move({-10, 0, 0}, 1.0f)));
    Steps(2);
    // Both tweens set the same body's position in each step and the last write stands. The older
    // one, heading for +10, writes last, so x ends above zero.
    EXPECT_GT(body->Position().x, 0.0f);
}

TEST_F(TweenerTest, NothingMovesWhileTheGameIsPaused) {
    tweener->AddTween(Tween(Move({10, 0, 0}, 0.2f)));
    Engine::Time::SetTimeScale(0.0);
    // At time scale 0 these frames bring no elapsed time to the tween. If they did, the 0.2 s move
    // would be over before the game resumes.
    Steps(20);
    EXPECT_EQ(body->Position().x, 0.0f);
    Engine::Time::SetTimeScale(1.0);
    // 3 steps of 0.02 s out of 0.2 s cover 3 of the 10 units, so the move goes on from its
    // beginning and makes no jump.
    Steps(3);
    EXPECT_NEAR(body->Position().x, 3.0f, 1e-4f);
}

TEST_F(TweenerTest, ASequenceRunsItsStepsInOrderWithTheStepEndActionsAtOnce) {
    auto jump = std::make_unique<TweenSequence>();
    jump->AppendTweener(Tween(Move({2, 3, 0}, 0.04f, EaseType::Linear, [&] { calls.push_back("rise"); })));
    // Ownership goes to the tweener on the next line. This plain pointer stays usable only while
    // the tweener still holds the sequence.
    TweenSequence* sequence = jump.get();
    tweener->AddTween(std::move(jump));
    // The fall starts where the rise ends, as the enemy body builds it.
    sequence->AppendTweener(std::make_unique<MoveTweener>(*body, glm::vec3(2, 3, 0),
                                                          Move({4, 0, 0}, 0.04f, EaseType::Linear, [&] {
                                                              calls.push_back("land");
                                                          })));
    Steps(2);  // the rise's last update and its end action in the same step
    EXPECT_EQ(calls, std::vector<std::string>{"rise"});
    // The index counts from zero and already points at the fall, though the fall has not been
    // updated yet.
    EXPECT_EQ(sequence->CurrentTweener(), 1);
    EXPECT_NEAR(body->Position().y, 3.0f, 1e-4f);
    // Half of the fall's 0.04 s, so y goes from 3 to 1.5. No step is lost between the two moves.
    Steps(1);  // the fall's first update
    EXPECT_NEAR(body->Position().y, 1.5f, 1e-4f);
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"rise", "land"}));
    EXPECT_TRUE(sequence->IsComplete());
    // With its last step done the sequence has no current tween whose parameters it could give, so
    // the result is null.
    EXPECT_EQ(sequence->Params(), nullptr);
    // The tweener drops the sequence during these steps, so the sequence pointer must not be read
    // after them.
    Steps(2);
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);  // removed; its Completed() does nothing
    EXPECT_NEAR(body->Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 0.0f, 1e-4f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenerTest, StopMidJumpLeavesTheBodyWhereItIsAndNeverCallsTheEndAction) {
    auto jump = std::make_unique<TweenSequence>();
    jump->AppendTweener(Tween(Move({0, 4, 0}, 0.2f)));
    jump->AppendTweener(std::make_unique<MoveTweener>(*body, glm::vec3(0, 4, 0),
                                                      Move({0, 0, 0}, 0.2f, EaseType::Linear, [&] {
                                                          calls.push_back("land");
                                                      })));
    tweener->AddTween(std::move(jump));
    Steps(5);
    tweener->Stop();
    // One more step before reading the position, so that a move already asked of the body would
    // have been applied by now.
    Steps(1);
    const glm::vec3 stoppedAt = body->Position();
    EXPECT_NEAR(stoppedAt.y, 2.0f, 1e-4f);
    // 30 steps are 0.6 s, longer than the 0.4 s of rise and fall together, so a jump still running
    // would have landed and called its action.
    Steps(30);
    EXPECT_EQ(body->Position(), stoppedAt);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);
}

TEST_F(TweenerTest, AnEndActionMayStopTheTweenerOrAddATweenDuringTheStep) {
    // A step's end action stopping the tweener while its sequence is being updated.
    auto sequence = std::make_unique<TweenSequence>();
    // One step long, so the action runs inside the sequence's first update.
    sequence->AppendTweener(Tween(Move({1, 0, 0}, 0.02f, EaseType::Linear, [&] {
        calls.push_back("stop");
        // Stop is called from within the update of the very sequence it drops, so that sequence
        // has to outlive the call.
        tweener->Stop();
    })));
    sequence->AppendTweener(Tween(Move({5, 0, 0}, 0.02f)));
    tweener->AddTween(Tween(Move({0, 0, 9}, 1.0f)));
    // Added last and so updated first: it stops the tweener before the older tween gets its turn
    // in the same step.
    tweener->AddTween(std::move(sequence));
    Steps(3);
    EXPECT_EQ(calls, std::vector<std::string>{"stop"});
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);
    EXPECT_EQ(body->Position().z, 0.0f);  // the older tween was dropped before its update

    // A move's end action chaining the next move: it first runs in the following step.
    tweener->AddTween(Tween(Move({2, 0, 0}, 0.02f, EaseType::Linear, [&] {
        calls.push_back("chain");
        tweener->AddTween(Tween(Move({2, 0, 6}, 0.02f)));
    })));
    // The first step reaches the target and the second runs the end action, which adds the next
    // move. The one tween counted is that new move, since the finished one is gone.
    Steps(2);
    EXPECT_EQ(calls.back(), "chain");
    EXPECT_EQ(tweener->ActiveTweenCount(), 1u);
    Steps(2);
    EXPECT_NEAR(body->Position().z, 6.0f, 1e-4f);
}

TEST_F(TweenerTest, AnEmptySequenceFinishesAtItsFirstUpdate) {
    tweener->AddTween(std::make_unique<TweenSequence>());
    Steps(1);
    // An empty sequence follows the same two stages as a move: one update to become complete, one
    // more to be removed.
    EXPECT_EQ(tweener->ActiveTweenCount(), 1u);
    Steps(1);
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);
}

TEST_F(TweenerTest, ACustomMoveReadsItsCurveFromTheParameters) {
    MoveTweenParams params = Move({10, 0, 0}, 0.2f, EaseType::Custom);
    // A flat curve puts the body at half of the change whatever the time. After 3 steps that is x
    // = 5, where a linear ease would give 3.
    params.curve = Engine::AnimationCurve::Constant(0, 1, 0.5f);
    tweener->AddTween(Tween(params));
    Steps(3);
    EXPECT_NEAR(body->Position().x, 5.0f, 1e-4f);
}

TEST_F(TweenerTest, ATweenWhoseBodyIsDestroyedCountsOnWithoutTouchingIt) {
    // The tween moves another object's body, so that the tweener itself survives when that object
    // is destroyed.
    GameObject& other = Make("Other", {0, 0, 0});
    AddBox(other, glm::vec3(1.0f));
    Engine::Rigidbody& otherBody = AddBody(other, true, false);
    bool done = false;
    tweener->AddTween(std::make_unique<MoveTweener>(otherBody, Move({3, 0, 0}, 0.1f, EaseType::Linear, [&] {
        done = true;
    })));
    // 0.04 s of the 0.1 s have passed, so the body goes away in the middle of the move.
    Steps(2);
    Engine::Destroy(other);
    // Enough steps for the remaining 0.06 s and for the update that runs the end action, which is
    // still called without a body.
    Steps(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(tweener->ActiveTweenCount(), 0u);
}

}  // namespace
