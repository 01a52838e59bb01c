#pragma once
// A chapter scene on the manual clock: the gameplay controller with the
// authored chapter-mode template, a level builder, a chapter made in code
// whose rooms are small code levels, and a host that records what the mode
// asks of the application controller (requests, the menu, tutorial rooms).

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "levels/level_asset.h"
#include "levels/level_sequence.h"
#include "core/local_config/local_config.h"
#include "server/registries/entity_list_assets.h"
#include "server/api/i_request_handler.h"
#include "server/api/parameters.h"
#include "server/api/pending_request.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quor::Analytics {
class GameplayAnalytics;
}

namespace ModesTesting {

// Keeps what is queued; a test answers by hand (DispatchReply).
class RecordingRequests final : public Quor::GameApi::IRequestHandler {
public:
    void Enqueue(std::shared_ptr<Quor::GameApi::PendingRequestBase> pending) override { queued.push_back(std::move(pending)); }
    void SetDefaultCallback(Quor::GameApi::ApiCallback<Quor::GameApi::Response> callback) override {
        defaultCallback = std::move(callback);
    }
    void SetDefaultErrorHandler(Quor::GameApi::ErrorHandler handler) override { defaultErrorHandler = std::move(handler); }
    std::size_t Count() const { return queued.size(); }
    const std::string& Address(std::size_t index) const { return queued.at(index)->GetRequest().Address(); }
    std::string Body(std::size_t index) const {
        return Quor::GameApi::Parameters::ParameterWriter::Write(queued.at(index)->GetRequest().GetParameters());
    }

    std::vector<std::shared_ptr<Quor::GameApi::PendingRequestBase>> queued;
    Quor::GameApi::ApiCallback<Quor::GameApi::Response> defaultCallback;
    Quor::GameApi::ErrorHandler defaultErrorHandler;
};

class RecordingHost final : public Quor::IChapterModeHost {
public:
    Quor::GameApi::IRequestHandler* RequestHandler() override { return &requests; }
    Quor::Inventory* GetInventory() override { return inventory; }
    Quor::LocalConfig* Settings() override { return settings.get(); }
    const Quor::Registries::ChapterRegistry* Chapters() override { return nullptr; }
    const Quor::Registries::EnergyRegistry* Energies() override { return nullptr; }
    bool IsFirstPlay() override { return firstPlay; }
    std::optional<std::pair<const Quor::Levels::LevelsInsert*, std::function<void()>>> LevelsToInsert() override {
        if (!insert) return std::nullopt;
        return std::make_pair(insert.get(), insertAction);
    }
    int GetTalentLevel(Quor::Talents::TalentType) override { return startingAbilityTalent; }
    void EnterMainMenu() override { ++menuEntries; }

    // The addresses of the requests sent so far, in order.
    std::vector<std::string> Addresses() const;

    RecordingRequests requests;
    Quor::Inventory* inventory = nullptr;
    std::unique_ptr<Quor::LocalConfig> settings;
    bool firstPlay = false;
    std::shared_ptr<Quor::Levels::LevelsInsert> insert;
    std::function<void()> insertAction;
    int startingAbilityTalent = 0;
    int menuEntries = 0;
};

class ChapterFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A room of size x by y cells, no pieces.
    static std::shared_ptr<Quor::Levels::LevelAsset> Room(int x = 5, int y = 5);
    // A chapter of these rooms (fixed containers, in order), id 1, tag "earth",
    // chapter scale 1, stage scale 0.5, experience per level 10, 20, 30.
    std::shared_ptr<Quor::Registries::Chapter> MakeChapter(std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> rooms);
    // Init(Chapters) copies the authored mode; the run starts from a fresh record.
    Quor::ChapterMode& Start(std::shared_ptr<Quor::Registries::Chapter> chapter);
    Quor::ChapterMode& Resume(std::shared_ptr<Quor::Registries::Chapter> chapter, Quor::ChapterMode::ChapterRun saved);
    Quor::ChapterMode& CreateMode();

    // Runs frames until the state is reached (at most limit frames); false when it is not.
    bool RunUntil(Quor::GameplayState state, int limit = 600);
    // Runs frames until the state has been entered from now on, even when it
    // was left again in the same frame; false when it is not within limit frames.
    bool RunUntilEntered(Quor::GameplayState state, int limit = 600);
    // The states entered so far ("+Name"), taken.
    std::vector<std::string> TakeStates() { return std::exchange(states, {}); }
    // Runs frames until the run has left its first room's intro and sits in LevelComplete.
    void ClearFirstRoom();
    // From LevelComplete: walks out and runs to the next room's LevelComplete.
    void NextRoomToComplete();
    // The progress body of request index, parsed.
    std::string Body(std::size_t index) const { return host.requests.Body(index); }

    Engine::Log::CaptureSink sink;
    RecordingHost host;
    Quor::GameplayController* controller = nullptr;
    Quor::ChapterMode* mode = nullptr;
    Quor::Analytics::GameplayAnalytics* statistics = nullptr;
    std::vector<std::string> states;
    int levelUpScreens = 0;
    std::filesystem::path dataFolder;

private:
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace ModesTesting
