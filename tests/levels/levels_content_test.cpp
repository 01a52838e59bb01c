// The authored levels, buckets, inserts and chapter sequences.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_content.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "enemies/enemy_controller.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/level_entry_point.h"
#include "levels/level_piece.h"
#include "levels/level_sequence.h"
#include "levels/levels_content.h"
#include "levels/piece_configs.h"
#include "presentation/localization/chapter_texts.h"
#include "presentation/localization/localizer.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using Quor::Levels::LevelAsset;

class AuthoredLevels : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        Quor::RegisterLevelsContent(registry);
        Engine::RegisterPhysicsContent(registry);
        registry.RegisterComponent<Quor::AI::EnemyController>("EnemyController");
        registry.RegisterAsset<Quor::Registries::ChapterListAsset>("ChapterListAsset");
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    void TearDown() override {
        Engine::SceneManager::CancelPendingLoads();
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
    }
    static std::vector<std::string> LevelPaths() {
        std::vector<std::string> paths;
        const std::filesystem::path root = std::filesystem::path(QUOR_CONTENT_DIR) / "levels";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".json")
                paths.push_back(std::filesystem::relative(entry.path(), QUOR_CONTENT_DIR).replace_extension().string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    static std::shared_ptr<const Quor::Registries::ChapterListAsset> Chapters() {
        return Engine::Content::LoadAsset<Quor::Registries::ChapterListAsset>("lists/chapters");
    }
};

TEST_F(AuthoredLevels, EveryFileLoadsCleanAndEveryPieceLiesInItsGrid) {
    Engine::Log::CaptureSink sink;
    int rooms = 0;
    for (const std::string& path : LevelPaths()) {
        auto asset = Engine::Content::LoadAsset<Engine::DataAsset>(path);
        ASSERT_TRUE(asset) << path;
        auto level = std::dynamic_pointer_cast<LevelAsset>(asset);
        if (!level) continue;
        ++rooms;
        EXPECT_FALSE(level->Pieces().empty()) << path;
        for (const auto& piece : level->Pieces()) {
            ASSERT_TRUE(piece.prefab) << path;
            const auto* tree = &piece.prefab->Tree();
            ASSERT_FALSE(tree->nodes.empty());
            Engine::GameObject& copy = Engine::Instantiate(*piece.prefab);
            auto* levelPiece = copy.GetComponent<Quor::Levels::LevelPiece>();
            ASSERT_NE(levelPiece, nullptr) << path << " " << piece.prefab->Path();
            const glm::ivec2 end = piece.position + levelPiece->Size();
            EXPECT_TRUE(piece.position.x >= 0 && piece.position.y >= 0 && end.x <= level->Size().x &&
                        end.y <= level->Size().y)
                << path << " " << piece.prefab->Path() << " at " << piece.position.x << "," << piece.position.y;
            Engine::DestroyImmediate(copy);
        }
    }
    EXPECT_GE(rooms, 15);
    ASSERT_TRUE(Chapters());
    ASSERT_TRUE(Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserted_levels"));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Warning), 0u);
    for (const auto& line : sink.Lines()) ADD_FAILURE() << line.message;
}

TEST_F(AuthoredLevels, TheEntryMarkerPieceCarriesTheEntryPoint) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject* marker = Engine::Instantiate(Engine::Content::LoadTemplate("pieces/entry_marker"));
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<Quor::Levels::LevelEntryPoint>(), nullptr);
    ASSERT_NE(marker->GetComponent<Quor::Levels::LevelPiece>(), nullptr);
    EXPECT_FALSE(marker->GetComponent<Quor::Levels::LevelPiece>()->BlocksNavigation());
    for (const auto& line : sink.Lines()) EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
}

TEST_F(AuthoredLevels, EachChapterPlaysAtLeastFiveRoomsEndingWithItsBossAndNoRepeats) {
    auto chapters = Chapters();
    ASSERT_TRUE(chapters);
    ASSERT_GE(chapters->Chapters().size(), 2u);
    for (const auto& entry : chapters->Chapters()) {
        Quor::Levels::LevelSequence* sequence = Quor::Levels::LevelSequenceOf(entry.chapter->levelSequence);
        ASSERT_NE(sequence, nullptr) << entry.id;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::InitState(seed);
            sequence->CreateLevelSequence();
            std::vector<std::shared_ptr<LevelAsset>> rooms(sequence->sequence.begin(), sequence->sequence.end());
            ASSERT_GE(rooms.size(), 5u) << entry.id;
            EXPECT_EQ(sequence->LevelCount(), static_cast<int>(rooms.size()));
            const std::set<std::shared_ptr<LevelAsset>> distinct(rooms.begin(), rooms.end());
            EXPECT_EQ(distinct.size(), rooms.size()) << entry.id;
            // The last room holds a boss marker naming a catalogue enemy's template.
            const auto& last = rooms.back();
            bool boss = false;
            for (const auto& piece : last->Pieces())
                if (auto* data = dynamic_cast<const Quor::LevelPieces::BossSpawnPointData*>(piece.config.get()))
                    boss = data->bossPrefab && data->bossPrefab->Path() == "enemies/brute_boss";
            EXPECT_TRUE(boss) << last->AssetPath();
        }
    }
}

TEST_F(AuthoredLevels, TheInsertsHoldTwoFirstPlayRoomsAndOneWeaponSwitchRoomWithMusic) {
    auto inserts = Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserted_levels");
    ASSERT_TRUE(inserts);
    EXPECT_EQ(inserts->FirstPlayLevels().levelAssets.size(), 2u);
    EXPECT_EQ(inserts->WeaponSwitchTutorialLevelses().levelAssets.size(), 1u);
    ASSERT_FALSE(inserts->FirstPlayLevels().musicTrackMarkers.empty());
    ASSERT_FALSE(inserts->WeaponSwitchTutorialLevelses().musicTrackMarkers.empty());
    EXPECT_TRUE(inserts->FirstPlayLevels().musicTrackMarkers[0].Copy().track.IsSet());
}

TEST_F(AuthoredLevels, ChapterNamesAndDescriptionsHaveTexts) {
    auto chapters = Chapters();
    ASSERT_TRUE(chapters);
    Engine::Log::CaptureSink sink;
    for (const auto& entry : chapters->Chapters()) {
        const Quor::Registries::Chapter chapter{entry.id, entry.chapter, {}};
        const std::string name = Quor::Localization::LocalizedName(chapter);
        const std::string description = Quor::Localization::LocalizedDescription(chapter);
        EXPECT_FALSE(name.empty()) << entry.id;
        EXPECT_FALSE(description.empty()) << entry.id;
        EXPECT_NE(name, "-" + entry.chapter->chapterName + "-");
        EXPECT_NE(description, "-" + entry.chapter->chapterDescription + "-");
        EXPECT_EQ(name, Quor::Localization::Localizer::GetLocalizedString(entry.chapter->chapterName));
    }
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(AuthoredLevels, RaysOnTheWallLayerMeetAnAuthoredRoomsWallsAndArches) {
    auto asset = Engine::Content::LoadAsset<LevelAsset>("levels/earth/room_c");
    ASSERT_TRUE(asset);
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    auto wallAt = [](float x, float z) -> Engine::Collider* {
        Engine::RaycastHit hit;
        return Engine::Physics::Raycast({x, 5, z}, {0, -1, 0}, hit, 4.5f, {.layerMask = 1 << 10}) ? hit.collider : nullptr;
    };
    auto check = [&] {
        const auto& level = *builder.BuiltLevel();
        for (int x = 0; x < asset->Size().x; ++x)
            for (int y = 0; y < asset->Size().y; ++y) {
                bool wall = false;
                for (const auto& piece : level.GetPiecesAtPosition(x, y))
                    wall = wall || (piece && piece->GetGameObject().Layer() == 10);
                EXPECT_EQ(wallAt(static_cast<float>(x), static_cast<float>(y)) != nullptr, wall) << x << "," << y;
            }
        Engine::Collider* arch = wallAt(12, 14);
        ASSERT_NE(arch, nullptr);
        EXPECT_EQ(arch->GetGameObject().Name(), "ArchEast");
    };
    builder.BuildLevel(asset);
    check();
    Frames(1);
    check();
    builder.DestroyLevel();
    Frames(1);
    EXPECT_EQ(wallAt(0, 0), nullptr);
    EXPECT_EQ(wallAt(12, 14), nullptr);
}

}  // namespace
