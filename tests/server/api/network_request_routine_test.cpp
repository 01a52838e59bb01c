/*
 * Runs the request queue the way the game does, as a routine owned by a component and advanced by
 * the engine loop, with no direct Tick calls. A loopback server gives the one reply, and the
 * engine's own clock drives the session window.
 */
#include "server/api/network_request_handler.h"

#include "engine/engine_fixture.h"
#include "engine/http/local_http_server.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "server/api/pending_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace Quor::GameApi;

class Owner : public Engine::Component {};

class EchoResponse : public Response {
public:
    using Response::Response;
};

class NetworkRequestRoutine : public EngineTesting::EngineFixture {
protected:
    // The engine comes up first and goes down last, with the server's life inside it.
    void SetUp() override {
        EngineFixture::SetUp();
        server.Routes().Post("/game/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"code":1000,"message":"done"})", "application/json");
        });
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        EngineFixture::TearDown();
    }
    // Frames of the engine loop, with real time for the loopback server.
    void FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // Each engine frame is followed by 1 ms of real sleep, as the server answers in real time
        // whatever the engine's clock says.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    QuorTest::LocalHttpServer server;
};

TEST_F(NetworkRequestRoutine, TheQueueRunsAsARoutineOfItsOwnerAndUsesEngineRealTime) {
    Quor::NetworkRequestHandler handler(server.BaseUrl(), "key");
    auto& owner = Engine::GameObject::Create("GameController").AddComponent<Owner>();
    Engine::RoutineHandle routine = owner.StartRoutine(handler.Run());

    handler.SetSessionToken("t");
    std::string message;
    PendingRequest<EchoResponse>(Request("game/ok"))
        .SetCallback([&](const EchoResponse& r) { message = r.message; })
        .Send(handler);
    FramesUntil([&] { return !message.empty(); });
    EXPECT_EQ(message, "done");
    // An empty queue must not end the routine, or later requests would never be sent.
    EXPECT_TRUE(routine.IsRunning());

    // The session window counts the engine's real time since the send.
    EXPECT_TRUE(handler.IsSessionActive());
    // No clock was set on the handler, so it must read the engine's; 271 seconds lies just past
    // the window of 270.
    clock.Advance(271.0);
    EXPECT_FALSE(handler.IsSessionActive());
    // Stopped by hand because the routine runs on the local handler, which is gone when the test
    // body ends.
    owner.StopRoutine(routine);
}

}  // namespace
