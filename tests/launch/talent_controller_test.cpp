// The talents the run reads: the owned levels of the player record, through
// the authored id-to-kind table, capped by the table's limit.

#include "server/talents/talent_controller.h"

#include "engine/log/capture_sink.h"
#include "server/data/game_data.h"
#include "server/data/user_data.h"

#include <gtest/gtest.h>

namespace Quor::Talents {
namespace {

using Engine::Log::Level;

TalentConfig Config() {
    TalentConfig config;
    config.talentData = {{1, TalentType::MaxHpBoost, 5}, {9, TalentType::StartingAbility, 2},
                         {2, TalentType::AttackBoost, 5}, {12, TalentType::None, 5}};
    return config;
}

GameApi::DataObjects::UserData Record(std::vector<GameApi::DataObjects::Talents::TalentModel> talents) {
    GameApi::DataObjects::UserData record;
    record.TalentProgression.Talents = std::move(talents);
    return record;
}

TEST(TalentControllerTest, OwnedTalentsGiveTheirLevelsAndOthersZero) {
    Engine::Log::CaptureSink sink;
    GameApi::DataObjects::GameData catalogue;
    catalogue.TalentConfig.costAmounts.resize(5);
    const TalentData data(Config());
    TalentController talents(catalogue);
    EXPECT_EQ(talents.GetTalentLevel(TalentType::StartingAbility), 0);

    // 9 is owned at 3 but authored with a limit of 2; 44 is no known id; 12 is no kind.
    talents.Init(Record({{1, 2}, {2, 1}, {9, 3}, {44, 1}, {12, 1}}), data);
    const struct {
        TalentType type;
        int level;
    } cases[] = {
        {TalentType::MaxHpBoost, 2},     {TalentType::AttackBoost, 1}, {TalentType::StartingAbility, 2},
        {TalentType::DamageResistance, 0}, {TalentType::None, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(talents.GetTalentLevel(c.type), c.level) << static_cast<int>(c.type);
    // Every purchase counts, whatever the client applies of it.
    EXPECT_EQ(talents.TalentCount(), 8);
    EXPECT_EQ(talents.PurchaseLimit(), 5);
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled talent type: 44"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled talent type: None"));

    // A record naming a talent twice keeps the later level.
    TalentController again(catalogue);
    again.Init(Record({{1, 4}, {1, 1}}), data);
    EXPECT_EQ(again.GetTalentLevel(TalentType::MaxHpBoost), 1);
}

TEST(TalentControllerTest, ADuplicateDefinitionIsLoggedAndTheFirstKept) {
    Engine::Log::CaptureSink sink;
    TalentConfig config;
    config.talentData = {{1, TalentType::MaxHpBoost, 5}, {1, TalentType::AttackBoost, 5},
                         {3, TalentType::MaxHpBoost, 1}};
    const TalentData data(config);
    EXPECT_EQ(data.GetTalentType(1), TalentType::MaxHpBoost);
    EXPECT_EQ(data.GetLimit(TalentType::MaxHpBoost), 5);
    EXPECT_EQ(data.GetTalentType(3), TalentType::None);
    EXPECT_TRUE(sink.Contains(Level::Error, "Duplicate talent entry (id 1, type AttackBoost)"));
    EXPECT_EQ(data.GetLimit(TalentType::SuitBoost), 0);
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled talent type: SuitBoost"));
}

}  // namespace
}  // namespace Quor::Talents
