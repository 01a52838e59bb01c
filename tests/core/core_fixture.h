#pragma once
// Fixture of the core tests: the engine on a manual clock, the core content
// types registered, the content root at content/, and the process-wide state
// of the start-up (options, attribution queue, static events) restored.

#include "core/core_content.h"
#include "core/game_controller.h"
#include "core/gameplay_controller.h"
#include "core/startup_options.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "services/apps_flyer_controller.h"

#include <filesystem>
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

class CoreFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTestDataFolder();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        Quor::ApplyStartupOptions({});
        Engine::Application::ResetSettings();
        Quor::AppsFlyerController::ResetForTests();
        sink = std::make_unique<Engine::Log::CaptureSink>();
    }
    void TearDown() override {
        Engine::SceneManager::CancelPendingLoads();
        EngineFixture::TearDown();
        Quor::ApplyStartupOptions({});
        Engine::Application::ResetSettings();
        sink.reset();
    }

    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
};

// Subscribes for the lifetime of the guard.
template <class Event, class Handler>
class ScopedSubscription {
public:
    ScopedSubscription(Event& event, Handler handler) : event(event), id(event.Subscribe(std::move(handler))) {}
    ~ScopedSubscription() { event.Unsubscribe(id); }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

private:
    Event& event;
    Quor::SubscriptionId id;
};

}  // namespace CoreTesting
