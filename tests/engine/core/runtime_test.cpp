#include "engine/object/ref.h"
#include "engine/object/component.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/engine_fixture.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class StepCounter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    int pauses = 0, resumes = 0, quits = 0;
    double fixedDelta = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
    }
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { paused ? ++pauses : ++resumes; }
    void OnApplicationQuit() override { ++quits; }
};

using RuntimeTest = EngineTesting::EngineFixture;

struct FixedStepCase {
    double frameSeconds;
    int frames;
    int expectedSteps;
};

TEST_F(RuntimeTest, FixedStepsPerFrameFollowAccumulatedTime) {
    const FixedStepCase cases[] = {
        {0.02, 10, 10},   // one step per frame
        {0.01, 10, 5},    // every second frame
        {0.05, 4, 10},    // a long frame catches up with several steps
        {1.0, 1, 16},     // capped by the maximum delta time (1/3 s)
    };
    for (const auto& c : cases) {
        Runtime::Get().Reset();
        StepCounter& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << c.frameSeconds << " s frames";
        EXPECT_DOUBLE_EQ(counter.fixedDelta, 0.02);
    }
}

TEST_F(RuntimeTest, TimeScaleScalesGameTimeButNotUnscaledTime) {
    Time::SetTimeScale(0.5);
    Frames(10, 0.1);
    EXPECT_NEAR(Time::GetTime(), 0.5, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 10u);
    Time::SetTimeScale(0.0);
    StepCounter& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
    Frames(10, 0.1);
    EXPECT_EQ(counter.fixedSteps, 0);
    EXPECT_EQ(counter.updates, 10);
}

TEST_F(RuntimeTest, PauseAndQuitAreBroadcast) {
    StepCounter& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
    Runtime::Get().SetPaused(true);
    Runtime::Get().SetPaused(true);
    Runtime::Get().SetPaused(false);
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_EQ(counter.resumes, 1);
    Runtime::Get().NotifyQuit();
    EXPECT_EQ(counter.quits, 1);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(RuntimeTest, RunStopsAtFrameLimitAndPacesToFrameRate) {
    Application::SetTargetFrameRate(30);
    Runtime::Get().Run(RunLimits{.maxFrames = 30});
    EXPECT_EQ(Time::FrameCount(), 30u);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-6);  // the manual clock was paced
}

TEST_F(RuntimeTest, FrameIntervalFollowsVSyncThenTargetRate) {
    Application::SetDisplayRefreshRate(120);
    EXPECT_DOUBLE_EQ(Application::FrameInterval(), 1.0 / 120);
    Application::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(Application::FrameInterval(), 1.0 / 30);
    Application::SetVSyncCount(2);
    EXPECT_DOUBLE_EQ(Application::FrameInterval(), 2.0 / 120);
}

TEST_F(RuntimeTest, SystemsRunInTheirPhase) {
    std::vector<int> calls;
    auto id = Runtime::Get().AddSystem(FramePhase::FixedUpdateAfterComponents, [&] { calls.push_back(1); });
    auto endOfFrame = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] { calls.push_back(2); });
    Frames(1, 0.02);
    Runtime::Get().RemoveSystem(id);
    Frames(1, 0.02);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    Runtime::Get().RemoveSystem(endOfFrame);  // systems outlive Reset; this one holds a local
}

}  // namespace

namespace {

TEST(RuntimeResetHooks, RunInOrderAfterObjectsAreGoneAndReplaceByName) {
    std::vector<std::string> calls;
    bool objectAliveDuringHook = true;
    Engine::Ref<GameObject> object = &GameObject::Create("Doomed");
    Runtime::Get().AddResetHook("test.first", [&] {
        calls.push_back("first");
        objectAliveDuringHook = static_cast<bool>(object);
    });
    Runtime::Get().AddResetHook("test.second", [&] { calls.push_back("second"); });
    Runtime::Get().AddResetHook("test.first", [&] { calls.push_back("first again"); objectAliveDuringHook = bool(object); });
    Runtime::Get().Reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"first again", "second"}));
    EXPECT_FALSE(objectAliveDuringHook);
    // Leave hooks that touch nothing of this test behind.
    Runtime::Get().AddResetHook("test.first", [] {});
    Runtime::Get().AddResetHook("test.second", [] {});
}

}  // namespace
