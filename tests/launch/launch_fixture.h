#pragma once
// Fixture of the launch tests: the whole start-up (scenes 0 and 3, the UI
// root, the loading screen, GameController) on a manual clock, against the
// local game server in this process on loopback, which records every path
// it serves. Each test has its own data folder, key folder and database.

#include "launch/core_fixture.h"

#include "devserver/dev_server.h"
#include "devserver/failure_rules.h"
#include "engine/object/world.h"
#include "launch/credential_cipher.h"
#include "launch/startup_options.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/global_popup.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace LaunchTesting {

namespace fs = std::filesystem;

class LaunchFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("quor_launch_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        Engine::Storage::SetDataFolder(root / "data");
        Quor::CredentialCipher::SetKeyFolder(root / "config");
        if (markFirstPlayDone) CoreTesting::MarkFirstPlayIntroDone();
        StartServer();
    }
    void TearDown() override {
        CoreFixture::TearDown();
        server.reset();
        Quor::CredentialCipher::SetKeyFolder({});
        fs::remove_all(root);
    }

    void StartServer() {
        Quor::DevServer::ServerOptions options;
        options.databasePath = (root / "server.db").string();
        options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
        options.recordRequests = true;
        server = std::make_unique<Quor::DevServer::DevServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }

    // Loads scene 0 against the in-process server.
    void StartGame(bool acceptTerms = true) {
        ASSERT_TRUE(Quor::StartGame({.serverUrl = server->BaseUrl(), .acceptTerms = acceptTerms}));
    }
    // A second process start: the world, the static state and the options
    // are gone; the files in the data folder stay.
    void RestartProcess(bool acceptTerms = true) {
        Engine::Runtime::Get().Reset();
        seenRequests = server->RequestLog().size();
        StartGame(acceptTerms);
    }

    // Runs 60 Hz frames, sleeping a millisecond of real time between them so
    // loopback replies can arrive, until done() holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Quor::GameController* Controller() const { return Quor::GameController::Instance(); }
    bool InState(Quor::GameController::GameState state) const {
        return Controller() && Controller()->CurrentGameState() == state;
    }
    bool InMenu() const { return InState(Quor::GameController::GameState::InMenu); }
    Quor::UI::GlobalPopup* Popup() const { return Engine::FindObjectOfType<Quor::UI::GlobalPopup>(); }

    // The paths served since the last RestartProcess.
    std::vector<std::string> Requests() const {
        std::vector<std::string> log = server->RequestLog();
        return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(seenRequests), log.end());
    }
    long Count(const std::string& path) const {
        const auto log = Requests();
        return std::count(log.begin(), log.end(), path);
    }
    void Fail(const std::string& path, Quor::DevServer::FailureKind kind, int times = -1) {
        ASSERT_TRUE(server->Failures().Set(path, {.kind = kind, .remaining = times}));
    }

    fs::path root;
    std::unique_ptr<Quor::DevServer::DevServer> server;
    std::size_t seenRequests = 0;
};

// The launch's requests for a player with nothing outstanding.
inline std::vector<std::string> DataSteps() {
    return {"game/store/get-items",         "game/daily-rewards/get-state", "game/idle-rewards/get-state",
            "game/inbox/get-messages",      "game/ads/get-state"};
}

}  // namespace LaunchTesting
