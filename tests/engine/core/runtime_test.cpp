#include "engine/object/ref.h"
#include "engine/object/component.h"
#include "engine/runtime/application.h"
#include "engine/runtime/platform.h"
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

// A system that removes itself and adds another while it runs keeps its own
// captures alive to its end (the sanitizers see a use after free otherwise);
// it runs once, and the added one from the next frame on.
TEST_F(RuntimeTest, ASystemMayRemoveItselfAndAddAnotherWhileItRuns) {
    std::vector<std::string> calls;
    Runtime::SystemId self = 0, added = 0;
    const std::string name(40, 's');  // long enough to live on the heap inside the capture
    self = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&, name] {
        Runtime::Get().RemoveSystem(self);
        added = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] { calls.push_back("added"); });
        calls.push_back(name);
    });
    Frames(1, 0.02);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), name);
    calls.clear();
    Frames(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
    Runtime::Get().RemoveSystem(added);
}

// Removing systems mid-pass changes only what was removed: the system after
// one that removed itself still runs in that pass, and a system removed by
// an earlier one of the pass does not run at all.
TEST_F(RuntimeTest, ASystemRemovedMidPassLeavesTheOthersOfThePassRunning) {
    std::vector<std::string> calls;
    Runtime::SystemId quitter = 0, victim = 0;
    quitter = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] {
        calls.push_back("quitter");
        Runtime::Get().RemoveSystem(quitter);
    });
    const Runtime::SystemId next = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] {
        calls.push_back("next");
        Runtime::Get().RemoveSystem(victim);
    });
    victim = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] { calls.push_back("victim"); });
    const Runtime::SystemId last = Runtime::Get().AddSystem(FramePhase::EndOfFrame, [&] { calls.push_back("last"); });
    Frames(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"quitter", "next", "last"}));
    calls.clear();
    Frames(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "last"}));
    Runtime::Get().RemoveSystem(next);
    Runtime::Get().RemoveSystem(last);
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

namespace {

class FocusCounter : public Component {
public:
    std::vector<bool> focus;
    std::vector<bool> pause;

protected:
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    void OnApplicationPause(bool paused) override { pause.push_back(paused); }
};

// A window platform as the loop sees it: counts its calls, pauses the
// application on its second pump and resumes it on its fourth.
class FakePlatform final : public IPlatform {
public:
    void PumpEvents() override {
        ++pumps;
        if (pausing && pumps == 2) Runtime::Get().SetPaused(true);
        if (pausing && pumps == 4) Runtime::Get().SetPaused(false);
    }
    void Present() override { ++presents; }
    bool PacesFrames() const override { return paces; }

    int pumps = 0, presents = 0;
    bool paces = false, pausing = false;
};

TEST_F(RuntimeTest, APlatformIsPumpedBeforeAndPresentedAfterEveryFrame) {
    FakePlatform platform;
    Runtime::Get().UsePlatform(&platform);
    std::vector<int> seenPumps;
    auto id = Runtime::Get().AddSystem(FramePhase::Input, [&] { seenPumps.push_back(platform.pumps); });
    Frames(3);
    Runtime::Get().RemoveSystem(id);
    Runtime::Get().UsePlatform(nullptr);
    EXPECT_EQ(seenPumps, (std::vector<int>{1, 2, 3}));  // the frame's events are in before its input phase
    EXPECT_EQ(platform.presents, 3);
    Frames(1);
    EXPECT_EQ(platform.pumps, 3);  // removed: no longer called
}

TEST_F(RuntimeTest, APausedLoopStillPumpsSoItHearsTheRestore) {
    FakePlatform platform;
    platform.pausing = true;
    Runtime::Get().UsePlatform(&platform);
    // The time limit ends a loop that never hears the restore.
    Runtime::Get().Run(RunLimits{.maxFrames = 3, .maxSeconds = 10});
    Runtime::Get().UsePlatform(nullptr);
    EXPECT_EQ(Time::FrameCount(), 3u);
    EXPECT_EQ(platform.pumps, 5);     // frames 1 and 2 (which pauses), two idle turns (the second resumes), frame 3
    EXPECT_EQ(platform.presents, 3);  // nothing shown while paused
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(RuntimeTest, APlatformOnVerticalSyncPacesTheLoopItself) {
    Application::SetTargetFrameRate(30);
    for (bool paces : {false, true}) {
        SCOPED_TRACE(paces);
        FakePlatform platform;
        platform.paces = paces;
        Runtime::Get().UsePlatform(&platform);
        const double start = Time::RealtimeSinceStartup();
        Runtime::Get().Run(RunLimits{.maxFrames = 30});
        Runtime::Get().UsePlatform(nullptr);
        Application::ResetSettings();
        Application::SetTargetFrameRate(30);
        // The manual clock moves only when the loop sleeps.
        EXPECT_NEAR(Time::RealtimeSinceStartup() - start, paces ? 0.0 : 1.0, 1e-6);
    }
}

TEST_F(RuntimeTest, FocusIsToldOnceWhetherItIsLostAloneOrByGoingToTheBackground) {
    FocusCounter& counter = GameObject::Create("Counter").AddComponent<FocusCounter>();
    Runtime::Get().SetFocused(false);
    Runtime::Get().SetFocused(false);
    Runtime::Get().SetPaused(true);   // already unfocused: only the pause
    Runtime::Get().SetPaused(false);  // back: focus and resume
    Runtime::Get().SetFocused(true);
    EXPECT_EQ(counter.focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(counter.pause, (std::vector<bool>{true, false}));
    Runtime::Get().SetPaused(true);
    EXPECT_EQ(counter.focus, (std::vector<bool>{false, true, false}));
}

}  // namespace
