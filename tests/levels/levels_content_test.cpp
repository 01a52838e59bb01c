// The authored levels, buckets, inserts and chapter sequences.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "launch/core_content.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_content.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/hero_content.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/level_entry_point.h"
#include "levels/level_piece.h"
#include "levels/level_sequence.h"
#include "levels/levels_content.h"
#include "levels/piece_configs.h"
#include "presentation/audio_data/audio_data_content.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio_data/music_track_marker.h"
#include "presentation/localization/localizer.h"
#include "server/registries/entity_list_assets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Quor::Levels::LevelAsset;

// Loads the game's own content with its real component types registered, and checks that levels,
// chapters, inserts and sounds agree with each other. Some tests only read assets; others build a
// room and probe it with rays or damage.
class AuthoredLevels : public EngineTesting::EngineFixture {
protected:
    // Templates and assets name their types as strings, so every type they use must be registered
    // before the first load. The base fixture is set up first, and the content root is set last.
    void SetUp() override {
        EngineFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        Quor::RegisterLevelsContent(registry);
        Engine::RegisterPhysicsContent(registry);
        // Destructible props and the fighter dummy carry the combat model's components.
        Quor::RegisterHeroContent(registry);
        Quor::Audio::RegisterAudioDataContent(registry);
        // The enemy templates carry every area's components (their weapons, shots, effects).
        Quor::RegisterCoreContent(registry);
        registry.RegisterAsset<Quor::Registries::ChapterListAsset>("ChapterListAsset");
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    // Pending scene loads are cancelled before the base fixture goes down. Clearing the cache
    // makes the next test load its content again instead of sharing objects this one may have
    // changed.
    void TearDown() override {
        Engine::SceneManager::CancelPendingLoads();
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
    }
    // Returns paths in the form LoadAsset takes, relative to the content root and without
    // extension: levels/earth/room_c.json becomes levels/earth/room_c.
    static std::vector<std::string> LevelPaths() {
        std::vector<std::string> paths;
        const std::filesystem::path root = std::filesystem::path(QUOR_CONTENT_DIR) / "levels";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".json")
                paths.push_back(std::filesystem::relative(entry.path(), QUOR_CONTENT_DIR).replace_extension().string());
        // Directory iteration has no promised order; sorting gives each run the same one.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    static std::shared_ptr<const Quor::Registries::ChapterListAsset> Chapters() {
        return Engine::Content::LoadAsset<Quor::Registries::ChapterListAsset>("lists/chapters");
    }
};

TEST_F(AuthoredLevels, EveryFileLoadsCleanAndEveryPieceLiesInItsGrid) {
    // The sink has to exist before the first load, or messages from loading would be missed.
    Engine::Log::CaptureSink sink;
    int rooms = 0;
    for (const std::string& path : LevelPaths()) {
        // Loaded as the base type because the folder also holds assets that are not rooms. Those
        // have to load, but the checks on pieces are skipped for them.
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
            // The size of a piece is read from its LevelPiece component, so a copy of the template
            // is made to ask for it.
            Engine::GameObject& copy = Engine::Instantiate(*piece.prefab);
            auto* levelPiece = copy.GetComponent<Quor::Levels::LevelPiece>();
            ASSERT_NE(levelPiece, nullptr) << path << " " << piece.prefab->Path();
            // The end is exclusive: a piece of size {2, 1} at {4, 6} ends at {6, 7}, and still
            // fits a grid exactly 6 wide and 7 high.
            const glm::ivec2 end = piece.position + levelPiece->Size();
            EXPECT_TRUE(piece.position.x >= 0 && piece.position.y >= 0 && end.x <= level->Size().x &&
                        end.y <= level->Size().y)
                << path << " " << piece.prefab->Path() << " at " << piece.position.x << "," << piece.position.y;
            // No frame runs inside this loop, so the copy is destroyed at once rather than left to
            // pile up with the others.
            Engine::DestroyImmediate(copy);
        }
    }
    // Guards against a pass on an empty or misplaced folder, where the loop would have checked
    // nothing.
    EXPECT_GE(rooms, 15);
    ASSERT_TRUE(Chapters());
    ASSERT_TRUE(Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserted_levels"));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Warning), 0u);
    // Stricter than the two counts above: a line of any level fails the test, and its text is
    // shown.
    for (const auto& line : sink.Lines()) ADD_FAILURE() << line.message;
}

TEST_F(AuthoredLevels, TheEntryMarkerPieceCarriesTheEntryPoint) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject* marker = Engine::Instantiate(Engine::Content::LoadTemplate("pieces/entry_marker"));
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<Quor::Levels::LevelEntryPoint>(), nullptr);
    ASSERT_NE(marker->GetComponent<Quor::Levels::LevelPiece>(), nullptr);
    // The marker occupies a cell as a piece, yet that cell must stay open for navigation.
    EXPECT_FALSE(marker->GetComponent<Quor::Levels::LevelPiece>()->BlocksNavigation());
    for (const auto& line : sink.Lines()) EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
}

TEST_F(AuthoredLevels, EachChapterPlaysAtLeastFiveRoomsEndingWithItsBossAndNoRepeats) {
    auto chapters = Chapters();
    ASSERT_TRUE(chapters);
    ASSERT_GE(chapters->Chapters().size(), 2u);
    for (const auto& entry : chapters->Chapters()) {
        // Resolves the chapter's reference to a sequence; a null result means the reference is
        // unset or not a usable sequence, and the test stops before using it.
        Quor::Levels::LevelSequence* sequence = Quor::Levels::LevelSequenceOf(entry.chapter->levelSequence);
        ASSERT_NE(sequence, nullptr) << entry.id;
        // Bucket draws depend on the seed, so the length, the distinct rooms and the final boss
        // are checked over 20 different runs.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::InitState(seed);
            sequence->CreateLevelSequence();
            std::vector<std::shared_ptr<LevelAsset>> rooms(sequence->sequence.begin(), sequence->sequence.end());
            ASSERT_GE(rooms.size(), 5u) << entry.id;
            EXPECT_EQ(sequence->LevelCount(), static_cast<int>(rooms.size()));
            // A repeated room would collapse in the set and make it smaller than the queue.
            const std::set<std::shared_ptr<LevelAsset>> distinct(rooms.begin(), rooms.end());
            EXPECT_EQ(distinct.size(), rooms.size()) << entry.id;
            // The last room holds a boss marker naming a catalogue enemy's template.
            const auto& last = rooms.back();
            // Starts false, so a last room with no boss marker fails, as does a marker whose
            // prefab is unset.
            bool boss = false;
            for (const auto& piece : last->Pieces())
                if (auto* data = dynamic_cast<const Quor::LevelPieces::BossSpawnPointData*>(piece.config.get()))
                    boss = data->bossPrefab && data->bossPrefab->Path() == "enemies/brute_boss";
            EXPECT_TRUE(boss) << last->AssetPath();
        }
    }
}

// The local server refuses a saved stage beyond a chapter's rooms, so its catalogue must count the
// rooms each chapter's sequence builds.
TEST_F(AuthoredLevels, TheLocalServerCountsEachChaptersRoomsAsTheSequenceBuildsThem) {
    auto chapters = Chapters();
    ASSERT_TRUE(chapters);
    std::ifstream file(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of
    // throwing, and the object check below reports it.
    const auto catalogue = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(catalogue.is_object());
    for (const auto& entry : chapters->Chapters()) {
        Quor::Levels::LevelSequence* sequence = Quor::Levels::LevelSequenceOf(entry.chapter->levelSequence);
        ASSERT_NE(sequence, nullptr) << entry.id;
        sequence->CreateLevelSequence();
        // Stays -1 when the catalogue lacks this chapter or its "rooms" value, so the comparison
        // with the built count fails instead of passing by accident.
        int rooms = -1;
        for (const auto& chapter : catalogue["chapter_mode"]["chapters"])
            if (chapter.value("id", -1) == entry.id) rooms = chapter.value("rooms", -1);
        EXPECT_EQ(rooms, sequence->LevelCount()) << "chapter " << entry.id;
    }
}

TEST_F(AuthoredLevels, TheInsertsHoldTwoFirstPlayRoomsAndOneWeaponSwitchRoomWithMusic) {
    auto inserts = Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserted_levels");
    ASSERT_TRUE(inserts);
    EXPECT_EQ(inserts->FirstPlayLevels().levelAssets.size(), 2u);
    EXPECT_EQ(inserts->WeaponSwitchTutorialLevelses().levelAssets.size(), 1u);
    // Both marker lists must have entries before the first one is read below.
    ASSERT_FALSE(inserts->FirstPlayLevels().musicTrackMarkers.empty());
    ASSERT_FALSE(inserts->WeaponSwitchTutorialLevelses().musicTrackMarkers.empty());
    EXPECT_TRUE(inserts->FirstPlayLevels().musicTrackMarkers[0].Copy().track.IsSet());
}

TEST_F(AuthoredLevels, ChapterNamesAndDescriptionsHaveTexts) {
    auto chapters = Chapters();
    ASSERT_TRUE(chapters);
    Engine::Log::CaptureSink sink;
    for (const auto& entry : chapters->Chapters()) {
        // Pairs the entry's id with its authored half, leaving the last member empty, since the
        // texts are looked up from the authored keys.
        const Quor::Registries::Chapter chapter{entry.id, entry.chapter, {}};
        const std::string name = chapter.LocalizedName();
        const std::string description = chapter.LocalizedDescription();
        EXPECT_FALSE(name.empty()) << entry.id;
        EXPECT_FALSE(description.empty()) << entry.id;
        // The key between dashes is not accepted as a text: a chapterName of "x" must not read as
        // "-x-".
        EXPECT_NE(name, "-" + entry.chapter->chapterName + "-");
        EXPECT_NE(description, "-" + entry.chapter->chapterDescription + "-");
        EXPECT_EQ(name, Quor::Localization::Localizer::GetLocalizedString(entry.chapter->chapterName));
    }
    // Checked before the bare chapter is read, so this covers the authored chapters alone.
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
    // A chapter without its authored half reads the empty text (warned), never a key.
    const Quor::Registries::Chapter bare{};
    EXPECT_EQ(bare.LocalizedName(), "");
    EXPECT_EQ(bare.LocalizedDescription(), "");
}

TEST_F(AuthoredLevels, RaysOnTheWallLayerMeetAnAuthoredRoomsWallsAndArches) {
    auto asset = Engine::Content::LoadAsset<LevelAsset>("levels/earth/room_c");
    ASSERT_TRUE(asset);
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    // The holder stays inactive until the flag is cleared, so the builder is already told not to
    // build by itself when it becomes active.
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    // Starts at height 5 and runs 4.5 down, so it stops at 0.5 and does not reach the ground. The
    // mask admits layer 10 only, the layer the pieces are compared against below.
    auto wallAt = [](float x, float z) -> Engine::Collider* {
        Engine::RaycastHit hit;
        return Engine::Physics::Raycast({x, 5, z}, {0, -1, 0}, hit, 4.5f, {.layerMask = 1 << 10}) ? hit.collider : nullptr;
    };
    // Compares rays with the level's own record of its pieces, cell by cell. It fails both ways:
    // on a wall piece without a collider and on a collider over a cell with no wall piece.
    auto check = [&] {
        const auto& level = *builder.BuiltLevel();
        for (int x = 0; x < asset->Size().x; ++x)
            for (int y = 0; y < asset->Size().y; ++y) {
                bool wall = false;
                // A cell can hold several pieces, and an entry may be null; one piece on the wall
                // layer is enough.
                for (const auto& piece : level.GetPiecesAtPosition(x, y))
                    wall = wall || (piece && piece->GetGameObject().Layer() == 10);
                EXPECT_EQ(wallAt(static_cast<float>(x), static_cast<float>(y)) != nullptr, wall) << x << "," << y;
            }
        Engine::Collider* arch = wallAt(12, 14);
        ASSERT_NE(arch, nullptr);
        // The ray must report the arch's own object, so its collider is still tied to it after the
        // frame that follows the build.
        EXPECT_EQ(arch->GetGameObject().Name(), "ArchEast");
    };
    builder.BuildLevel(asset);
    check();
    // The same check runs on both sides of a frame, so work done in that frame must not move or
    // drop a collider.
    Frames(1);
    check();
    builder.DestroyLevel();
    Frames(1);
    EXPECT_EQ(wallAt(0, 0), nullptr);
    EXPECT_EQ(wallAt(12, 14), nullptr);
}

// The testbed room's props for the combat model: a destructible crate and a
// fighter dummy, each set up from its own provider.
TEST_F(AuthoredLevels, TheTestbedRoomHoldsADestructibleCrateAndAFighterDummy) {
    using Quor::Combat::CombatDamage;
    using Quor::Combat::DamageType;
    auto asset = Engine::Content::LoadAsset<LevelAsset>("levels/testbed");
    ASSERT_TRUE(asset);
    // Created after the asset is loaded, so it collects what building the room and running its
    // first frames log.
    Engine::Log::CaptureSink sink;
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    holder.SetActive(false);
    auto& builder = holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder.SetBuildOnAwake(false);
    holder.SetActive(true);
    builder.BuildLevel(asset);
    Frames(3);  // the healths set up at the end of the first frame; the fighter's totals follow
    const auto healths = builder.BuiltLevel()->GetPieces<Quor::Combat::Health>();
    Quor::Combat::Health* crate = nullptr;
    Quor::Combat::Health* dummy = nullptr;
    for (auto* health : healths) {
        // Both props carry a Health, so the layer tells them apart: 20 for the crate and 8 for the
        // dummy.
        if (health->GetGameObject().Layer() == 20) crate = health;
        if (health->GetGameObject().Layer() == 8) dummy = health;
    }
    // Exactly two healths means neither pointer was overwritten by another prop on the same layer.
    ASSERT_EQ(healths.size(), 2u);
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(dummy, nullptr);
    for (const auto& line : sink.Lines())
        if (line.level != Engine::Log::Level::Info) ADD_FAILURE() << line.message;

    // The crate: fire hurts it more, shots less; enough damage destroys it.
    EXPECT_EQ(crate->MaxHealth(), 40);
    // The crate takes damage through its Health alone, without a Combatant beside it.
    EXPECT_EQ(crate->GetGameObject().GetComponent<Quor::Combat::Combatant>(), nullptr);
    CombatDamage fire(10, DamageType::FireDamage, Quor::Combat::DamageSource::Player, {}, 0, 0);
    crate->TakeDamage(fire);
    // Fire of 10 took 40 - 25 = 15 health, one and a half times its amount.
    EXPECT_EQ(crate->CurrentHealth(), 25);
    CombatDamage shot(8, DamageType::ProjectileDamage, Quor::Combat::DamageSource::Player, {}, 0, 0);
    crate->TakeDamage(shot);
    // The shot of 8 took 25 - 19 = 6, three quarters of its amount.
    EXPECT_EQ(crate->CurrentHealth(), 19);
    int depleted = 0;
    // Subscribed after the first two hits and held in a local, so it is still listening when the
    // last blow lands.
    auto watch = crate->HealthDepleted.Subscribe([&](Quor::Combat::Health&) { ++depleted; });
    // 100 against the 19 left: health stops at 0 instead of going negative, and the depleted event
    // fires once.
    CombatDamage blow(100, DamageType::None, Quor::Combat::DamageSource::Player, {}, 0, 0);
    crate->TakeDamage(blow);
    EXPECT_EQ(crate->CurrentHealth(), 0);
    EXPECT_EQ(depleted, 1);

    // The dummy: an enemy-side fighter whose totals keep its provider's health and armor.
    EXPECT_EQ(dummy->GetGameObject().Tag(), "Enemy");
    auto* fighter = dummy->GetGameObject().GetComponent<Quor::Combat::Combatant>();
    ASSERT_NE(fighter, nullptr);
    // The fighter has to use the same Health the level lookup found, or the hits below would not
    // reach its totals.
    EXPECT_EQ(fighter->GetHealth(), dummy);
    EXPECT_NE(fighter->IgnoreLayerMask(), 0);
    EXPECT_EQ(dummy->MaxHealth(), 500);
    EXPECT_EQ(dummy->CurrentArmor(), 100);
    CombatDamage hit(40, DamageType::None, Quor::Combat::DamageSource::Player, {}, 0, 0);
    dummy->TakeDamage(hit);  // half absorbed by armor, global resistance 0.1 first
    // Only the direction is checked: health and armor must both drop, so retuning how they share a
    // hit does not break the test.
    EXPECT_LT(dummy->CurrentHealth(), 500);
    EXPECT_LT(dummy->CurrentArmor(), 100);
    builder.DestroyLevel();
    Frames(1);
}

// Each chapter's sound set loads clean and holds every track its music
// markers and the tutorial inserts (played before any chapter's rooms) name:
// a track whose key no loaded set holds plays nothing.
TEST_F(AuthoredLevels, EachChapterLoadsASoundSetHoldingEveryTrackItsRunPlays) {
    Engine::Log::CaptureSink sink;
    auto chapters = Chapters();
    auto inserts = Engine::Content::LoadAsset<Quor::Levels::InsertedLevelsAsset>("levels/inserted_levels");
    ASSERT_TRUE(chapters);
    ASSERT_TRUE(inserts);
    for (const auto& entry : chapters->Chapters()) {
        // Adds the chapter id to each failure message inside the loop.
        SCOPED_TRACE(entry.id);
        const auto& set = entry.chapter->audioConfig;
        ASSERT_NE(set, nullptr);
        std::set<std::string> keys;
        for (const auto& clip : set->clipKvps) {
            ASSERT_NE(clip.clip, nullptr) << clip.key;
            EXPECT_FALSE(clip.clip->File().empty()) << clip.key;
            // Collects the keys this chapter's set can play, for the marker lookup further down.
            keys.insert(clip.key);
        }
        // A copy, because the inserts' markers are appended to it below and the loaded chapter
        // must not change.
        std::vector<Quor::Audio::MusicTrackMarker> markers = entry.chapter->musicTrackMarkers;
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers.front().startStage, 0);  // the first room has its music
        // Strictly rising, so two markers cannot share a stage: 0, 3, 3 would fail. This runs
        // before the inserts are added, as their stages are not part of the chapter's order.
        for (std::size_t i = 1; i < markers.size(); ++i) EXPECT_LT(markers[i - 1].startStage, markers[i].startStage);
        for (const auto* insert : {&inserts->FirstPlayLevels(), &inserts->WeaponSwitchTutorialLevelses()})
            markers.insert(markers.end(), insert->musicTrackMarkers.begin(), insert->musicTrackMarkers.end());
        // By now the list holds the chapter's markers and those of both inserts, so every set must
        // also carry the tutorial tracks.
        for (const auto& marker : markers) {
            EXPECT_TRUE(marker.track.IsSet());
            EXPECT_TRUE(keys.contains(marker.track.trackName)) << marker.track.trackName;
        }
    }
    // Both chapters share one clip object per file.
    const auto& list = chapters->Chapters();
    // Both of the first two entries are indexed below, so the list has to hold them.
    ASSERT_GE(list.size(), 2u);
    // Finds a clip by its key and returns the reference itself, so that two sets can be compared
    // by the clip they point to.
    auto clipOf = [](const Quor::Audio::AudioKvpsConfig& set, const std::string& key) {
        for (const auto& clip : set.clipKvps)
            if (clip.key == key) return clip.clip;
        return Engine::AudioClipRef{};
    };
    EXPECT_EQ(clipOf(*list[0].chapter->audioConfig, "music_tutorial"),
              clipOf(*list[1].chapter->audioConfig, "music_tutorial"));
    // Any logged line fails the test, whatever its level, and its message is printed.
    for (const auto& line : sink.Lines()) ADD_FAILURE() << line.message;
}

}  // namespace
