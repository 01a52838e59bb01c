// The clip player: clips by name on game time, what each wrap mode does at
// the end, events on the way, and sampling a clip onto an object's children
// and UI properties.

#include "engine/anim/anim_content.h"
#include "engine/anim/animation.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Animation;
using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::WrapMode;
using Engine::Log::Level;

// Notes every event it hears; `onEvent` may act on the animation.
class EventLog final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& function) override {
        heard.push_back(function);
        // An empty std::function throws when called, so tests that set no callback rely on this
        // check. The name is noted first, so it is in `heard` whatever the callback then does to
        // the animation or its object.
        if (onEvent) onEvent(function);
    }
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onEvent;
};

// A clip of one second moving the object's scale x from 1 to 2, with events
// at 0, 0.5 and 1.
AnimationClip Grow(std::string name, WrapMode wrap, float length = 1.0f) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.wrapMode = wrap;
    // The empty path binds the object itself. At time t the scale is 1 + t / length, so a
    // one-second clip at 0.25 shows 1.25; the tests read the scale to see that the time really
    // reached the transform.
    clip.curves.push_back({"", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, length, 2)});
    // Listed out of time order on purpose: the expected lists below have AtStart, Halfway, AtEnd,
    // so the player must go by time. With a length of 0 all three share time 0, and the listed
    // order is what remains.
    clip.events = {{length, "AtEnd"}, {0.0f, "AtStart"}, {length / 2, "Halfway"}};
    return clip;
}

class AnimationTest : public EngineTesting::EngineFixture {
protected:
    // Each call makes a new object and points `log` at its receiver, so read the log of one
    // animation before making the next. The clips come by value so that they can be moved into the
    // player.
    Animation& MakeAnimation(std::vector<AnimationClip> clips) {
        GameObject& object = GameObject::Create("Panel");
        log = &object.AddComponent<EventLog>();
        Animation& animation = object.AddComponent<Animation>();
        for (AnimationClip& clip : clips) animation.AddClip(std::move(clip));
        return animation;
    }
    static float ScaleX(const Animation& animation) { return animation.GetTransform().LocalScale().x; }

    // Not owned: it is good only as long as the object made last. After that object is destroyed,
    // call MakeAnimation again before reading it.
    EventLog* log = nullptr;
};

// Every case plays the same one-second clip, so the differences in the table come from the wrap
// mode and the time played alone.
TEST_F(AnimationTest, EachWrapModeDecidesWhatTheClipDoesAtItsEnd) {
    struct Case {
        WrapMode wrap;
        float seconds;       // played in frames of 0.25 s
        bool playing;
        float time, scaleX;
        std::vector<std::string> events;
    };
    // Once and Clamp both rest at time 1 and scale 2, but only Once stops playing. Loop carries
    // the rest over: 1.25 s is 0.25 into the second pass, with AtStart heard again. At exactly 2 s
    // the time is back at 0 and two AtEnds were heard, while the third pass's AtStart is not yet
    // due.
    const Case cases[] = {
        {WrapMode::Once, 0.5f, true, 0.5f, 1.5f, {"AtStart", "Halfway"}},
        {WrapMode::Once, 1.5f, false, 1.0f, 2.0f, {"AtStart", "Halfway", "AtEnd"}},
        {WrapMode::Clamp, 1.5f, true, 1.0f, 2.0f, {"AtStart", "Halfway", "AtEnd"}},
        {WrapMode::Loop, 1.25f, true, 0.25f, 1.25f, {"AtStart", "Halfway", "AtEnd", "AtStart"}},
        {WrapMode::Loop, 2.0f, true, 0.0f, 1.0f, {"AtStart", "Halfway", "AtEnd", "AtStart", "Halfway", "AtEnd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        SCOPED_TRACE(c.seconds);
        Animation& animation = MakeAnimation({Grow("Grow", c.wrap)});
        ASSERT_TRUE(animation.Play("Grow"));
        // 0.25 and the listed seconds are exact in binary, so the cast loses no frame: 1.25 / 0.25
        // is 5.
        Frames(static_cast<int>(c.seconds / 0.25f), 0.25);
        EXPECT_EQ(animation.IsPlaying(), c.playing);
        EXPECT_EQ(animation.IsPlaying("Grow"), c.playing);
        EXPECT_FLOAT_EQ(animation.Time(), c.time);
        EXPECT_FLOAT_EQ(ScaleX(animation), c.scaleX);
        EXPECT_EQ(log->heard, c.events);
        // Gone before the next case, or a clip that still plays, as Clamp and Loop do, would run
        // on through that case's frames.
        Engine::DestroyImmediate(animation.GetGameObject());
    }
}

TEST_F(AnimationTest, GameTimeDrivesItSoATimeScaleOfZeroHoldsIt) {
    Animation& animation = MakeAnimation({Grow("Grow", WrapMode::Once)});
    animation.Play("Grow");
    Frames(1, 0.25);
    Engine::Time::SetTimeScale(0.0);
    // Ten frames at full speed would be 2.5 s, far past the end of this clip, so a time still at
    // 0.25 shows that the frames ran without moving it.
    Frames(10, 0.25);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.Time(), 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(animation), 1.25f);
    Engine::Time::SetTimeScale(1.0);
    // One frame leads from 0.25 to 0.5: the time held back is not made up afterwards.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(animation.Time(), 0.5f);
}

TEST_F(AnimationTest, PlayAgainRewindAndStopEachRestartOrHoldTheClip) {
    Animation& animation = MakeAnimation({Grow("Grow", WrapMode::Once), Grow("Shrink", WrapMode::Once, 0.5f)});
    animation.Play("Grow");
    // Three frames bring the clip to 0.75. Had the second Play gone on from there, the next frame
    // would give 1.0 and not 0.25.
    Frames(3, 0.25);
    // A second Play starts from 0 with the events due again.
    animation.Play("Grow");
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(animation.Time(), 0.25f);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "AtStart"), 2);
    // Rewind puts the time at 0 at once, without waiting for a frame, and the clip goes on
    // playing. The first event is due anew, which makes the third AtStart.
    animation.Rewind();
    EXPECT_FLOAT_EQ(animation.Time(), 0.0f);
    Frames(1, 0.25);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "AtStart"), 3);
    // Stop holds the time where it was, unlike Rewind: it stays 0.25 through four frames that
    // would have finished the clip.
    animation.Stop();
    Frames(4, 0.25);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.Time(), 0.25f);
    // Another clip takes over from the first.
    animation.Play("Shrink");
    EXPECT_FALSE(animation.IsPlaying("Grow"));
    EXPECT_TRUE(animation.IsPlaying("Shrink"));
    // Length looks the clip up by name, so it answers for a clip that is not the one playing too.
    EXPECT_FLOAT_EQ(animation.Length("Shrink"), 0.5f);
    EXPECT_FLOAT_EQ(animation.Length("Grow"), 1.0f);
}

TEST_F(AnimationTest, AnUnknownClipIsRefusedWithAWarningAndLeavesThePlayingOneAlone) {
    Animation& animation = MakeAnimation({Grow("Grow", WrapMode::Loop)});
    animation.Play("Grow");
    // Captured only from here on, so the warning can come from nothing but the calls below.
    Engine::Log::CaptureSink sink;
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(sink.Contains(Level::Warning, "Missing"));
    EXPECT_TRUE(animation.IsPlaying("Grow"));
    // Questions about an unknown name get 0 or nullptr as the answer, so a caller of GetClip has
    // to check before using the result.
    EXPECT_EQ(animation.Length("Missing"), 0.0f);
    EXPECT_EQ(animation.GetClip("Missing"), nullptr);
    // No default clip: Play() plays nothing.
    EXPECT_FALSE(animation.Play());
}

TEST_F(AnimationTest, AnEventNobodyReceivesLogsAnErrorNamingTheFunctionAndTheObject) {
    // Built by hand because MakeAnimation would add a receiver, and this test needs an object
    // without one.
    GameObject& object = GameObject::Create("Lonely");
    Animation& animation = object.AddComponent<Animation>();
    animation.AddClip(Grow("Grow", WrapMode::Once));
    animation.Play("Grow");
    Engine::Log::CaptureSink sink;
    Frames(1, 0.25);
    // Exactly one error: the frame covers 0 to 0.25, where only AtStart is due. Halfway, at 0.5,
    // would add a second if the test ran longer.
    ASSERT_EQ(sink.Count(Level::Error), 1u);
    EXPECT_TRUE(sink.Contains(Level::Error, "AtStart"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Lonely"));
}

TEST_F(AnimationTest, AReceiverThatPlaysAnotherClipOrDestroysTheObjectWhileAnsweringIsSafe) {
    Animation& animation = MakeAnimation({Grow("Grow", WrapMode::Once), Grow("Other", WrapMode::Loop, 2.0f)});
    // Runs inside the player's own event call, so the playing clip changes while the player is
    // still working through the frame.
    log->onEvent = [&](const std::string& function) {
        if (function == "Halfway") animation.Play("Other");
    };
    animation.Play("Grow");
    Frames(2, 0.25);
    // The clip the receiver started holds, from its own start.
    EXPECT_TRUE(animation.IsPlaying("Other"));
    // The second frame had reached 0.5 in Grow when Halfway was heard. A time of 0 shows that the
    // rest of that frame did not carry the old clip's time over to the new one.
    EXPECT_FLOAT_EQ(animation.Time(), 0.0f);

    // The Ref turns false once the object is gone, so the last check needs no use of `animation`,
    // which no longer refers to anything then.
    Engine::Ref<GameObject> object(&animation.GetGameObject());
    // Replaces the callback that played Other. The next event heard is Other's own AtStart, and
    // that one destroys the object.
    log->onEvent = [&](const std::string&) { Engine::Destroy(animation.GetGameObject()); };
    Frames(2, 0.25);
    EXPECT_FALSE(object);
}

TEST_F(AnimationTest, AClipOfNoLengthIsItsFirstFrameAndNeverDividesByIt) {
    for (WrapMode wrap : {WrapMode::Once, WrapMode::Loop, WrapMode::Clamp}) {
        SCOPED_TRACE(static_cast<int>(wrap));
        Animation& animation = MakeAnimation({Grow("Flat", wrap, 0.0f)});
        animation.Play("Flat");
        Frames(3, 0.25);
        // An exact comparison also catches a division of 0 by 0, since NaN equals nothing.
        EXPECT_EQ(animation.Time(), 0.0f);
        // Having no length still counts as having an end: Once is over, while Loop and Clamp keep
        // playing at 0.
        EXPECT_EQ(animation.IsPlaying(), wrap != WrapMode::Once);
        // Its events all sit at 0: each is heard once.
        EXPECT_EQ(log->heard, (std::vector<std::string>{"AtEnd", "AtStart", "Halfway"}));
        Engine::DestroyImmediate(animation.GetGameObject());
    }
}

// Calls Sample directly, with no player, clock or frames, so each value follows from the curve and
// the time passed in.
TEST_F(AnimationTest, SamplingSetsEachBoundPropertyOnTheChildItsPathNames) {
    GameObject& root = GameObject::Create("Popup");
    GameObject& child = GameObject::Create("Body");
    child.GetTransform().SetParent(&root.GetTransform(), false);
    GameObject& icon = GameObject::Create("Icon");
    icon.GetTransform().SetParent(&child.GetTransform(), false);
    auto& rect = icon.AddComponent<Engine::UI::RectTransform>();
    auto& image = icon.AddComponent<Engine::UI::Image>();
    // Body carries a label and Icon an image, so GraphicAlpha is tried on two kinds of graphic.
    auto& label = child.AddComponent<Engine::UI::TextLabel>();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();

    AnimationClip clip;
    clip.length = 2.0f;
    // Every line spans the clip's 2 s, so sampling at 1 gives the value midway: 100 to 200 becomes
    // 150.
    const auto line = [](float from, float to) { return AnimationCurve::Linear(0, from, 2, to); };
    // Paths start below the sampled root: "" is Popup itself and "Body/Icon" its grandchild.
    // "Nowhere" matches no child, and its curve is passed over.
    clip.curves = {
        {"", AnimatedProperty::LocalPositionY, line(0, 10)},
        {"Body", AnimatedProperty::LocalRotationZ, line(0, 90)},
        {"Body", AnimatedProperty::GraphicAlpha, line(1, 0)},
        {"Body/Icon", AnimatedProperty::AnchoredPositionX, line(0, 40)},
        {"Body/Icon", AnimatedProperty::SizeDeltaY, line(100, 200)},
        {"Body/Icon", AnimatedProperty::GraphicAlpha, line(0, 1)},
        {"Body/Icon", AnimatedProperty::LocalScaleZ, line(1, 3)},
        {"", AnimatedProperty::GroupAlpha, line(1, 0)},
        {"Body/Icon", AnimatedProperty::Active, line(1, -1)},
        {"Nowhere", AnimatedProperty::LocalPositionX, line(5, 5)},
    };
    clip.Sample(root, 1.0f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, 5.0f);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 150.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 100.0f);  // unbound: kept
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().z, 2.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(icon.ActiveSelf());  // 0 is not above one half
    // Past the end is the end.
    clip.Sample(root, 9.0f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, 10.0f);
    EXPECT_FALSE(icon.ActiveSelf());
    // Icon is inactive at this point, so its path must be found among inactive children too, or a
    // clip could never switch an object back on.
    clip.Sample(root, 0.0f);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, 0.0f);
}

class AnimationContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // Makes the type name "Animation" known to the registry, which the template below needs in
        // order to load.
        Engine::RegisterAnimContent(Engine::Content::Registry::Get());
    }
};

TEST_F(AnimationContent, AnAuthoredClipLoadsByNameAndItsDefaultPlaysWhenEnabled) {
    Write("templates/pulse.json", R"({"name": "Pulse", "components": [{"type": "Animation", "clip": "Beat",
        "clips": [{"name": "Beat", "length": 0.5, "wrapMode": "Loop",
                   "curves": [{"path": "", "property": "LocalScaleY",
                               "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 3}]}}]},
                  {"name": "Still", "length": 1}]}]})");
    Engine::Log::CaptureSink sink;
    auto pulse = Engine::Content::LoadTemplate("templates/pulse");
    ASSERT_TRUE(pulse);
    Animation* animation = Engine::Instantiate(*pulse).GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    // True straight after Instantiate, before any frame and without a Play call: the "clip" field
    // alone started it.
    EXPECT_TRUE(animation->IsPlaying("Beat"));
    ASSERT_NE(animation->GetClip("Beat"), nullptr);
    EXPECT_EQ(animation->GetClip("Beat")->wrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(animation->Length("Still"), 1.0f);
    Frames(3, 0.25);
    // 0.75 s of a looping half-second clip is one pass and 0.25 into the next.
    EXPECT_FLOAT_EQ(animation->Time(), 0.25f);
    // The authored keys give no tangents, so this asks only that the scale has left its start
    // value, not for an exact one.
    EXPECT_GT(animation->GetTransform().LocalScale().y, 1.0f);
    EXPECT_EQ(sink.Count(Level::Error), 0u);
}

}  // namespace
