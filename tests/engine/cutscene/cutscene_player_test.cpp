// The headless cut-scene timeline: bindings by stream name, signals in time
// order once per play across its tracks, each track's signals handed to the
// receivers of its bound object, the stop at its duration, and handlers that
// re-enter.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/cutscene/cutscene_content.h"
#include "engine/cutscene/cutscene_player.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

#include "engine/content/test_content.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// A receiver of cut-scene signals that writes "label:name" into a shared log
// and may act on what it hears.
class SignalEar final : public Engine::Component, public Engine::ICutsceneSignalReceiver {
public:
    std::string label;
    std::vector<std::string>* log = nullptr;
    // Runs after the log entry is written, so a signal whose action destroys something still shows
    // up as heard. Both log and act may be left unset.
    std::function<void(const std::string&)> act;

    void OnCutsceneSignal(const std::string& name) override {
        if (log) log->push_back(label + ":" + name);
        if (act) act(name);
    }
};

// Gives each test a one second timeline with one unbound signal track, and gathers signals and
// stops in the single list heard, so that their relative order can be checked too.
class CutsceneTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeTimeline();
    }
    // Also called in the middle of a test to replace a timeline that a handler has stopped or
    // restarted. It overwrites timeline, track and both subscriptions, but leaves heard and
    // onSignal as they are.
    void MakeTimeline() {
        timeline = &Engine::GameObject::Create("Intro").AddComponent<Engine::CutscenePlayer>();
        timeline->SetDuration(1.0);
        track = timeline->AddTrack("Signals");
        signalled = timeline->Signalled.Subscribe([this](const std::string& name) {
            // Recorded before onSignal runs, so the name comes ahead of whatever the handler
            // causes: a handler that stops the timeline yields "a", then "stopped".
            heard.push_back(name);
            if (onSignal) onSignal(name);
        });
        stopped = timeline->Stopped.Subscribe([this] { heard.push_back("stopped"); });
    }
    // Frames of 0.1 s.
    void Tenths(int count) { Frames(count, 0.1); }

    Engine::CutscenePlayer* timeline = nullptr;
    std::size_t track = 0;  // the timeline's own signal track
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onSignal;
    Engine::Subscription signalled;
    Engine::Subscription stopped;
};

// Adds an ear to the object and returns it so that the caller can disable it or set its act. The
// ear keeps only the address of log, so the vector must outlive every signal the ear can hear.
SignalEar& Ear(Engine::GameObject& object, std::string label, std::vector<std::string>& log) {
    SignalEar& ear = object.AddComponent<SignalEar>();
    ear.label = std::move(label);
    ear.log = &log;
    return ear;
}

TEST_F(CutsceneTest, BindsEveryTrackOfAStreamAndNoOther) {
    timeline->AddTrack("BrakkAnims");
    timeline->AddTrack("Camera");
    timeline->AddTrack("BrakkAnims");
    Engine::GameObject& model = Engine::GameObject::Create("Model");
    // The result counts the tracks that were bound. Track 0 is the fixture's own "Signals", so the
    // two "BrakkAnims" tracks are 1 and 3, and "Camera" at 2 must stay unbound.
    EXPECT_EQ(timeline->SetBinding("BrakkAnims", &model), 2u);
    EXPECT_EQ(timeline->SetBinding("Missing", &model), 0u);
    EXPECT_EQ(timeline->Tracks()[1].binding.Get(), &model);
    EXPECT_EQ(timeline->Tracks()[2].binding.Get(), nullptr);
    EXPECT_EQ(timeline->Tracks()[3].binding.Get(), &model);
    EXPECT_EQ(timeline->GetBinding("BrakkAnims"), &model);
    Engine::DestroyImmediate(model);
    EXPECT_EQ(timeline->GetBinding("BrakkAnims"), nullptr) << "a destroyed binding reads as none";
}

TEST_F(CutsceneTest, RaisesSignalsInTimeOrderOncePerPlayAndStopsAtItsDuration) {
    // Added out of order on purpose, at times that fall between the 0.1 s frames: 0.15 is passed
    // by the second frame and 0.45 by the fifth. The two signals at 0.45 share a track and come
    // out in the order they were added.
    timeline->AddSignal(track, 0.45, "late");
    timeline->AddSignal(track, 0.15, "early");
    timeline->AddSignal(track, 0.45, "late-too");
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
    // Nine frames reach 0.9 s, short of the 1.0 s duration; the tenth ends the play, and the time
    // stays at the duration.
    EXPECT_TRUE(timeline->IsPlaying());
    Tenths(1);
    EXPECT_THAT(heard, ElementsAre("early", "late", "late-too", "stopped"));
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_DOUBLE_EQ(timeline->Time(), 1.0);
    Tenths(10);
    EXPECT_EQ(heard.size(), 4u) << "a finished play raises nothing more";
}

TEST_F(CutsceneTest, ALongFrameRaisesEverySignalItPassesThenStops) {
    timeline->AddSignal(track, 0.2, "a");
    timeline->AddSignal(track, 0.9, "b");
    timeline->Play();
    // With frames capped at 1/3 s, the first one passes only "a" at 0.2; "b" at 0.9 lies beyond
    // two frames (2/3 s) and needs a third.
    Frames(1, 5.0);
    // The frame loop caps a frame's length; a few of them reach the end.
    Frames(20, 5.0);
    EXPECT_THAT(heard, ElementsAre("a", "b", "stopped"));
}

TEST_F(CutsceneTest, PlayingAgainStartsOverAndAStopRaisesStoppedOnce) {
    timeline->AddSignal(track, 0.2, "a");
    timeline->Play();
    Tenths(3);
    // Play during a play rewinds without raising Stopped, which is why "a" is heard twice with
    // nothing between. Of the two Stop calls below, only the first has a play to end.
    timeline->Play();
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("a", "a"));
    timeline->Stop();
    timeline->Stop();
    EXPECT_THAT(heard, ElementsAre("a", "a", "stopped"));
}

// Each case lets the handler of the first signal act on the timeline while a second signal of the
// same time is still due. "b" must then stay unheard, whichever way the play was interrupted.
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
        timeline->AddSignal(track, 0.1, "a");
        timeline->AddSignal(track, 0.1, "b");
        bool once = false;
        // Acts on the first signal only; later ones would just be recorded. It refers to this
        // round's c and once, so each round sets its own handler before Play.
        onSignal = [&](const std::string&) {
            if (!once) {
                once = true;
                c.act(*timeline);
            }
        };
        timeline->Play();
        // One frame of 0.15 s passes both signals at 0.1, so "b" is missing because the raise
        // ended, not because its time had not come.
        Frames(1, 0.15);
        EXPECT_EQ(heard, c.expected);
        if (std::string(c.name) == "destroy") break;  // the last case: the timeline is gone
        // A fresh timeline for the next case.
        signalled.Reset();
        // The old timeline stays in the world, and after the restart case it is still playing.
        // Dropping both subscriptions keeps its later signals out of heard.
        stopped.Reset();
        MakeTimeline();
    }
}

TEST_F(CutsceneTest, TracksMergeInTimeOrderAndEachHandsItsSignalsToItsOwnBinding) {
    std::vector<std::string> ears;
    Engine::GameObject& hero = Engine::GameObject::Create("Hero");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    Ear(timeline->GetGameObject(), "own", ears);
    Ear(hero, "hero", ears);
    Ear(hero, "hero2", ears);
    Ear(camera, "camera", ears);
    const std::size_t heroTrack = timeline->AddTrack("HeroSignals");
    const std::size_t cameraTrack = timeline->AddTrack("CameraSignals");
    ASSERT_EQ(timeline->SetBinding("HeroSignals", &hero), 1u);
    ASSERT_EQ(timeline->SetBinding("CameraSignals", &camera), 1u);
    // Added in an order that matches neither time nor track. At 0.15 "land" (track 1) precedes
    // "shake" (track 2) although it was added last, and at 0.35 "sound" (track 0) precedes "drop"
    // (track 1).
    timeline->AddSignal(heroTrack, 0.35, "drop");
    timeline->AddSignal(cameraTrack, 0.15, "shake");
    timeline->AddSignal(track, 0.35, "sound");  // equal times go in track order
    timeline->AddSignal(heroTrack, 0.15, "land");
    timeline->Play();
    Tenths(2);
    EXPECT_THAT(heard, ElementsAre("land", "shake"));
    EXPECT_THAT(ears, ElementsAre("hero:land", "hero2:land", "camera:shake"));
    Tenths(2);
    EXPECT_THAT(heard, ElementsAre("land", "shake", "sound", "drop"));
    // The fixture's track was never bound, so its signal goes to the receivers on the timeline's
    // own object. Both ears on the hero hear each of the hero's signals, in the order they were
    // added.
    EXPECT_THAT(ears, ElementsAre("hero:land", "hero2:land", "camera:shake", "own:sound", "hero:drop", "hero2:drop"));
}

TEST_F(CutsceneTest, AGoneBindingAndASwitchedOffReceiverHearNothingWhileTheEventStillDoes) {
    std::vector<std::string> ears;
    Engine::GameObject& hero = Engine::GameObject::Create("Hero");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    Ear(timeline->GetGameObject(), "own", ears);
    Ear(hero, "hero", ears).SetEnabled(false);
    Ear(hero, "hero2", ears);
    Ear(camera, "camera", ears);
    const std::size_t heroTrack = timeline->AddTrack("HeroSignals");
    const std::size_t cameraTrack = timeline->AddTrack("CameraSignals");
    timeline->SetBinding("HeroSignals", &hero);
    timeline->SetBinding("CameraSignals", &camera);
    timeline->AddSignal(heroTrack, 0.1, "a");
    timeline->AddSignal(cameraTrack, 0.2, "b");
    // Destroyed after binding, so this track had an object and lost it. That differs from a track
    // never bound, whose signals go to the timeline's own object.
    Engine::DestroyImmediate(camera);
    timeline->Play();
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_THAT(ears, ElementsAre("hero2:a")) << "not the timeline's own object for a track whose object is gone";
}

TEST_F(CutsceneTest, AReceiverThatRemovesALaterOneOrDestroysTheTimelineEndsCleanly) {
    std::vector<std::string> ears;
    Engine::GameObject& hero = Engine::GameObject::Create("Hero");
    SignalEar& first = Ear(hero, "first", ears);
    SignalEar& second = Ear(hero, "second", ears);
    const std::size_t heroTrack = timeline->AddTrack("HeroSignals");
    timeline->SetBinding("HeroSignals", &hero);
    timeline->AddSignal(heroTrack, 0.1, "a");
    timeline->AddSignal(heroTrack, 0.2, "b");
    timeline->AddSignal(heroTrack, 0.2, "c");
    // A Ref turns false once its object is destroyed, so it can still be asked at the end, when
    // the timeline pointer can no longer be used.
    Engine::Ref<Engine::GameObject> own(timeline->GetGameObject());
    first.act = [&](const std::string& name) {
        // Removes the second ear while "a" is being handed to the ears of the hero, so "second:a"
        // must not appear.
        if (name == "a") Engine::World::Get().DestroyImmediate(second);
        // Destroy takes effect at the end of the frame, so the timeline still exists when "c", due
        // at the same 0.2, would follow. It must be held back all the same.
        if (name == "b") Engine::Destroy(timeline->GetGameObject());
    };
    timeline->Play();
    Tenths(3);
    EXPECT_THAT(ears, ElementsAre("first:a", "first:b")) << "nothing after the timeline's destruction";
    Frames(1);
    EXPECT_FALSE(own);
}

TEST_F(CutsceneTest, ASignalAddedDuringAPlayIsRaisedInItsTurnOrAtTheNextPlay) {
    timeline->AddSignal(track, 0.2, "a");
    timeline->AddSignal(track, 0.6, "b");
    timeline->Play();
    Tenths(3);
    ASSERT_THAT(heard, ElementsAre("a"));
    // The play stands at 0.3 with "a" raised. Putting "early" in front of "a" must neither raise
    // it late nor make "a" sound a second time.
    timeline->AddSignal(track, 0.1, "early");  // behind the raised one: the next play
    timeline->AddSignal(track, 0.5, "ahead");  // ahead of it: this play, in its turn
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("a", "ahead", "b"));
    // Carries the play from 0.6 past its end at 1.0, so the Play below starts from zero and meets
    // "early" at 0.1 before "a" at 0.2.
    Tenths(5);
    timeline->Play();
    Tenths(3);
    EXPECT_THAT(heard, ElementsAre("a", "ahead", "b", "stopped", "early", "a"));
}

TEST_F(CutsceneTest, ASignalForATrackThatDoesNotExistIsLoggedAndDropped) {
    Engine::Log::CaptureSink sink;
    // The fixture's timeline has only track 0. The error names the timeline's object, the track
    // and the signal, and the play afterwards raises nothing but its stop.
    timeline->AddSignal(7, 0.1, "lost");
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Cut-scene Intro has no track 7 for signal lost"));
    timeline->Play();
    Tenths(11);
    EXPECT_THAT(heard, ElementsAre("stopped"));
}

class CutsceneContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The component type must be registered before a template that names "CutscenePlayer" is
        // loaded.
        Engine::RegisterCutsceneContent(Engine::Content::Registry::Get());
    }
};

TEST_F(CutsceneContent, AuthoredSignalTracksPlayInTimeOrderToTheirBindings) {
    // "Marks" lists its signals latest first and is bound to the child "Mark"; "Own" has no
    // binding. The test thus covers sorting within a track, merging across tracks and both kinds
    // of receiver.
    Write("templates/intro.json", R"({"name": "Intro", "components": [{"type": "CutscenePlayer", "duration": 1,
        "tracks": [{"streamName": "BrakkAnims"},
                   {"streamName": "Marks", "binding": {"object": "Mark"},
                    "signals": [{"time": 0.5, "name": "late"}, {"time": 0.2, "name": "early"}]},
                   {"streamName": "Own", "signals": [{"time": 0.3, "name": "middle"}]}]}],
        "children": [{"name": "Mark"}]})");
    Engine::Log::CaptureSink sink;
    auto authored = Engine::Content::LoadTemplate("templates/intro");
    ASSERT_TRUE(authored);
    Engine::GameObject& intro = Engine::Instantiate(*authored);
    auto* timeline = intro.GetComponent<Engine::CutscenePlayer>();
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->Tracks().size(), 3u);
    Engine::Transform* mark = intro.GetTransform().Find("Mark");
    ASSERT_NE(mark, nullptr);
    // The binding must lead to the child of this instance, found here through its transform.
    EXPECT_EQ(timeline->GetBinding("Marks"), &mark->GetGameObject());
    EXPECT_EQ(timeline->GetBinding("Own"), nullptr);
    std::vector<std::string> ears;
    Ear(mark->GetGameObject(), "mark", ears);
    Ear(intro, "own", ears);
    // A frame of zero length lets Start run without moving game time. The six frames after Play
    // then reach 0.6 s, past the last signal at 0.5.
    Frames(1, 0.0);  // Start puts the authored signals in order
    timeline->Play();
    Frames(6, 0.1);
    EXPECT_THAT(ears, ElementsAre("mark:early", "own:middle", "mark:late"));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

}  // namespace
