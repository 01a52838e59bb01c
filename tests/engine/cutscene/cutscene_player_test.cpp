// The headless cut-scene timeline: bindings by stream name, signals in time
// order once per play, the stop at its duration, and handlers that re-enter.

#include "engine/cutscene/cutscene_player.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

class CutsceneTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        timeline = &Engine::GameObject::Create("Intro").AddComponent<Engine::CutscenePlayer>();
        timeline->SetDuration(1.0);
        signalled = timeline->Signalled.Subscribe([this](const std::string& name) {
            heard.push_back(name);
            if (onSignal) onSignal(name);
        });
        stopped = timeline->Stopped.Subscribe([this] { heard.push_back("stopped"); });
    }
    // Frames of 0.1 s.
    void Tenths(int count) { Frames(count, 0.1); }

    Engine::CutscenePlayer* timeline = nullptr;
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onSignal;
    Engine::Subscription signalled;
    Engine::Subscription stopped;
};

TEST_F(CutsceneTest, BindsEveryTrackOfAStreamAndNoOther) {
    timeline->AddTrack("BrakkAnims");
    timeline->AddTrack("Camera");
    timeline->AddTrack("BrakkAnims");
    Engine::GameObject& model = Engine::GameObject::Create("Model");
    EXPECT_EQ(timeline->SetBinding("BrakkAnims", &model), 2u);
    EXPECT_EQ(timeline->SetBinding("Missing", &model), 0u);
    EXPECT_EQ(timeline->Tracks()[0].binding.Get(), &model);
    EXPECT_EQ(timeline->Tracks()[1].binding.Get(), nullptr);
    EXPECT_EQ(timeline->Tracks()[2].binding.Get(), &model);
    EXPECT_EQ(timeline->GetBinding("BrakkAnims"), &model);
    Engine::DestroyImmediate(model);
    EXPECT_EQ(timeline->GetBinding("BrakkAnims"), nullptr) << "a destroyed binding reads as none";
}

TEST_F(CutsceneTest, RaisesSignalsInTimeOrderOncePerPlayAndStopsAtItsDuration) {
    timeline->AddSignal(0.45, "late");
    timeline->AddSignal(0.15, "early");
    timeline->AddSignal(0.45, "late-too");
    Tenths(5);
    EXPECT_TRUE(heard.empty()) << "nothing plays before Play";
    timeline->Play();
    Tenths(1);
    EXPECT_TRUE(heard.empty());
    Tenths(1);
    EXPECT_THAT(heard, ElementsAre("early"));
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("early", "late", "late-too"));
    Tenths(4);
    EXPECT_TRUE(timeline->IsPlaying());
    Tenths(1);
    EXPECT_THAT(heard, ElementsAre("early", "late", "late-too", "stopped"));
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_DOUBLE_EQ(timeline->Time(), 1.0);
    Tenths(10);
    EXPECT_EQ(heard.size(), 4u) << "a finished play raises nothing more";
}

TEST_F(CutsceneTest, ALongFrameRaisesEverySignalItPassesThenStops) {
    timeline->AddSignal(0.2, "a");
    timeline->AddSignal(0.9, "b");
    timeline->Play();
    Frames(1, 5.0);
    // The frame loop caps a frame's length; a few of them reach the end.
    Frames(20, 5.0);
    EXPECT_THAT(heard, ElementsAre("a", "b", "stopped"));
}

TEST_F(CutsceneTest, PlayingAgainStartsOverAndAStopRaisesStoppedOnce) {
    timeline->AddSignal(0.2, "a");
    timeline->Play();
    Tenths(3);
    timeline->Play();
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("a", "a"));
    timeline->Stop();
    timeline->Stop();
    EXPECT_THAT(heard, ElementsAre("a", "a", "stopped"));
}

TEST_F(CutsceneTest, AHandlerThatStopsRestartsOrDestroysTheTimelineEndsThatRaise) {
    struct Case {
        const char* name;
        std::function<void(Engine::CutscenePlayer&)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"stop", [](Engine::CutscenePlayer& t) { t.Stop(); }, {"a", "stopped"}},
        {"restart", [](Engine::CutscenePlayer& t) { t.Play(); }, {"a"}},
        {"destroy", [](Engine::CutscenePlayer& t) { Engine::Destroy(t.GetGameObject()); }, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        timeline->AddSignal(0.1, "a");
        timeline->AddSignal(0.1, "b");
        bool once = false;
        onSignal = [&](const std::string&) {
            if (!once) {
                once = true;
                c.act(*timeline);
            }
        };
        timeline->Play();
        Frames(1, 0.15);
        EXPECT_EQ(heard, c.expected);
        if (std::string(c.name) == "destroy") break;  // the last case: the timeline is gone
        // A fresh timeline for the next case.
        signalled.Reset();
        stopped.Reset();
        timeline = &Engine::GameObject::Create("Intro").AddComponent<Engine::CutscenePlayer>();
        timeline->SetDuration(1.0);
        signalled = timeline->Signalled.Subscribe([this](const std::string& name) {
            heard.push_back(name);
            if (onSignal) onSignal(name);
        });
        stopped = timeline->Stopped.Subscribe([this] { heard.push_back("stopped"); });
    }
}

}  // namespace
