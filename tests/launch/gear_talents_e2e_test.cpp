// The gear operations and talent purchases of a whole launch against the
// local game server: after every step the server's player record equals
// what the client keeps locally, and a refused step changes nothing, even
// across the relaunch its popup offers.

#include "core_fixture.h"

#include "devserver/storage/inbox_store.h"
#include "launch/build_config.h"
#include "launch/build_variant.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/user_data.h"
#include "server/equipment/i_equippable.h"
#include "server/equipment/i_upgradeable.h"
#include "server/inventory/inventory.h"
#include "server/talents/talent_controller.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace Quor {
namespace {

using namespace GameApi::Methods;
using Equipment::GearSlotType;
using GameState = GameController::GameState;

// Resource ids as they appear in the "rid" fields of the gift message below, where 1 is gold and
// 101 a helmet.
constexpr int kGold = 1;
constexpr int kArmorTokens = 11;
constexpr int kTorso = 100;
constexpr int kHelmet = 101;

// What both sides keep: currencies, gear (uid, rid, tier, level), filled slots and talent levels.
struct Holdings {
    std::map<int, std::int64_t> currencies;
    // The uid is part of each entry, so three helmets of equal rid, tier and level stay three
    // entries and losing one of them shows up as a difference.
    std::set<std::tuple<std::int64_t, int, int, int>> gear;
    // Slot id to the uid of the item in it. Both readers skip uids of 0 or less, so an empty slot
    // is absent instead of being stored as 0.
    std::map<int, std::int64_t> slots;
    std::map<int, int> talents;
    // Compares all four containers, so one differing amount, level or slot makes two records
    // unequal.
    bool operator==(const Holdings&) const = default;
};

// Lets a failed EXPECT_EQ print both records in readable form. A tier 2, level 10 helmet with uid
// 7 appears as "g7:101/2/10".
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    for (const auto& [rid, amount] : h.currencies) out << "c" << rid << "=" << amount << " ";
    for (const auto& [uid, rid, tier, level] : h.gear) out << "g" << uid << ":" << rid << "/" << tier << "/" << level << " ";
    for (const auto& [slot, uid] : h.slots) out << "s" << slot << "=" << uid << " ";
    for (const auto& [id, level] : h.talents) out << "t" << id << "=" << level << " ";
    return out;
}

class GearTalentsE2eTest : public CoreTesting::CoreFixture {
protected:
    // Builds the UI root and the controller by hand instead of loading the start scenes, then
    // relaunches. The variant and the authored fields must be in place before the object is
    // activated. The launch the tests rely on is the one started by Relaunch, and the controller
    // is returned once that has reached the menu.
    GameController& Launch() {
        Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"));
        auto variant = std::make_shared<BuildVariant>();
        variant->serverInfo = std::make_shared<GameServerInfo>(StartLocalServer(), "key");
        ApplyStartupOptions({.acceptTerms = true});
        // Made inactive so that its creation sees the fields the loading scene authors.
        Engine::GameObject& object = Engine::GameObject::Create("GameController");
        object.SetActive(false);
        object.AddComponent<BuildConfig>().SetBuildVariant(variant);
        GameController& controller = object.AddComponent<GameController>();
        ApplyLoadingSceneFields(controller);
        object.SetActive(true);
        controller.ChangeGameState(GameState::Launching);
        controller.ChangeGameState(GameState::InMenu);
        Frames(30);
        controller.Relaunch();
        FinishLaunch(controller);
        return controller;
    }
    // Waits for the menu, then runs two more frames. A timeout is recorded as a failure but does
    // not stop the caller, which goes on with a launch that is not finished.
    void FinishLaunch(GameController& controller) {
        EXPECT_TRUE(PumpUntil([&] { return controller.CurrentGameState() == GameState::InMenu; }, 6000));
        Frames(2);
    }

    // Sends one request and runs frames until it is answered. The result is empty when the request
    // failed or no answer came in time, so callers test it before reading it.
    template <class T>
    std::optional<T> Send(GameController& controller, GameApi::PendingRequest<T> request) {
        // The callbacks share ownership of these results, so a reply that arrives after the wait
        // has given up still writes to live memory.
        auto reply = std::make_shared<std::optional<T>>();
        auto failed = std::make_shared<bool>(false);
        request.SetCallback([reply](const T& r) { *reply = r; })
            .SetErrorHandler([failed](const GameApi::Request&, const GameApi::Response&) {
                *failed = true;
                // Reporting the error as handled keeps it from the default handler, so a failed
                // helper request does not raise the network error popup that the test looks for
                // later.
                return GameApi::ErrorHandlerResult::Handled;
            })
            .Send(*controller.RequestHandler());
        EXPECT_TRUE(PumpUntil([&] { return reply->has_value() || *failed; }));
        Frames(1);  // the frame-end events of what came before
        return *reply;
    }

    // The server's record, read after every request queued before it has been answered.
    Holdings ServerHoldings(GameController& controller) {
        Holdings held;
        auto reply = Send(controller, AuthApi::GetUserData());
        EXPECT_TRUE(reply);
        // A failed read gives an empty record after the failure has been noted, so a comparison
        // that follows may fail as well for the same reason.
        if (!reply) return held;
        auto& user = reply->userData;
        for (const auto& c : user.Currencies()) held.currencies[c->rid] = c->amount;
        // Weapons, equipment, launchers and ultimates are separate lists in the record but go into
        // one set, because the client's inventory returns its gear as a single list.
        const auto addGear = [&](const auto& list) {
            for (const auto& g : list) held.gear.emplace(g->uid, g->rid, g->tier, g->level);
        };
        addGear(user.Weapons());
        addGear(user.Equipment());
        addGear(user.Launchers());
        addGear(user.Ultimates());
        for (const auto& slot : user.Inventory.slots)
            if (slot.itemUid > 0) held.slots[slot.id] = slot.itemUid;
        for (const auto& t : user.TalentProgression.Talents) held.talents[t.Id] = t.Level;
        return held;
    }
    // The client's copy, over the rids the server lists.
    static Holdings ClientHoldings(GameController& controller, const Holdings& server) {
        Holdings held;
        const Inventory& inventory = *controller.GetInventory();
        for (const auto& [rid, amount] : server.currencies) held.currencies[rid] = inventory.GetResourceCount(rid);
        for (const auto& gear : inventory.GetAllGear()) {
            // Gear that cannot be upgraded is recorded with tier 0 and level 0.
            const auto upgradeable = std::dynamic_pointer_cast<Equipment::IUpgradeable>(gear);
            held.gear.emplace(gear->Id(), gear->Rid(), upgradeable ? upgradeable->Tier() : 0,
                              upgradeable ? upgradeable->Level() : 0);
        }
        for (const auto* slot : inventory.GetSlots())
            if (slot->ItemUid() > 0) held.slots[static_cast<int>(slot->Id())] = slot->ItemUid();
        const auto* talents = controller.GetTalents();
        // Talents at level 0 are left out, so one that was never bought equals one the server's
        // record does not mention.
        for (int id = 1; id <= 10; ++id)
            if (const int level = talents->GetTalentLevel(controller.TalentData()->GetTalentType(id))) held.talents[id] = level;
        return held;
    }
    // The server is read first because its answer comes after the operations already queued, and
    // because its currency ids decide which amounts are read from the client.
    void ExpectInStep(GameController& controller, const char* step) {
        const Holdings server = ServerHoldings(controller);
        EXPECT_EQ(ClientHoldings(controller, server), server) << step;
    }
    static std::map<int, float> AttributeTotals(GameController& controller) {
        BrakkAttributes& attributes = controller.GetBrakkAttributes();
        // Recalculated first so that the totals reflect the gear and talents held now and not an
        // earlier calculation.
        attributes.RecalculateAttributeTotals();
        std::map<int, float> totals;
        for (int a = 0; a <= 46; ++a) totals[a] = attributes.GetCombatAttribute(static_cast<Combat::CombatantAttributes>(a));
        return totals;
    }
};

TEST_F(GearTalentsE2eTest, EveryOperationLeavesBothSidesEqual) {
    GameController& controller = Launch();
    ASSERT_NE(controller.GetInventory(), nullptr);
    ASSERT_NE(controller.GetTalents(), nullptr);
    Inventory* inventory = controller.GetInventory();

    // A message of gold, armour tokens, three helmets and a torso, claimed as the mail screen does.
    const nlohmann::json gift = nlohmann::json::parse(R"([{"rid":1,"amount":200000},{"rid":11,"amount":200},
        {"rid":101,"tier":1,"level":1},{"rid":101,"tier":1,"level":1},{"rid":101,"tier":1,"level":1},
        {"rid":100,"tier":1,"level":1}])");
    DevServer::NewMessage message;
    message.title = "Supplies";
    message.body = "For the front";
    message.published = 0;
    message.expires = 4'000'000'000;
    // Only a pointer is stored, so the parsed gift has to outlive the PostMessage call.
    message.resources = &gift;
    const std::int64_t messageId = localServer->PostMessage(controller.UserId(), message);
    auto claimed = Send(controller, InboxApi::ClaimMessage(messageId));
    ASSERT_TRUE(claimed);
    std::vector<std::int64_t> helmets;
    std::int64_t torso = 0;
    // The uids are known only from the claim's reply, so later steps take them from here.
    // Currencies fail the cast and are skipped.
    for (const auto& resource : claimed->resources) {
        if (const auto gear = std::dynamic_pointer_cast<GameApi::DataObjects::GearResourceModel>(resource)) {
            if (gear->rid == kHelmet) helmets.push_back(gear->uid);
            if (gear->rid == kTorso) torso = gear->uid;
        }
    }
    // The claim was sent directly, so the client's copy has to be given the resources here.
    // Without this the first comparison would find them on the server only.
    inventory->AddResources(claimed->resources);
    ASSERT_EQ(helmets.size(), 3u);
    ASSERT_NE(torso, 0);
    const std::int64_t a = helmets[0], b = helmets[1], c = helmets[2];
    ExpectInStep(controller, "claim");

    inventory->Equip(GearSlotType::Helmet, a);
    // The helmet starts at level 1, so nine upgrades bring it to 10, where the upgrade check
    // refuses another.
    for (int i = 0; i < 9; ++i) inventory->UpgradeGear(a);
    ExpectInStep(controller, "helmet A to its cap");
    EXPECT_EQ(inventory->GetUpgradeable(a)->Level(), 10);
    EXPECT_FALSE(inventory->UpgradeCheck(*inventory->GetUpgradeable(a)));

    // Helmet B is put on so that the slot holds an item the fusion consumes. Afterwards A is at
    // tier 2 and has taken over the slot, and B is gone.
    inventory->Equip(GearSlotType::Helmet, b);
    inventory->FuseGear({a, b, c});
    ExpectInStep(controller, "fusion");
    EXPECT_EQ(inventory->GetUpgradeable(a)->Tier(), 2);
    EXPECT_EQ(inventory->GetEquippedGear(GearSlotType::Helmet)->Id(), a);
    EXPECT_EQ(inventory->GetGear(b), nullptr);

    inventory->UpgradeGear(torso);
    inventory->UpgradeGear(torso);
    ExpectInStep(controller, "torso upgrades");
    // Taken after the two torso upgrades, so the differences below measure only what dismantling
    // returns: 175 gold and 8 tokens.
    const std::int64_t goldBefore = inventory->GetResourceCount(kGold);
    const std::int64_t tokensBefore = inventory->GetResourceCount(kArmorTokens);
    inventory->DismantleGear(torso);
    ExpectInStep(controller, "dismantle");
    EXPECT_EQ(inventory->GetResourceCount(kGold) - goldBefore, 175);
    EXPECT_EQ(inventory->GetResourceCount(kArmorTokens) - tokensBefore, 8);

    Talents::TalentController* talents = controller.GetTalents();
    const std::int64_t goldBeforeTalents = inventory->GetResourceCount(kGold);
    int purchases = 0;
    // The limit of 60 ends the loop if the maximum is never reported. Each pass waits for the
    // talent count to change, so no purchase starts before the previous one has taken effect.
    while (!talents->IsAtMaxTalentPurchases() && purchases < 60) {
        const int count = talents->TalentCount();
        talents->PurchaseRandomTalent();
        ++purchases;
        ASSERT_TRUE(PumpUntil([&] { return talents->TalentCount() != count; }));
    }
    // Fifty purchases leave all ten talents at their maximum, five levels each on average. The
    // total of 127,500 gold equals 100 × (1 + 2 + … + 50).
    EXPECT_EQ(purchases, 50);
    EXPECT_EQ(goldBeforeTalents - inventory->GetResourceCount(kGold), 127'500);
    for (int id = 1; id <= 10; ++id) EXPECT_TRUE(talents->IsTalentMaxLevel(id)) << id;
    ExpectInStep(controller, "talents");

    // The screens never offer it: the server refuses, nothing changes, the popup relaunches.
    const Holdings before = ClientHoldings(controller, ServerHoldings(controller));
    // Attribute totals are calculated on the client and are not part of Holdings, so they are kept
    // separately to show that the relaunch rebuilds the same values.
    const std::map<int, float> totalsBefore = AttributeTotals(controller);
    // Helmet A is still in the helmet slot here. It must remain in the inventory once the refusal
    // has arrived.
    inventory->DismantleGear(a);
    EXPECT_TRUE(PumpUntil([&] { return controller.IsShowingNetworkError(); }));
    EXPECT_NE(inventory->GetGear(a), nullptr);
    controller.Relaunch();  // what the popup's button does
    FinishLaunch(controller);
    const Holdings server = ServerHoldings(controller);
    // The first comparison shows that the server kept its record through the refusal, the second
    // that the relaunched client loaded that same record.
    EXPECT_EQ(server, before);
    EXPECT_EQ(ClientHoldings(controller, server), before);
    EXPECT_EQ(controller.GetTalents()->TalentCount(), 50);
    const std::map<int, float> totalsAfter = AttributeTotals(controller);
    // Both maps hold the keys 0 to 46, so the lookup cannot miss. The tolerance allows for float
    // sums that add up slightly differently after the relaunch.
    for (const auto& [attribute, total] : totalsBefore) EXPECT_NEAR(totalsAfter.at(attribute), total, 1e-3) << attribute;
}

}  // namespace
}  // namespace Quor
