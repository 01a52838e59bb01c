/*
 * Runs a chapter on the real gameplay controller and level builder, with a recording host and a
 * scratch data folder in place of the player's own. SetUp wires these together, the room and
 * chapter helpers build small levels in memory, and Start or Resume creates the mode and hands it
 * a chapter. Tests then advance frame by frame through the waiting helpers, which read either the
 * controller's current state or the log of entered states that SetUp subscribes to.
 */
#include "modes/chapter_fixture.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/storage/data_folder.h"
#include "launch/core_content.h"
#include "levels/level_builder.h"
#include "services/analytics/gameplay_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "scratch_path.h"

namespace ModesTesting {

// Returns copies in the order of the requests' indexes and leaves the record itself untouched.
std::vector<std::string> RecordingHost::Addresses() const {
    std::vector<std::string> addresses;
    for (std::size_t i = 0; i < requests.Count(); ++i) addresses.push_back(requests.Address(i));
    return addresses;
}

void ChapterFixture::SetUp() {
    EngineFixture::SetUp();
    dataFolder = std::filesystem::path(QuorTest::ScratchPath(
                     "chapter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    // The folder is named after the test, so files left by an earlier run that broke off would
    // still be there.
    std::filesystem::remove_all(dataFolder);
    Engine::Storage::SetDataFolder(dataFolder);
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // The host must have its settings before the mode is pointed at it.
    host.settings = std::make_unique<Quor::LocalConfig>();
    Quor::ChapterMode::UseHost(&host);

    Engine::GameObject::Create("LevelBuilder").AddComponent<Quor::Levels::LevelBuilder>().SetBuildOnAwake(false);
    Engine::GameObject& root = Engine::GameObject::Create("GameplayController");
    controller = &root.AddComponent<Quor::GameplayController>();
    statistics = &root.AddComponent<Quor::Analytics::GameplayAnalytics>();
    controller->SetModeTemplates(Engine::Content::LoadTemplate("templates/modes/chapter_mode"), nullptr);
    subscriptions.push_back(Quor::GameplayController::EnteredState.Subscribe(
        [this](Quor::GameplayState s) { states.push_back("+" + std::string(Quor::GameplayStateName(s))); }));
    subscriptions.push_back(Quor::GameplayEvents::OnPlayerLevelUp.Subscribe([this] { ++levelUpScreens; }));
}

void ChapterFixture::TearDown() {
    // The callbacks capture this fixture, so they are dropped before anything else is taken down.
    subscriptions.clear();
    Quor::ChapterMode::UseHost(nullptr);
    EngineFixture::TearDown();
    host.settings.reset();
    Engine::Storage::SetDataFolder({});
    // Removed only after the engine is down, so files written during the teardown go too.
    std::filesystem::remove_all(dataFolder);
}

// The room has no pieces and so nothing to fight. That is why ClearFirstRoom can simply wait for
// it to complete.
std::shared_ptr<Quor::Levels::LevelAsset> ChapterFixture::Room(int x, int y) {
    auto room = std::make_shared<Quor::Levels::LevelAsset>();
    room->size = {x, y};
    room->tileSize = 1.0f;
    return room;
}

std::shared_ptr<Quor::Registries::Chapter> ChapterFixture::MakeChapter(
    std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> rooms) {
    auto sequence = std::make_shared<Quor::Levels::LevelSequence>();
    for (auto& room : rooms) sequence->levels.emplace_back(room);
    auto asset = std::make_shared<Quor::Registries::ChapterAsset>();
    asset->levelSequence = sequence;
    auto chapter = std::make_shared<Quor::Registries::Chapter>();
    chapter->id = 1;
    chapter->asset = asset;
    chapter->info.id = 1;
    chapter->info.tag = "earth";
    chapter->info.chapterScaling = 1.0f;
    chapter->info.stageScaling = 0.5f;
    chapter->info.experiencePerAbility = {10, 20, 30};
    return chapter;
}

Quor::ChapterMode& ChapterFixture::CreateMode() {
    controller->Init(Quor::ModeType::Chapters);
    // Init comes first because it creates the mode that Current returns.
    mode = Quor::ChapterMode::Current();
    EXPECT_NE(mode, nullptr);
    return *mode;
}

Quor::ChapterMode& ChapterFixture::Start(std::shared_ptr<Quor::Registries::Chapter> chapter) {
    Quor::ChapterMode& created = CreateMode();
    Quor::ChapterMode::ChapterRun run;
    // The id is read before the chapter is moved into StartChapter below, which leaves this
    // pointer empty.
    run.ChapterId = chapter->id;
    run.AttemptId = 77;
    created.StartChapter(std::move(chapter), run);
    return created;
}

Quor::ChapterMode& ChapterFixture::Resume(std::shared_ptr<Quor::Registries::Chapter> chapter,
                                          Quor::ChapterMode::ChapterRun saved) {
    Quor::ChapterMode& created = CreateMode();
    created.ResumeChapter(std::move(chapter), std::move(saved));
    return created;
}

// Looks before each frame and once after the last, so a limit of 0 only tests the present state. A
// state entered and left within a single frame goes unnoticed; RunUntilEntered catches those.
bool ChapterFixture::RunUntil(Quor::GameplayState state, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (controller->CurrentState() == state) return true;
        Frames(1);
    }
    return controller->CurrentState() == state;
}

bool ChapterFixture::RunUntilEntered(Quor::GameplayState state, int limit) {
    const std::string entered = "+" + std::string(Quor::GameplayStateName(state));
    // Entries logged before the call are skipped, so an earlier room's visit to the same state
    // does not count.
    const std::size_t from = states.size();
    // With a limit of 3 the log is read four times, after 0, 1, 2 and 3 frames.
    for (int frame = 0; frame <= limit; ++frame) {
        for (std::size_t i = from; i < states.size(); ++i)
            if (states[i] == entered) return true;
        Frames(1);
    }
    return false;
}

void ChapterFixture::ClearFirstRoom() { ASSERT_TRUE(RunUntil(Quor::GameplayState::LevelComplete)); }

void ChapterFixture::NextRoomToComplete() {
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    // Waiting for construction first matters: the old room may still be in LevelComplete, and the
    // next wait would then succeed at once without a new room.
    ASSERT_TRUE(RunUntil(Quor::GameplayState::LevelConstruction));
    ASSERT_TRUE(RunUntil(Quor::GameplayState::LevelComplete));
}

}  // namespace ModesTesting
