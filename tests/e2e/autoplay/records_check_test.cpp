// The bot's grant check: what the server granted at a run's end against the
// claimed loot and the run's most, item by item.

#include "records_check.h"

#include "server/data/resource_models.h"
#include "server/data/user_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace DataObjects = Quor::GameApi::DataObjects;
using QuorApp::Autoplay::CompareGrantedLoot;
using QuorApp::Autoplay::LootList;

// Returned as the base model, so one loot list can mix currencies with gear.
std::shared_ptr<DataObjects::ResourceModel> Coins(int rid, std::int64_t amount) {
    return std::make_shared<DataObjects::CurrencyResourceModel>(rid, amount);
}
// The constructor takes only the rid, so the uid that tells one gear item from another is set
// afterwards.
std::shared_ptr<DataObjects::ResourceModel> Gear(int rid, std::int64_t uid) {
    auto gear = std::make_shared<DataObjects::EquipmentResourceModel>(rid);
    gear->uid = uid;
    return gear;
}

TEST(CompareGrantedLootTest, AGrantAgreesOnlyWhenItIsTheClaimCappedByTheMost) {
    // Shared by all cases: at most 300 of currency 1, 5 of currency 2, and the single gear item
    // with rid 30 and uid 77.
    const LootList most = {Coins(1, 300), Coins(2, 5), Gear(30, 77)};
    struct Case {
        const char* name;
        LootList claimed;
        LootList granted;
        // Only the number of reported lines is checked, so a wrong rid for a uid must give one
        // line, not one for the missing item and another for the extra.
        std::size_t differences;
    };
    // Claims of one currency add up before the cap applies: 100 + 50 is due as 150, while 400
    // against a most of 300 is due as 300. Gear is due only if both rid and uid match the most, so
    // uid 99 or rid 31 is due nothing and an empty grant agrees.
    const Case cases[] = {
        {"exact", {Coins(1, 100), Coins(1, 50), Gear(30, 77)}, {Coins(1, 150), Gear(30, 77)}, 0},
        {"capped currency", {Coins(1, 400), Coins(2, 5)}, {Coins(1, 300), Coins(2, 5)}, 0},
        {"forged gear is not due", {Gear(30, 99)}, {}, 0},
        {"gear of another rid is not due", {Gear(31, 77)}, {}, 0},
        {"too little", {Coins(1, 100)}, {Coins(1, 99)}, 1},
        {"more than the cap", {Coins(1, 400)}, {Coins(1, 400)}, 1},
        {"a currency not claimed", {Coins(1, 100)}, {Coins(1, 100), Coins(2, 1)}, 1},
        {"claimed gear missing", {Gear(30, 77)}, {}, 1},
        {"gear not claimed", {}, {Gear(30, 77)}, 1},
        {"gear granted twice", {Gear(30, 77)}, {Gear(30, 77), Gear(30, 77)}, 1},
        {"the wrong rid for a uid", {Gear(30, 77)}, {Gear(31, 77)}, 1},
    };
    for (const Case& c : cases) {
        const auto differences = CompareGrantedLoot(c.claimed, most, c.granted);
        // Joined only for the failure message, since a bare count would not show which lines were
        // reported.
        std::string joined;
        for (const std::string& line : differences) joined += line + "; ";
        EXPECT_EQ(differences.size(), c.differences) << c.name << ": " << joined;
    }
}

// Unlike Gear above, this keeps the concrete model type, as the inventory has a separate list for
// each kind.
template <class Model>
std::shared_ptr<Model> Owned(int rid, std::int64_t uid) {
    auto gear = std::make_shared<Model>(rid);
    gear->uid = uid;
    return gear;
}

TEST(EmptyLoadoutSlotsTest, NamesEachWeaponSlotThatHoldsNoGearOfItsKind) {
    using Slot = DataObjects::Inventories::InventorySlotModel;
    struct Case {
        const char* name;
        // Each entry pairs a slot number with the uid worn there: 1 primary, 2 secondary, 7
        // launcher, 8 ultimate.
        std::vector<Slot> slots;
        std::vector<std::string> empty;
    };
    // Being owned is not enough: uid 12 in slot 7 belongs to a weapon, so the launcher still
    // counts as empty. Uid 0 matches no owned item.
    const Case cases[] = {
        {"all four worn", {{1, 11}, {2, 12}, {7, 13}, {8, 14}}, {}},
        {"nothing worn", {}, {"primary weapon", "secondary weapon", "launcher", "ultimate"}},
        {"a uid nobody owns", {{1, 11}, {2, 99}, {7, 13}, {8, 14}}, {"secondary weapon"}},
        {"a weapon in the launcher slot", {{1, 11}, {2, 12}, {7, 12}, {8, 14}}, {"launcher"}},
        {"an empty slot entry", {{1, 11}, {2, 12}, {7, 13}, {8, 0}}, {"ultimate"}},
    };
    for (const Case& c : cases) {
        // A new record for each case, with the same four owned items; only the slots vary.
        DataObjects::UserData record;
        record.Inventory.weapons = {Owned<DataObjects::WeaponResourceModel>(4, 11),
                                    Owned<DataObjects::WeaponResourceModel>(5, 12)};
        record.Inventory.launchers = {Owned<DataObjects::LauncherResourceModel>(40, 13)};
        record.Inventory.ultimates = {Owned<DataObjects::UltimateResourceModel>(50, 14)};
        record.Inventory.slots = c.slots;
        // The vectors are compared whole, so the order of the names matters too.
        EXPECT_EQ(QuorApp::Autoplay::EmptyLoadoutSlots(record), c.empty) << c.name;
    }
}

}  // namespace
