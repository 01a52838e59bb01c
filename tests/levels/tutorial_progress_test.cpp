// Tutorial flags: which tutorial is due, what its completion does, and the
// second weapon equipped.

#include "levels/tutorial_progress.h"

#include "engine/log/capture_sink.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "levels/level_asset.h"
#include "levels/level_sequence.h"
#include "server/data/server_fixture.h"
#include "server/data/user_data.h"
#include "server/inventory/inventory.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "scratch_path.h"

namespace {

using Progress = Quor::Levels::TutorialProgress::Progress;
using Quor::Levels::TutorialProgress;
using Quor::GameApi::DataObjects::WeaponResourceModel;
using Quor::Equipment::GearSlotType;

class Tutorials : public ::testing::Test {
protected:
    void SetUp() override {
        // The funnel records its steps in a data folder of this test; the
        // attribution queue and the funnel start empty.
        folder = std::filesystem::path(QuorTest::ScratchPath(
                     "tutorials_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        std::filesystem::remove_all(folder);
        Engine::Storage::SetDataFolder(folder);
        Engine::Runtime::Get().Reset();
        gameData = QuorTest::ParseSmallCatalogue();
        ASSERT_NE(gameData, nullptr);
        // First play, then the second weapon, then the weapon switch.
        gameData->TutorialStates.States = {{1, {}, "first"}, {2, {1}, "equip"}, {3, {1, 2}, "switch"}};
        services = std::make_unique<QuorTest::Services>(gameData);
        inventory = services->MakeInventory();
        progress.LoadTutorialStates(*gameData);
        inserts.firstPlayLevels.levelAssets = {std::make_shared<Quor::Levels::LevelAsset>()};
        inserts.weaponSwitchTutorialLevels.levelAssets = {std::make_shared<Quor::Levels::LevelAsset>()};
    }
    void TearDown() override {
        Engine::Runtime::Get().Reset();
        Engine::Storage::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    static std::vector<std::string> Attributed() {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : Quor::AppsFlyerController::EventQueue()) names.push_back(name);
        return names;
    }
    // Owns weapons 31 (secondary) and 32 (primary), only the primary equipped.
    void OwnTwoWeapons() {
        Quor::GameApi::DataObjects::Inventories::InventoryModel record;
        record.weapons = {QuorTest::Gear<WeaponResourceModel>(5, 31, 1, 1), QuorTest::Gear<WeaponResourceModel>(6, 32, 1, 1)};
        record.slots = {{1, 32}};
        inventory->PopulateUserData(record);
    }

    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Quor::Inventory> inventory;
    std::vector<Progress> saved;
    TutorialProgress progress{[this](Progress flags) { saved.push_back(flags); }};
    Quor::Levels::InsertedLevelsAsset inserts;
    std::filesystem::path folder;
};

TEST_F(Tutorials, WhatIsDueFollowsTheFlags) {
    struct Case {
        Progress flags;
        bool firstPlay, firstPlayActive, switchActive;
    };
    const Case cases[] = {
        {Progress::None, true, true, false},
        {Progress::EquipSecondWeapon, false, true, false},
        {Progress::FirstPlay, false, false, false},
        {static_cast<Progress>(3), false, false, true},
        {static_cast<Progress>(7), false, false, false},
    };
    for (const Case& c : cases) {
        progress.SetProgress(c.flags, inventory.get());
        EXPECT_EQ(progress.IsFirstPlay(), c.firstPlay) << static_cast<int>(c.flags);
        EXPECT_EQ(progress.IsFirstPlayTutorialActive(), c.firstPlayActive) << static_cast<int>(c.flags);
        EXPECT_EQ(progress.IsWeaponSwitchTutorialActive(), c.switchActive) << static_cast<int>(c.flags);
        EXPECT_EQ(progress.HasLevelsToInsert(), c.firstPlayActive || c.switchActive);
    }
}

TEST_F(Tutorials, FirstPlayWinsAndItsActionSetsSendsAndReports) {
    // Both due: the switch here needs only the second weapon.
    gameData->TutorialStates.States[2].dependencies = {2};
    progress.LoadTutorialStates(*gameData);
    progress.SetProgress(Progress::EquipSecondWeapon, inventory.get());
    ASSERT_TRUE(progress.IsWeaponSwitchTutorialActive());
    Quor::Analytics::FtueEvents::LoadProgress(true);  // a first play: the funnel runs
    int firstChapterSteps = 0;
    auto step = Quor::Analytics::FtueEvents::StartedFirstChapter.Subscribe([&] { ++firstChapterSteps; });
    auto due = progress.GetLevelsToInsert(inserts);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->first, &inserts.FirstPlayLevels());
    EXPECT_TRUE(Attributed().empty());
    due->second();
    EXPECT_EQ(progress.CurrentProgressState(), static_cast<Progress>(3));
    EXPECT_EQ(saved, std::vector{static_cast<Progress>(3)});
    // The end of the first-time experience is attributed and the funnel
    // records the first chapter start (in its file too).
    ASSERT_EQ(Attributed(), std::vector<std::string>{"af_complete_ftue"});
    EXPECT_EQ(Quor::AppsFlyerController::EventQueue()[0].second,
              (Quor::AppsFlyerController::Parameters{{"af_complete", "true"}}));
    EXPECT_EQ(firstChapterSteps, 1);
    ASSERT_TRUE(Quor::Analytics::FtueEvents::CurrentProgress());
    EXPECT_TRUE(Quor::Analytics::FtueEvents::CurrentProgress()->startedFirstChapter);
    EXPECT_TRUE(std::filesystem::exists(Quor::Analytics::FtueEvents::SavePath()));
    // Now the weapon switch is due; its action sets and sends its flag and
    // reports nothing further.
    auto next = progress.GetLevelsToInsert(inserts);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, &inserts.WeaponSwitchTutorialLevelses());
    next->second();
    EXPECT_EQ(saved.back(), static_cast<Progress>(7));
    EXPECT_EQ(Attributed(), std::vector<std::string>{"af_complete_ftue"});
    EXPECT_EQ(firstChapterSteps, 1);
    EXPECT_FALSE(progress.GetLevelsToInsert(inserts));
    // A repeated first-play action saves again but the funnel step stays recorded once.
    due->second();
    EXPECT_EQ(firstChapterSteps, 1);
}

TEST_F(Tutorials, ASecondWeaponEquippedCompletesItsTutorialOnce) {
    progress.SetProgress(Progress::FirstPlay, inventory.get());
    OwnTwoWeapons();
    inventory->Equip(GearSlotType::PrimaryWeapon, std::int64_t{32});  // one equipped: not yet
    EXPECT_TRUE(saved.empty());
    inventory->Equip(GearSlotType::SecondaryWeapon, std::int64_t{31});
    EXPECT_EQ(saved, std::vector{static_cast<Progress>(3)});
    ASSERT_EQ(Attributed(), std::vector<std::string>{"af_secondary_equipped"});
    const std::string tag = Quor::AppsFlyerController::EventQueue()[0].second.at("af_weapon_tag");
    EXPECT_FALSE(tag.empty());
    inventory->Equip(GearSlotType::SecondaryWeapon, std::int64_t{31});
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(Attributed().size(), 1u);
}

TEST_F(Tutorials, WithoutFirstPlayTheSecondWeaponDoesNotCount) {
    progress.SetProgress(Progress::None, inventory.get());
    OwnTwoWeapons();
    inventory->Equip(GearSlotType::SecondaryWeapon, std::int64_t{31});
    EXPECT_TRUE(saved.empty());
}

// A new account comes with both weapons worn: no equip change follows, so
// the first play's end counts them, and the weapon switch is due next; with
// one weapon worn the second one is still to come.
TEST_F(Tutorials, WeaponsWornBeforeTheFirstPlayEndsAreCountedWhenItDoes) {
    struct Case {
        bool secondaryWorn;
        Progress saved;
        std::vector<std::string> attributed;
    };
    const Case cases[] = {
        {true, static_cast<Progress>(3), {"af_complete_ftue", "af_secondary_equipped"}},
        {false, Progress::FirstPlay, {"af_complete_ftue"}},
    };
    for (const Case& c : cases) {
        const std::size_t attributedBefore = Attributed().size();
        saved.clear();
        inventory = services->MakeInventory();
        progress.SetProgress(Progress::None, inventory.get());
        OwnTwoWeapons();
        if (c.secondaryWorn) inventory->Equip(GearSlotType::SecondaryWeapon, std::int64_t{31});
        EXPECT_TRUE(saved.empty());  // before the first play's end nothing counts
        auto due = progress.GetLevelsToInsert(inserts);
        ASSERT_TRUE(due);
        due->second();
        EXPECT_EQ(progress.CurrentProgressState(), c.saved) << c.secondaryWorn;
        EXPECT_EQ(saved.back(), c.saved) << c.secondaryWorn;
        EXPECT_EQ(progress.IsWeaponSwitchTutorialActive(), c.secondaryWorn);
        const std::vector<std::string> all = Attributed();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(attributedBefore), all.end()),
                  c.attributed)
            << c.secondaryWorn;
    }
}

TEST_F(Tutorials, UnknownTutorialIdsAreLoggedAndCountAsNotCompleted) {
    progress.SetProgress(static_cast<Progress>(3), inventory.get());
    Engine::Log::CaptureSink sink;
    EXPECT_FALSE(progress.HasCompletedAllDependencies(9));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Failed to find a tutorial state with id: 9"));
    gameData->TutorialStates.States[2].dependencies = {1, 5};
    progress.LoadTutorialStates(*gameData);
    EXPECT_FALSE(progress.IsWeaponSwitchTutorialActive());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "depends on 5, which has no progress flag"));
}

}  // namespace
