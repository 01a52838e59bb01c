// The shake listener: reports Start then Sustained and a zero End, carries
// the offset into a shake that replaces another, keeps each axis within its
// bound, seeds from the presentation stream, and moves the camera it is
// bound to.

#include "levels/camera/camera_fixture.h"

#include "core/gameplay_events.h"
#include "engine/content/authored_event.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"
#include "levels/camera/shake_event_listener.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Quor::ShakeState;
using QuorTesting::CameraFixture;

// Hears every report of the listener it is bound to.
class ShakeRecorder : public Engine::Component {
public:
    // Each call appends, so the vector keeps the order of the events: index 0 is the first report
    // since the start or the last clear, and back() is the newest.
    void Record(glm::vec3 offset, ShakeState state) { reports.push_back({offset, state}); }
    struct Report {
        glm::vec3 offset;
        ShakeState state;
    };
    std::vector<Report> reports;
};

// Two listeners hang on the same event, the recorder and the camera, so a test can compare the
// offset that was reported with the position the camera took from it.
class ShakeTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The binding below names its method by string, so the name registered here and the one
        // passed to Add must stay equal, and the registration has to come first.
        Engine::AuthoredMethods<glm::vec3, ShakeState>::Register("ShakeRecorder.Record", &ShakeRecorder::Record);
        // Makes the rig and the camera object that the next lines attach to, so it can't move
        // below them.
        MakeRig(false);
        listener = &rig->AddComponent<Quor::ShakeEventListener>();
        recorder = &rig->AddComponent<ShakeRecorder>();
        listener->OnShake().Add(*rig, "ShakeRecorder.Record");
        listener->OnShake().Add(*cameraObject, "GameplayCamera.OnShake");
    }
    Quor::ShakeEventListener* listener = nullptr;
    ShakeRecorder* recorder = nullptr;
};

// Follows one shake of 0.5 s frame by frame. A frame lasts 1/16 s, so eight frames use up the time
// and the ninth ends it.
TEST_F(ShakeTest, AShakeReportsStartThenSustainedAndEndsOnAZeroOffset) {
    Quor::GameplayEvents::ShakeWorld(0.5f, 20.0f, 1.0f);
    // The request sets the state at once, while the first report only comes with the next frame.
    EXPECT_EQ(listener->State(), ShakeState::Start);
    Run(1);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(recorder->reports[0].state, ShakeState::Start);
    EXPECT_NE(recorder->reports[0].offset, glm::vec3(0.0f));
    const glm::vec3 offset = recorder->reports[0].offset;
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), glm::vec3(offset.x, offset.y, 0.0f))
        << "the camera carries the offset, z left at 0";
    Run(7);  // 0.5 s: the timer reaches 0, still shaking (it ends below 0)
    // Starts at 1 because report 0 is the Start checked above. The size check after the loop
    // matters too: with too few reports the loop would pass without looking at anything.
    for (std::size_t i = 1; i < recorder->reports.size(); ++i)
        EXPECT_EQ(recorder->reports[i].state, ShakeState::Sustained) << i;
    ASSERT_EQ(recorder->reports.size(), 8u);
    // The ninth frame takes the timer below 0. That frame still reports, with End and a zero
    // offset, which is what brings the camera back to its rest position.
    Run(1);
    ASSERT_EQ(recorder->reports.size(), 9u);
    EXPECT_EQ(recorder->reports.back().state, ShakeState::End);
    EXPECT_EQ(recorder->reports.back().offset, glm::vec3(0.0f));
    EXPECT_EQ(listener->State(), ShakeState::None);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), glm::vec3(0.0f));
    Run(5);
    EXPECT_EQ(recorder->reports.size(), 9u) << "nothing between shakes";
}

// A new shake may replace a running one without a jump: it goes on from the offset already
// reached, but with its own duration and intensity.
TEST_F(ShakeTest, ASecondShakeStartsFromTheFirstsOffsetAndRunsItsOwnTime) {
    listener->Shake(0.5f, 20.0f, 1.0f);
    Run(3);
    // Taken by value after three frames (0.1875 s), so it keeps the first shake's offset while the
    // listener moves on.
    const glm::vec3 reached = listener->CumulativeShake();
    ASSERT_NE(reached, glm::vec3(0.0f));
    listener->Shake(1.0f, 5.0f, 2.0f);
    // Drops the first shake's reports so that index 0 below is the second shake's Start.
    recorder->reports.clear();
    Run(1);
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(recorder->reports[0].state, ShakeState::Start);
    // One step of intensity 5 over a frame moves each axis at most 5 / 16.
    const glm::vec3 moved = recorder->reports[0].offset - reached;
    // The bound is 0.3125 per axis, plus a little for float rounding. A restart from zero would
    // add the whole of the reached offset to this difference.
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(moved[axis]), 5.0f / 16.0f + 1e-5f) << axis;
    Run(14);  // 0.9375 s into the second: well past the first's end
    EXPECT_EQ(listener->State(), ShakeState::Sustained);
    // Frame 16 brings the second shake to exactly 1 s and frame 17 takes it below 0, so two frames
    // are needed here, not one.
    Run(2);
    EXPECT_EQ(listener->State(), ShakeState::None);
    EXPECT_EQ(recorder->reports.back().state, ShakeState::End);
}

// An intensity of 1000 allows steps of up to 1000 / 16 = 62.5 units, far beyond the bound, so the
// clamp has to do its work. The 80 frames are 5 s of the 10 s asked for, so no End report with its
// zero offset is among them.
TEST_F(ShakeTest, EachAxisStaysWithinTheBoundAndReachesIt) {
    listener->Shake(10.0f, 1000.0f, 1.0f);
    Run(80);
    float largest = 0.0f;
    for (const ShakeRecorder::Report& report : recorder->reports)
        for (int axis = 0; axis < 3; ++axis) {
            // No bound has been set up to here, so 3 is the listener's own default for each axis.
            EXPECT_LE(std::abs(report.offset[axis]), 3.0f);
            largest = std::max(largest, std::abs(report.offset[axis]));
        }
    // Exact equality shows that the clamp was really hit. Without it, a shake that hardly moved
    // would satisfy the check in the loop.
    EXPECT_EQ(largest, 3.0f);
    // A tighter bound set in the middle of a shake holds from the next frame, even when the offset
    // built up so far lies outside it.
    listener->SetMaxShakeDistance({0.5f, 0.5f, 0.5f});
    Run(1);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(recorder->reports.back().offset[axis]), 0.5f);
}

TEST_F(ShakeTest, SeedsComeFromThePresentationStreamAndStopShakeEndsAtOnce) {
    // Both draws start from the same seed of 7. The second one can only equal the first if the
    // shake between them left the gameplay stream where it was.
    Engine::Random::InitState(7);
    const float first = Engine::Random::Range(0.0f, 1000.0f);
    Engine::Random::InitState(7);
    listener->Shake(1.0f, 5.0f, 1.0f);
    EXPECT_EQ(Engine::Random::Range(0.0f, 1000.0f), first) << "a shake draws nothing from the gameplay stream";
    for (int axis = 0; axis < 3; ++axis) {
        // Seeds are whole numbers from -100 to 99, both ends included; the comparison with floor
        // rules out fractions.
        const float seed = listener->ShakeSeed()[axis];
        EXPECT_GE(seed, -100.0f);
        EXPECT_LE(seed, 99.0f);
        EXPECT_EQ(seed, std::floor(seed));
    }
    Run(2);
    // No frame runs between this call and the checks, so the End report and the cleared offset
    // must come from within StopShake itself, long before the shake's 1 s is over.
    listener->StopShake();
    EXPECT_EQ(recorder->reports.back().state, ShakeState::End);
    EXPECT_EQ(listener->CumulativeShake(), glm::vec3(0.0f));
    EXPECT_EQ(listener->State(), ShakeState::None);
}

// The world request and the direct call treat an empty shake differently: the first is dropped
// before it reaches a state, the second is accepted and ends itself.
TEST_F(ShakeTest, ARequestWithoutDurationOrIntensityStartsNothing) {
    Quor::GameplayEvents::ShakeWorld(0.0f, 5.0f, 1.0f);
    Quor::GameplayEvents::ShakeWorld(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(listener->State(), ShakeState::None);
    // Called directly, a shake of no time ends on its first frame.
    listener->Shake(0.0f, 5.0f, 1.0f);
    Run(1);
    EXPECT_EQ(listener->State(), ShakeState::None);
    // A single report, and it is End: the first frame already takes the timer below 0, so no Start
    // is sent. The count also shows that the two dropped requests left nothing behind.
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(recorder->reports[0].state, ShakeState::End);
}

// Here the binding comes from the template's JSON and not from code, so the target object and the
// method are both found by name.
TEST_F(ShakeTest, TheSceneBindsItsListenerToTheCameraByName) {
    Write("templates/shaking_rig.json", R"({"name": "Rig", "components": [
        {"type": "ShakeEventListener", "maxShakeDistance": [1, 1, 1],
         "onShake": {"calls": [{"target": {"object": "Main Camera"}, "method": "GameplayCamera.OnShake"}]}}],
      "children": [{"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "GameplayCamera"}]}]})");
    Engine::GameObject& shaking = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/shaking_rig"));
    // Counts every error the fixture's sink has heard, so a target or method reported as an error
    // while loading would show here.
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
    shaking.GetComponent<Quor::ShakeEventListener>()->Shake(2.0f, 1000.0f, 1.0f);
    // Twenty frames are 1.25 s of the 2 s, so the shake is still running and the camera is off its
    // rest position.
    Run(20);
    const glm::vec3 local = shaking.GetTransform().GetChild(0)->LocalPosition();
    EXPECT_NE(local, glm::vec3(0.0f));
    // The limit of 1 comes from maxShakeDistance in the template. With the default of 3, an
    // intensity of 1000 could carry the camera past it.
    EXPECT_LE(std::abs(local.x), 1.0f);
    EXPECT_EQ(local.z, 0.0f);
}

}  // namespace
