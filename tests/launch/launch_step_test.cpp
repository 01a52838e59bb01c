// The launch's step helper: a step resumes once its reply ran done, never
// without it, and a reply that arrives twice or after the step was abandoned
// moves nothing.

#include "launch/launch_step.h"

#include "engine/engine_fixture.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Quor::Launch::Done;
using Quor::Launch::Send;

class Host : public Engine::Component {};

// Stands in for the server: records each request a step sends and keeps its
// done, which a test runs as the reply or never runs for a failure.
struct ScriptedServer {
    std::vector<std::string> sent;
    std::map<std::string, Done> replies;

    Send Request(std::string name) {
        return [this, name](Done done) {
            sent.push_back(name);
            replies[name] = std::move(done);
        };
    }
    void Reply(const std::string& name) { replies.at(name)(); }
};

constexpr const char* kSteps[] = {"token", "record", "inbox"};

// Three steps in a row; the trace records how far the sequence got.
Engine::Routine ThreeSteps(ScriptedServer& server, std::vector<std::string>& trace) {
    for (const char* name : kSteps) {
        Send send = server.Request(name);
        co_await Quor::Launch::Step(std::move(send));
        trace.push_back(std::string(name) + " done");
    }
}

Engine::Routine HeldStep(ScriptedServer& server, const bool& held, std::vector<std::string>& trace) {
    Send send = server.Request("record");
    Quor::Launch::Condition holdWhile = [&held] { return held; };
    co_await Quor::Launch::Step(std::move(send), std::move(holdWhile));
    trace.push_back("record done");
}

class LaunchStepTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = &Engine::GameObject::Create("Host").AddComponent<Host>();
    }

    Host* host = nullptr;
    ScriptedServer server;
    std::vector<std::string> trace;
};

TEST_F(LaunchStepTest, EachStepSendsAtOnceAndTheNextWaitsForItsReply) {
    Engine::RoutineHandle handle = host->StartRoutine(ThreeSteps(server, trace));
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token"}));
    Frames(10);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token"})) << "no reply, no next step";

    server.Reply("token");
    EXPECT_TRUE(trace.empty()) << "the step resumes in a frame, not inside the reply";
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"token done"}));
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token", "record"}));

    server.Reply("record");
    Frames(1);
    server.Reply("inbox");
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"token done", "record done", "inbox done"}));
    EXPECT_FALSE(handle.IsRunning());
}

// A failed request never runs done: its error handler restarts the launch or
// shows a popup, and the sequence must not go on behind it.
TEST_F(LaunchStepTest, AFailedStepHoldsTheSequenceThereForGood) {
    Engine::RoutineHandle handle = host->StartRoutine(ThreeSteps(server, trace));
    server.Reply("token");
    Frames(1);
    Frames(600);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token", "record"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"token done"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(LaunchStepTest, ASecondOrLateReplyOfAFinishedStepMovesNothing) {
    host->StartRoutine(ThreeSteps(server, trace));
    server.Reply("token");
    server.Reply("token");
    Frames(1);
    server.Reply("token");  // the step is over; the record step still waits
    Frames(30);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token", "record"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"token done"}));
}

TEST_F(LaunchStepTest, AReplyAfterTheStepWasAbandonedTouchesNothing) {
    Engine::RoutineHandle handle = host->StartRoutine(ThreeSteps(server, trace));
    host->StopRoutine(handle);
    server.Reply("token");
    Frames(30);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token"}));
    EXPECT_TRUE(trace.empty());

    // Nor does one whose owner is gone.
    host->StartRoutine(ThreeSteps(server, trace));
    Engine::Destroy(host->GetGameObject());
    Frames(1);
    server.Reply("token");
    Frames(30);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"token", "token"}));
    EXPECT_TRUE(trace.empty());
}

// The player-record step: the reply alone does not end it while the terms
// are pending, and once both hold it ends in that same frame's check.
TEST_F(LaunchStepTest, HoldWhileKeepsTheStepAfterItsReplyUntilItNoLongerHolds) {
    bool held = true;
    host->StartRoutine(HeldStep(server, held, trace));
    server.Reply("record");
    Frames(30);
    EXPECT_TRUE(trace.empty());
    held = false;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"record done"}));

    trace.clear();
    host->StartRoutine(HeldStep(server, held, trace));
    server.Reply("record");
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"record done"})) << "no extra frame when nothing holds";
}

TEST_F(LaunchStepTest, HaltNeverResumes) {
    bool resumed = false;
    struct Run {
        static Engine::Routine HaltThenMark(bool& resumed) {
            co_await Quor::Launch::Halt();
            resumed = true;
        }
    };
    Engine::RoutineHandle handle = host->StartRoutine(Run::HaltThenMark(resumed));
    Frames(600, 0.5);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(handle.IsRunning());
}

}  // namespace
