// What the chapter run writes into its server record and uploads, how it
// ends, and how a saved run is resumed.

#include "modes/chapter_fixture.h"

#include "gameplay/combat_ability_type.h"
#include "combat/base_combat_ability.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "hero/player/player_controller.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/api/request_dispatch.h"
#include "server/data/resource_models.h"
#include "core/local_config/local_data.h"
#include "server/data/server_fixture.h"
#include "services/analytics/gameplay_analytics.h"
#include "server/gear/player_weapon_item.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;
using Quor::GameplayState;
namespace DataObjects = Quor::GameApi::DataObjects;

namespace ModesTesting {
namespace {

// Reads the run's saves from the requests the host recorded, so the tests judge what was sent
// rather than the mode's own state.
class ChapterSavesTest : public ChapterFixture {
protected:
    // The progress of the requests sent to the address, in order.
    std::vector<nlohmann::json> Progresses(const std::string& address) const {
        // The address is matched as a substring, and only matching bodies are parsed. Requests
        // keep the order they were sent in, so back() on the result is the latest save, but only
        // when at least one was sent.
        std::vector<nlohmann::json> found;
        for (std::size_t i = 0; i < host.requests.Count(); ++i)
            if (host.requests.Address(i).find(address) != std::string::npos)
                found.push_back(nlohmann::json::parse(Body(i))["progress"]);
        return found;
    }
    std::vector<int> Stages(const std::string& address) const {
        std::vector<int> stages;
        for (const auto& progress : Progresses(address)) stages.push_back(progress["stage"]);
        return stages;
    }
    static std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> Rooms(int count) {
        std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> rooms;
        // The first argument grows with the index, so Rooms(3) builds Room(4, 4), Room(5, 4) and
        // Room(6, 4). Each call makes an asset of its own, which lets a test tell by pointer which
        // room is being played.
        for (int i = 0; i < count; ++i) rooms.push_back(Room(4 + i, 4));
        return rooms;
    }
};

// The stage is the number of rooms completed, not the room being played. Two completions upload 1
// and 2, the revival in room three repeats 2, and only that room's completion uploads 3.
TEST_F(ChapterSavesTest, ARevivalInRoomThreeUploadsStageTwoAndItsCompletionStageThree) {
    Start(MakeChapter(Rooms(3)));
    ClearFirstRoom();
    NextRoomToComplete();
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    ASSERT_TRUE(RunUntilEntered(GameplayState::LevelConstruction));
    // Raised while room three is still being built, so its upload must carry the stage of the last
    // completed room. A paid revive is written as 2.
    Quor::GameplayEvents::PlayerRevived(Quor::Analytics::ReviveType::Paid);
    EXPECT_THAT(Stages("game/chapters/update"), ElementsAre(1, 2, 2));
    EXPECT_EQ(Progresses("game/chapters/update").back()["revives"], nlohmann::json::array({2}));
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete));
    EXPECT_THAT(Stages("game/chapters/update"), ElementsAre(1, 2, 2, 3));
    // The completion's upload carries the same single revive: a later save neither drops it nor
    // adds it again.
    EXPECT_EQ(Progresses("game/chapters/update").back()["revives"], nlohmann::json::array({2}));
}

// Currency 1 arrives as 5 and 7 in the first claim and 3 in the second, which makes one entry of
// 15. Entries keep the order of their first appearance (gold, weapon, gems), and the null record
// adds none, so three remain.
TEST_F(ChapterSavesTest, RoomLootMergesCurrenciesByIdAndAppendsGearAsItIs) {
    Start(MakeChapter(Rooms(1)));
    auto gold = std::make_shared<DataObjects::CurrencyResourceModel>(1, 5);
    auto gems = std::make_shared<DataObjects::CurrencyResourceModel>(3, 2);
    auto weapon = std::make_shared<DataObjects::WeaponResourceModel>(4);
    weapon->uid = 900;
    mode->ClaimStageLoot({gold, std::make_shared<DataObjects::CurrencyResourceModel>(1, 7), weapon});
    mode->ClaimStageLoot({std::make_shared<DataObjects::CurrencyResourceModel>(1, 3), gems, nullptr});
    const auto loot = mode->GetCurrentLoot();
    ASSERT_EQ(loot.size(), 3u);
    auto* merged = dynamic_cast<DataObjects::CurrencyResourceModel*>(loot[0].get());
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->rid, 1);
    EXPECT_EQ(merged->amount, 15);
    // Comparing the shared pointers checks for the same object, not for an equal copy.
    EXPECT_EQ(loot[1], weapon) << "gear joins the loot itself";
    EXPECT_EQ(dynamic_cast<DataObjects::CurrencyResourceModel*>(loot[2].get())->amount, 2);
    EXPECT_EQ(gold->amount, 5) << "the found model is not grown by later drops";
}

TEST_F(ChapterSavesTest, TheEndReplyFlagsEachGearItemAsNewAndKeepsTheFlagsOnDisk) {
    QuorTest::Services services(QuorTest::ParseSmallCatalogue());
    std::unique_ptr<Quor::Inventory> inventory = services.MakeInventory();
    // The host gets a plain pointer while the test owns the inventory. It is set before Start and
    // cleared at the end, because the inventory is destroyed with this body, before the fixture's
    // TearDown runs.
    host.inventory = inventory.get();
    Start(MakeChapter(Rooms(1)));
    mode->EndChapter(Quor::ChapterMode::ChapterState::Won);
    // The second call asks for the other outcome on purpose: a single end request whose state is 1
    // shows that the first result stands.
    mode->EndChapter(Quor::ChapterMode::ChapterState::Lost);  // a run ends once
    ASSERT_EQ(Progresses("game/chapters/end").size(), 1u);
    EXPECT_EQ(Progresses("game/chapters/end")[0]["state"], 1);
    Quor::GameApi::Methods::ChapterModeApi::EndChapterResponse reply(Quor::GameApi::ResponseCode::Success, "");
    auto weapon = std::make_shared<DataObjects::WeaponResourceModel>(4);
    weapon->uid = 901;
    auto helmet = std::make_shared<DataObjects::EquipmentResourceModel>(100);
    helmet->uid = 902;
    // The currency sits between the two gear items, so the expected flags 901 and 902 show that it
    // is passed over without ending the walk through the loot.
    reply.loot = {weapon, std::make_shared<DataObjects::CurrencyResourceModel>(1, 30), helmet};
    // No server answers here, so the handmade reply is dispatched to the last queued request, the
    // end of the run, and takes the path a real reply would.
    Quor::GameApi::DispatchReply(*host.requests.queued.back(), &reply, host.requests.defaultCallback,
                                 host.requests.defaultErrorHandler);
    EXPECT_THAT(host.settings->Data().newEquipmentFlagged, ElementsAre(901, 902));
    // A second configuration object, separate from the host's, has to find the same flags, so they
    // were written out and not just held in memory.
    Quor::LocalConfig reread;
    EXPECT_THAT(reread.Data().newEquipmentFlagged, ElementsAre(901, 902));
    std::vector<std::int64_t> owned;
    // Only weapons are listed, so the helmet 902 is not expected here although it was in the same
    // reply.
    for (const auto& weapon : inventory->GetAllWeapons()) owned.push_back(weapon->Id());
    EXPECT_THAT(owned, ElementsAre(901)) << "the loot joins the inventory";
    host.inventory = nullptr;
}

// The death itself ends the run with state 2, lost. The way out through the menu tears the mode
// down afterwards and must not report a second end.
TEST_F(ChapterSavesTest, TheHerosFinalDeathEndsTheRunAsLostAndTheTeardownSendsNoOther) {
    Start(MakeChapter(Rooms(2)));
    ClearFirstRoom();
    Quor::GameplayEvents::PlayerDeath(Quor::Combat::DamageSource{});
    controller->StartGameplayTransition(Quor::GameplayTransition::ExitToMenu);
    ASSERT_TRUE(RunUntil(GameplayState::Teardown));
    // Gives a late end request two more frames to show up before the requests are counted.
    Frames(2);
    ASSERT_EQ(Progresses("game/chapters/end").size(), 1u);
    EXPECT_EQ(Progresses("game/chapters/end")[0]["state"], 2);
}

TEST_F(ChapterSavesTest, TheHealthSaveWritesHealthAndStatisticsButLeavesTheStageAndAbilities) {
    Start(MakeChapter(Rooms(2)));
    ClearFirstRoom();
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    // Gained after the first room's full save and never followed by another, so the ability list
    // in the health save must still be empty.
    hero->GainAbility(Quor::Combat::CombatAbilityType::Haste);
    statistics->damageDealt = 77;
    // Chosen just below 13: truncation writes 12, while rounding would write 13.
    statistics->runTime = 12.9f;
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    ASSERT_TRUE(RunUntilEntered(GameplayState::LevelConstruction));
    // Room two is only being built at this point, so the stage stays at 1, while health, damage
    // and play time are taken fresh.
    mode->UpdateSavedHealthData();
    const auto progress = Progresses("game/chapters/update").back();
    EXPECT_EQ(progress["stage"], 1) << "as the last full save left it";
    EXPECT_EQ(progress["abilities"], nlohmann::json::array());
    EXPECT_EQ(progress["health"], hero->GetHealth()->CurrentHealth());
    // Rules out a match of two zeros in the comparison above.
    EXPECT_GT(progress["health"].get<int>(), 0);
    EXPECT_EQ(progress["damage_dealt"], 77);
    EXPECT_EQ(progress["play_time"], 12) << "whole seconds, truncated";
}

// The first gain of each kind the fighter still holds carries the ability's
// reward count as its bonus; further gains of the kind, and kinds the fighter
// has lost, carry 0.
TEST_F(ChapterSavesTest, TheFullSaveListsEveryGainedAbilityWithTheRewardCountOfAnAbilityStillHeld) {
    Start(MakeChapter(Rooms(1)));
    ASSERT_TRUE(RunUntil(GameplayState::PreCombat));
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    // GainAbility returns the index of the new record, which SetGainedAbilityRewardCount takes to
    // address it. A gain of None makes no record and returns -1.
    const int first = hero->GainAbility(Quor::Combat::CombatAbilityType::DamageBoost);
    const int second = hero->GainAbility(Quor::Combat::CombatAbilityType::DamageBoost);
    hero->GainAbility(Quor::Combat::CombatAbilityType::Haste);
    EXPECT_EQ(hero->GainAbility(Quor::Combat::CombatAbilityType::None), -1);
    hero->SetGainedAbilityRewardCount(first, 4);
    hero->SetGainedAbilityRewardCount(second, 0);  // a later record never lowers the ability's count
    hero->SetGainedAbilityRewardCount(17, 9);  // no such record: ignored
    hero->GainStatModifier({3, 1, 2.5f});
    Quor::Combat::Combatant* fighter = hero->GetCombatant();
    EXPECT_EQ(fighter->FindCombatAbility(Quor::Combat::CombatAbilityType::DamageBoost)->RewardCount(), 4);

    // Three gains make three entries, in the order gained. DamageBoost (8) is held with a count of
    // 4, so its first entry carries 4 and its second 0; Haste (12) is held too, but its count is
    // 0.
    mode->SaveChapterProgress();
    auto progress = Progresses("game/chapters/update").back();
    EXPECT_EQ(progress["abilities"],
              nlohmann::json::parse(R"([{"id":8,"bonus":4},{"id":8,"bonus":0},{"id":12,"bonus":0}])"));
    EXPECT_EQ(progress["stat_mods"].size(), 1u);

    // The count goes from 4 to 6 on the ability itself, and then one of its two gains is removed.
    // The kind is still held, so the first entry reads 6, and both entries stay because the list
    // records gains, not what is held now.
    fighter->FindCombatAbility(Quor::Combat::CombatAbilityType::DamageBoost)->SetRewardCount(6);
    fighter->RemoveCombatAbility(Quor::Combat::CombatAbilityType::DamageBoost);
    mode->SaveChapterProgress();
    progress = Progresses("game/chapters/update").back();
    EXPECT_EQ(progress["abilities"],
              nlohmann::json::parse(R"([{"id":8,"bonus":6},{"id":8,"bonus":0},{"id":12,"bonus":0}])"));

    // This removes the last DamageBoost. With no ability left to read a count from, its first
    // entry falls to 0, yet the gain is still listed.
    fighter->RemoveCombatAbility(Quor::Combat::CombatAbilityType::DamageBoost);
    mode->SaveChapterProgress();
    progress = Progresses("game/chapters/update").back();
    EXPECT_EQ(progress["abilities"],
              nlohmann::json::parse(R"([{"id":8,"bonus":0},{"id":8,"bonus":0},{"id":12,"bonus":0}])"));
}

TEST_F(ChapterSavesTest, AResumedRunSkipsItsCompletedRoomsAndGivesTheHeroItsSavedRun) {
    // Kept in a variable so that the room being played can be compared by pointer with rooms[2].
    auto rooms = Rooms(4);
    Quor::ChapterMode::ChapterRun saved;
    saved.ChapterId = 1;
    saved.Progress.StageCompleted = 2;
    saved.Progress.BrakkLevel = 3;
    saved.Progress.BrakkExperience = 5;
    saved.Progress.PlayTime = 40;
    // Ids 8 and 12 are real abilities. Ids 0 and 999 are not: each is skipped with a warning and
    // the rest of the list still loads, so the hero ends up with two gained abilities.
    saved.Progress.Abilities = {{8, 4}, {0, 1}, {999, 0}, {12, 0}};
    saved.Progress.StatModifiers = {{3, 1, 2.5f}, {4, 2, 10.0f}};
    saved.Progress.DamageDealt = 300;
    saved.Progress.DamageTaken = 45;
    saved.Progress.Kills = 12;
    saved.Progress.Revives = {1};
    Resume(MakeChapter(rooms), saved);
    // The statistics are checked before any frame is awaited here: Resume itself restores them, so
    // the fight that follows cannot have changed the numbers.
    EXPECT_EQ(statistics->damageDealt, 300);
    EXPECT_EQ(statistics->damageTaken, 45);
    EXPECT_EQ(statistics->enemyKills, 12);
    EXPECT_EQ(statistics->revives, std::vector<Quor::Analytics::ReviveType>{Quor::Analytics::ReviveType::ExtraLife});
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    // Two completed rooms mean index 2, counted from 0, and stage 3, counted from 1. Both name the
    // third room.
    EXPECT_EQ(mode->LevelIndex(), 2);
    EXPECT_EQ(mode->CurrentStage(), 3);
    EXPECT_EQ(mode->CurrentLevelAsset(), rooms[2].get());
    EXPECT_EQ(controller->PlayerLevel(), 3);
    EXPECT_EQ(controller->CurrentExperience(), 5);
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->GainedAbilities().size(), 2u);
    EXPECT_EQ(hero->GainedAbilities()[0].type, Quor::Combat::CombatAbilityType::DamageBoost);
    EXPECT_EQ(hero->GainedAbilities()[0].rewardCount, 4);
    EXPECT_EQ(hero->GainedAbilities()[1].type, Quor::Combat::CombatAbilityType::Haste);
    EXPECT_EQ(hero->GetCombatant()->GetAbilityCount(Quor::Combat::CombatAbilityType::DamageBoost, false), 1);
    EXPECT_EQ(hero->GetCombatant()->FindCombatAbility(Quor::Combat::CombatAbilityType::DamageBoost)->RewardCount(), 4)
        << "the ability gets its bonus back";
    EXPECT_EQ(hero->GainedModifiers().size(), 2u);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Invalid ability id '0' in save state"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Invalid ability id '999' in save state"));
    EXPECT_TRUE(hero->IsIntro() == false) << "no intro in a resumed run's first room";
    // A lower bound, because the clock may have moved on from the saved 40 seconds by the time
    // PreCombat is entered.
    EXPECT_GE(statistics->runTime, 40.0f) << "the run clock goes on from the save";
    EXPECT_TRUE(host.requests.Count() == 0) << "a resume sends nothing at its start";
}

// The run's first weapon uid becomes the primary, its second the secondary;
// owned weapons the run did not take stay where they are.
TEST_F(ChapterSavesTest, AResumedRunHandsTheHeroTheWeaponsItTook) {
    QuorTest::Services services(QuorTest::ParseSmallCatalogue());
    std::unique_ptr<Quor::Inventory> inventory = services.MakeInventory();
    inventory->AddResource(QuorTest::Gear<DataObjects::WeaponResourceModel>(4, 900, 1, 1));
    inventory->AddResource(QuorTest::Gear<DataObjects::WeaponResourceModel>(5, 901, 1, 1));
    inventory->AddResource(QuorTest::Gear<DataObjects::WeaponResourceModel>(6, 902, 1, 1));
    host.inventory = inventory.get();
    Quor::ChapterMode::ChapterRun saved;
    // Listed against the order in which the inventory received them, with 900 left out, so a hero
    // armed by inventory order would fail the checks below.
    saved.Weapons = {902, 901};
    saved.Progress.StageCompleted = 1;
    saved.Progress.PlayTime = 5;
    Resume(MakeChapter(Rooms(3)), saved);
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->PrimaryWeapon(), nullptr);
    EXPECT_EQ(hero->PrimaryWeapon()->Id(), 902);
    ASSERT_NE(hero->SecondaryWeapon(), nullptr);
    EXPECT_EQ(hero->SecondaryWeapon()->Id(), 901);
    // The run is aborted and given two frames to wind down while the inventory its weapons came
    // from still exists; only then is the host's pointer cleared.
    controller->AbortGameMode();
    Frames(2);
    host.inventory = nullptr;
}

// The kinds of revive a saved run had used, as the save writes them (1 for an extra life, 2 for a
// paid one), and whether the hero may still be revived after the resume.
struct ReviveCase {
    std::vector<int> revives;
    bool revivable;
};

class ChapterResumeReviveTest : public ChapterSavesTest, public ::testing::WithParamInterface<ReviveCase> {};

// Only a 2 in the list takes the revive away: {1} leaves the hero revivable, while {2} and {1, 2}
// do not. An extra life used earlier does not count against it.
TEST_P(ChapterResumeReviveTest, APaidReviveInTheSavedRunLeavesTheHeroWithoutARevive) {
    Quor::ChapterMode::ChapterRun saved;
    saved.Progress.StageCompleted = 1;
    saved.Progress.PlayTime = 10;
    saved.Progress.Revives = GetParam().revives;
    Resume(MakeChapter(Rooms(3)), saved);
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    ASSERT_NE(mode->Player(), nullptr);
    EXPECT_EQ(mode->Player()->IsRevivable(), GetParam().revivable);
}

// Each case runs through both tests of this suite, the one above and the one that resumes at zero
// health.
INSTANTIATE_TEST_SUITE_P(Revives, ChapterResumeReviveTest,
                         ::testing::Values(ReviveCase{{}, true}, ReviveCase{{1}, true}, ReviveCase{{1, 2}, false},
                                           ReviveCase{{2}, false}));

}  // namespace
}  // namespace ModesTesting

namespace ModesTesting {
namespace {

// A run cut off while the revive offer was open saved the hero's health as 0:
// resumed, the hero dies again (the offer is made anew while it still has its
// revive, the run is lost once it has none), never standing alive at 0 health
// where no hit could reach it.
TEST_P(ChapterResumeReviveTest, ARunSavedAtZeroHealthResumesAsADeath) {
    // The same four revive cases as above, now with the saved health at 0, so the revives alone
    // decide whether the death is final.
    Quor::ChapterMode::ChapterRun saved;
    saved.Progress.StageCompleted = 1;
    saved.Progress.PlayTime = 10;
    saved.Progress.Health = 0;
    saved.Progress.Revives = GetParam().revives;
    int deaths = 0;
    auto death = Quor::GameplayEvents::OnPlayerDeath.Subscribe([&](Quor::Combat::DamageSource) { ++deaths; });
    Resume(MakeChapter(Rooms(3)), saved);
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    // Leaves time after PreCombat is entered for the death to play out, and for a final death to
    // be reported, before the hero is examined.
    Frames(180);
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    // Holds in all four cases: a hero waiting for the revive offer counts as dead as well. What
    // tells the cases apart is the number of OnPlayerDeath events, 0 for {} and {1}, 1 for {2} and
    // {1, 2}.
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(hero->GetHealth()->CurrentHealth(), 0);
    // Revivable, the hero waits on the offer; without its revive the death is final.
    EXPECT_EQ(deaths, GetParam().revivable ? 0 : 1);
}

}  // namespace
}  // namespace ModesTesting
