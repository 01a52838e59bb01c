// Destroying an object after some seconds of game time: it goes at the end of
// the first frame past its time, a paused game holds it, an earlier ask is
// not postponed by a later one, and an object gone meanwhile is forgotten.

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"
#include "engine/engine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::GameObject;
using Engine::Ref;

class TimedDestroy : public EngineTesting::EngineFixture {
protected:
    // Frames of 1/64 s until the object is gone (at most `limit`); 0 if it stays.
    int FramesUntilGone(const Ref<GameObject>& object, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1, 1.0 / 64.0);
            if (!object) return frame;
        }
        return 0;
    }
};

TEST_F(TimedDestroy, GoesAtTheEndOfTheFirstFramePastItsGameTime) {
    struct Case {
        double seconds;
        int frame;
    };
    const std::vector<Case> cases = {{0.0, 1}, {-1.0, 1}, {1.0 / 64.0, 1}, {0.25, 16}, {0.26, 17}, {1.0, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Ref<GameObject> effect(&GameObject::Create("Effect"));
        Engine::Destroy(*effect, c.seconds);
        EXPECT_TRUE(effect);
        EXPECT_EQ(FramesUntilGone(effect, 100), c.frame);
    }
}

TEST_F(TimedDestroy, APausedGameHoldsIt) {
    Ref<GameObject> effect(&GameObject::Create("Effect"));
    Engine::Destroy(*effect, 0.25);
    Frames(8, 1.0 / 64.0);
    Engine::Time::SetTimeScale(0.0);
    Frames(64, 1.0 / 64.0);
    EXPECT_TRUE(effect);
    Engine::Time::SetTimeScale(1.0);
    EXPECT_EQ(FramesUntilGone(effect, 100), 8);
}

TEST_F(TimedDestroy, ALaterAskDoesNotPostponeAnEarlierOne) {
    Ref<GameObject> effect(&GameObject::Create("Effect"));
    Engine::Destroy(*effect, 0.25);
    Engine::Destroy(*effect, 2.0);
    EXPECT_EQ(FramesUntilGone(effect, 100), 16);

    // A plain destroy still goes at this frame's end.
    Ref<GameObject> other(&GameObject::Create("Other"));
    Engine::Destroy(*other, 2.0);
    Engine::Destroy(*other);
    EXPECT_EQ(FramesUntilGone(other, 100), 1);
}

TEST_F(TimedDestroy, AnObjectDestroyedMeanwhileIsForgotten) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    Ref<GameObject> childRef(&child);
    Engine::Destroy(child, 0.5);
    Engine::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // A new object in the same slot is not taken for the forgotten one.
    Ref<GameObject> fresh(&GameObject::Create("Fresh"));
    Frames(64, 1.0 / 64.0);
    EXPECT_TRUE(fresh);
}

}  // namespace
