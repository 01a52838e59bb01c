// What a real launch leaves switched on for the menus: the player's inventory
// as the current gear inventory, and the hero attribute table recomputed at
// the end of the frames in which it changed.

#include "launch_fixture.h"

#include "devserver/storage/inbox_store.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/resource_models.h"
#include "server/equipment/i_gear_inventory.h"
#include "server/inventory/inventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace LaunchTesting {
namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Equipment::CurrentGearInventory;
using Quor::GameApi::Methods::InboxApi;
using Quor::GameApi::Methods::InventoryApi;

// The local server's catalogue: torso plate 100 gives 20 flat of attribute 17
// at level 1 and 10 percent more at tier 3, goes in inventory slot 6, and
// tier 3 has the stat bonus 1.5 (which scales the level's flat part only).
constexpr int kTorsoPlate = 100;
constexpr int kTorsoSlotId = 6;
constexpr auto kPlateStat = static_cast<CombatantAttributes>(17);
constexpr float kPlateFlat = 20.0f;
constexpr int kTier = 3;
constexpr float kTierBonus = 1.5f;
constexpr float kTierPercent = 10.0f;

class LaunchGearStateTest : public LaunchFixture {
protected:
    // Mails the player a tier-3 torso plate, claims it and equips it, all on
    // the server: the next launch reads it from the player record.
    void EquipTierThreePlateOnTheServer() {
        const nlohmann::json resources =
            nlohmann::json::array({{{"rid", kTorsoPlate}, {"uid", 0}, {"tier", kTier}, {"level", 1}}});
        Quor::DevServer::NewMessage message;
        message.title = "plate";
        message.published = std::time(nullptr) - 60;
        message.expires = std::time(nullptr) + 3600;
        message.resources = &resources;
        const std::int64_t messageId = server->PostMessage(Controller()->UserId(), message);

        std::int64_t plateUid = 0;
        bool claimed = false;
        InboxApi::ClaimMessage(messageId)
            .SetCallback([&](const InboxApi::ClaimMessageResponse& reply) {
                for (const auto& resource : reply.resources)
                    if (auto gear = std::dynamic_pointer_cast<Quor::GameApi::DataObjects::GearResourceModel>(resource))
                        plateUid = gear->uid;
                claimed = true;
            })
            .Send(*Controller()->RequestHandler());
        ASSERT_TRUE(RunUntil([&] { return claimed; }));
        ASSERT_NE(plateUid, 0);
        bool equipped = false;
        InventoryApi::Equip(kTorsoSlotId, plateUid)
            .SetCallback([&](const InventoryApi::EquipResponse&) { equipped = true; })
            .Send(*Controller()->RequestHandler());
        ASSERT_TRUE(RunUntil([&] { return equipped; }));
    }
};

TEST_F(LaunchGearStateTest, AfterALaunchTheTotalsCountTheEquippedItemAtItsCatalogueTierBonus) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    ASSERT_NE(Controller()->GetInventory(), nullptr);
    EXPECT_EQ(CurrentGearInventory(), Controller()->GetInventory());
    ASSERT_NO_FATAL_FAILURE(EquipTierThreePlateOnTheServer());

    RestartProcess();
    EXPECT_EQ(CurrentGearInventory(), nullptr) << "the old inventory went with its process";
    ASSERT_TRUE(RunUntil([&] { return Controller() != nullptr; }));
    int recomputed = 0;
    Quor::BrakkAttributes& attributes = Controller()->GetBrakkAttributes();
    Engine::Subscription subscription = attributes.BrakkAttributesChanged.Subscribe([&] { ++recomputed; });
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));

    Quor::Inventory* inventory = Controller()->GetInventory();
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(CurrentGearInventory(), inventory);
    ASSERT_NE(inventory->GetEquippedGear(Quor::Equipment::GearSlotType::Torso), nullptr);
    EXPECT_FLOAT_EQ(CurrentGearInventory()->GetTierStatBonus(kTier), kTierBonus);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttributeModifier(kPlateStat, CombatantAttributeModType::Flat),
                    kPlateFlat * kTierBonus);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttributeModifier(kPlateStat, CombatantAttributeModType::Percent),
                    kTierPercent);
    const float total = kPlateFlat * kTierBonus * (1.0f + kTierPercent / 100.0f);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttribute(kPlateStat), total);
    EXPECT_FALSE(attributes.AttributesDirty());
    EXPECT_GE(recomputed, 1);

    // Two changes in one frame: one recomputation after it, none after a quiet frame.
    recomputed = 0;
    attributes.IncreaseCombatAttribute(kPlateStat, CombatantAttributeModType::Flat, 5.0f);
    attributes.IncreaseCombatAttribute(kPlateStat, CombatantAttributeModType::Percent, 50.0f);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttribute(kPlateStat), total) << "not before the frame ends";
    RunFrames(1);
    EXPECT_EQ(recomputed, 1);
    EXPECT_FLOAT_EQ(attributes.GetCombatAttribute(kPlateStat),
                    (kPlateFlat * kTierBonus + 5.0f) * (1.0f + (kTierPercent + 50.0f) / 100.0f));
    RunFrames(2);
    EXPECT_EQ(recomputed, 1);
}

}  // namespace
}  // namespace LaunchTesting
