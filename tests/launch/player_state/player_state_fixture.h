#pragma once
// A game controller whose request queue talks to the local game server in
// this process, on the engine's manual clock. The player is registered and
// the catalogue read (so replies are typed) before each test.

#include "launch/core_fixture.h"

#include "devserver/dev_server.h"
#include "devserver/failure_rules.h"
#include "engine/object/game_object.h"
#include "launch/build_config.h"
#include "launch/build_variant.h"
#include "server/api/methods/auth_api.h"
#include "server/api/network_request_handler.h"
#include "server/data/game_data.h"
#include "server/data/utc_clock.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include "scratch_path.h"

namespace PlayerStateTesting {

inline constexpr std::int64_t kStartTime = 1'735'689'600;  // 2025-01-01T00:00:00Z

class PlayerStateFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dbPath = QuorTest::ScratchPath(std::string("player_state_") + info->name()) + ".db";
        std::remove(dbPath.c_str());
        Quor::DevServer::ServerOptions options;
        options.databasePath = dbPath;
        options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
        options.sessionIdleSeconds = 30 * 86'400;
        options.clock = [this] { return serverNow.load(); };
        server = std::make_unique<Quor::DevServer::DevServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        // The device clock follows the server's unless a test moves it.
        Quor::GameApi::DataObjects::UtcClock::SetOverride([this] {
            using Quor::GameApi::DataObjects::UtcClock;
            return (serverNow.load() + deviceAhead) * UtcClock::TicksPerSecond + UtcClock::UnixEpochTicks;
        });

        std::ifstream file(Quor::DevServer::DefaultCataloguePath());
        std::stringstream text;
        text << file.rdbuf();
        gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(text.str());
        ASSERT_TRUE(gameData);

        Engine::GameObject& object = Engine::GameObject::Create("GameController");
        auto variant = std::make_shared<Quor::BuildVariant>();
        variant->serverInfo = std::make_shared<Quor::GameServerInfo>(server->BaseUrl(), "build-key");
        variant->appsflyerMode = Quor::AppsFlyerController::AppsflyerMode::Enabled;
        object.AddComponent<Quor::BuildConfig>().SetBuildVariant(variant);
        controller = &object.AddComponent<Quor::GameController>();
        ASSERT_NE(controller->RequestHandler(), nullptr);
        controller->KeepStoreCatalogue(*gameData);
        controller->CreateIdleRewardsController(*gameData);

        bool registered = false;
        Quor::GameApi::Methods::AuthApi::Register(4, "1.2.3")
            .SetCallback([&](const Quor::GameApi::Methods::AuthApi::RegisterResponse& reply) {
                userId = reply.userId;
                controller->StartSession(reply.token, reply.sessionId);
                registered = true;
            })
            .Send(*controller->RequestHandler());
        ASSERT_TRUE(PumpUntil([&] { return registered; }));
    }
    void TearDown() override {
        Quor::GameApi::DataObjects::UtcClock::SetOverride(nullptr);
        CoreFixture::TearDown();
        server.reset();
        std::remove(dbPath.c_str());
    }

    // Runs frames (a millisecond of real time apart, for the loopback server)
    // until done holds; false when it never did.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Enough frames for every queued request to finish.
    // On a busy machine the loopback replies can take longer than the frames
    // given, so it also waits (bounded) until the queue has dispatched all.
    void Settle(int frames = 150) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto* queue = controller ? dynamic_cast<Quor::NetworkRequestHandler*>(controller->RequestHandler()) : nullptr;
        if (queue) {
            EXPECT_TRUE(PumpUntil([&] { return queue->QueuedCount() == 0; })) << "requests still queued";
        }
    }
    void FailPath(const std::string& path) {
        ASSERT_TRUE(server->Failures().Set(path, {Quor::DevServer::FailureKind::Fail, -1}));
    }

    std::atomic<std::int64_t> serverNow{kStartTime};
    std::int64_t deviceAhead = 0;
    std::string dbPath;
    std::unique_ptr<Quor::DevServer::DevServer> server;
    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    Quor::GameController* controller = nullptr;
    std::int64_t userId = 0;
};

}  // namespace PlayerStateTesting
