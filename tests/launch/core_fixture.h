#pragma once
// Fixture of the core tests: the engine on a manual clock, the core content
// types registered, the content root at content/. The process-wide state of
// the start-up (options, attribution queue, static events) is restored by
// Runtime::Reset, through the reset hooks each of those services registers.

#include "devserver/dev_server.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/decode_context.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/json/json.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "gameplay/gameplay_controller.h"
#include "launch/core_content.h"
#include "launch/credential_cipher.h"
#include "launch/game_controller.h"
#include "launch/startup_options.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <memory>
#include <string>

#include <unistd.h>

namespace CoreTesting {

// A data folder of this test process, so no test reads or writes the player's files.
inline void UseTestDataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quor_core_tests_" + std::to_string(::getpid()));
    Engine::Storage::SetDataFolder(folder);
}

// Records in the data folder that this installation has played its first
// chapter's intro, so a fresh player's launch ends in the main menu instead
// of the first play (which starts a chapter run). Tests of the first play
// leave it out.
inline void MarkFirstPlayIntroDone() {
    const std::filesystem::path folder = Engine::Storage::DataFolder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Quor::Analytics::FtueEvents::FileName)
        << R"({"finishedLoading":true,"completedTosPopup":true,"completedIntro":true,"startedTutorialLevels":true,)"
        << R"("startedFirstChapter":true,"endedFirstAttempt":true,"enteredMainMenu":true})";
}

class CoreFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTestDataFolder();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        sink = std::make_unique<Engine::Log::CaptureSink>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        if (localServer) {
            localServer.reset();
            Quor::CredentialCipher::SetKeyFolder({});
            UseTestDataFolder();
            std::filesystem::remove_all(serverRoot);
        }
        sink.reset();
    }

    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }
    // Gives a controller made in code the fields the loading scene authors
    // (its list assets among them), as if the scene had made it.
    static void ApplyLoadingSceneFields(Quor::GameController& controller) {
        auto text = Engine::Content::ReadText(std::filesystem::path(QUOR_CONTENT_DIR) / "scenes/3.json");
        ASSERT_TRUE(text);
        auto scene = Engine::Json::Parse(*text, "scenes/3");
        ASSERT_TRUE(scene);
        for (const auto& object : (*scene)["objects"])
            for (const auto& component : object.value("components", Engine::Json::Value::array()))
                if (component.value("type", "") == "GameController") {
                    Engine::Content::DecodeContext context("scenes/3");
                    Engine::Content::FieldValues values;
                    Engine::Content::TypeInfoOf<Quor::GameController>().DecodeFields(component, context, values, {"type"});
                    Engine::Content::ApplyFields(values, &controller, nullptr);
                    ASSERT_EQ(context.Errors(), 0);
                    return;
                }
        FAIL() << "the loading scene authors no GameController";
    }
    // Whether a launch against a server of this fixture skips the first play.
    bool markFirstPlayDone = true;

    // A local game server in this process for tests whose launch must reach
    // one; its address. The data and key folders become this test's own, so
    // no stored credentials pass from one test to the next.
    std::string StartLocalServer() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        serverRoot = std::filesystem::temp_directory_path() /
                     ("quor_core_server_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(serverRoot);
        Engine::Storage::SetDataFolder(serverRoot / "data");
        Quor::CredentialCipher::SetKeyFolder(serverRoot / "config");
        Quor::DevServer::ServerOptions options;
        options.databasePath = (serverRoot / "server.db").string();
        options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
        std::filesystem::create_directories(serverRoot);
        localServer = std::make_unique<Quor::DevServer::DevServer>(std::move(options));
        EXPECT_TRUE(localServer->Start());
        if (markFirstPlayDone) MarkFirstPlayIntroDone();
        return localServer->BaseUrl();
    }
    // Runs 60 Hz frames with a millisecond of real time between them, so
    // loopback replies arrive, until done() holds.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    std::unique_ptr<Quor::DevServer::DevServer> localServer;
    std::filesystem::path serverRoot;
};

}  // namespace CoreTesting
