// Upgrading, fusing and dismantling gear. Every figure comes from the
// catalogue, the same figures the client applies locally.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/gear_rules.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace Quor::DevServer::Handlers {

namespace {

// Serves both as the longest list accepted and as the exact number FuseGear demands.
constexpr std::size_t kFusionInputs = 3;

// Returns a reference into the player's record, so edits through it are stored by Save. Look the
// item up again after RemoveGear instead of holding a reference across it.
nlohmann::json& OwnedGear(PlayerRecord& player, std::int64_t uid) {
    nlohmann::json* gear = player.FindGear(uid);
    if (gear == nullptr) throw ApiError(ResultCode::ResourceNotOwned, "Item not owned");
    return *gear;
}

int GearRid(const nlohmann::json& gear) { return static_cast<int>(IntMember(gear, "rid")); }

// Charges every amount, or nothing when one of them cannot be paid.
void Charge(PlayerRecord& player, const std::map<int, std::int64_t>& amounts, const char* refusal) {
    // Two passes, so a later shortage cannot leave an earlier amount taken: with a price of 100
    // gold and 5 tokens, a player with 100 gold and 3 tokens is refused before any gold is booked.
    for (const auto& [rid, amount] : amounts)
        if (player.CurrencyAmount(rid) < amount) throw ApiError(ResultCode::InsufficientResources, refusal);
    for (const auto& [rid, amount] : amounts) player.AddCurrency(rid, -amount);
}

}  // namespace

void UpgradeGear(RequestContext& context) {
    ServerState& state = context.state;
    const std::int64_t uid = context.Body().Int64("uid");
    PlayerRecord player = state.players.Load(context.UserId());
    nlohmann::json& gear = OwnedGear(player, uid);
    const std::int64_t level = IntMember(gear, "level");
    // No cost means there is no further level at this tier; fusing is what raises the tier.
    const auto cost = UpgradeCost(state.catalogue, IntMember(gear, "tier"), level);
    if (!cost) throw ApiError(ResultCode::InsufficientProgress, "The item is at its tier's highest level");
    const auto gold = GoldCurrency(state.catalogue);
    if (!gold) throw ApiError(ResultCode::ServerError, "The catalogue has no gold currency");

    std::map<int, std::int64_t> price;
    // Added up per currency, so if gold and tokens were the same currency the sum would be
    // checked: 200 and 10 need 210, where two separate checks would both pass with 205.
    price[*gold] += cost->gold;
    price[TokenCurrency(state.catalogue, GearRid(gear))] += cost->tokens;
    // The level is raised before payment is checked, but only in the loaded record: if Charge
    // throws, Save is not reached.
    gear["level"] = level + 1;
    Charge(player, price, "Not enough gold or upgrade tokens");
    state.players.Save(context.UserId(), player);
    context.reply["sequence_id"] = state.players.NextSequence(context.UserId());
}

void FuseGear(RequestContext& context) {
    ServerState& state = context.state;
    const std::vector<std::int64_t> inputs = context.Body().Int64List("inputs", kFusionInputs);
    // The check for duplicates sorts a copy, because the order of inputs still decides which of
    // several equal items survives.
    std::vector<std::int64_t> distinct = inputs;
    std::sort(distinct.begin(), distinct.end());
    // std::unique returns the end only when no neighbours are equal. Inputs 5, 9, 5 sort to 5, 5,
    // 9, so it stops short of the end and the fusion is refused.
    if (inputs.size() != kFusionInputs || std::unique(distinct.begin(), distinct.end()) != distinct.end())
        throw ApiError(ResultCode::ParameterError, "A fusion takes three different items");

    PlayerRecord player = state.players.Load(context.UserId());
    std::vector<nlohmann::json> gear;
    // These are copies, so the levels compared below do not depend on the record while items are
    // removed from it.
    for (const std::int64_t uid : inputs) gear.push_back(OwnedGear(player, uid));
    const int rid = GearRid(gear.front());
    const std::int64_t tier = IntMember(gear.front(), "tier");
    const bool alike = std::all_of(gear.begin(), gear.end(), [&](const nlohmann::json& item) {
        return GearRid(item) == rid && IntMember(item, "tier") == tier;
    });
    // The top tier has nothing above it: with six tiers, three items of tier 5 fuse into tier 6,
    // while tier 6 is refused.
    if (!alike || tier < 1 || tier >= TierCount(state.catalogue))
        throw ApiError(ResultCode::StateError, "These items cannot be fused");

    // The highest-level input survives (the first of equals), one tier up with its level.
    std::size_t kept = 0;
    // Strictly greater, so a tie keeps the earlier item: levels 3, 7, 7 keep the second input.
    for (std::size_t i = 1; i < gear.size(); ++i)
        if (IntMember(gear[i], "level") > IntMember(gear[kept], "level")) kept = i;
    const std::int64_t output = inputs[kept];
    std::vector<int> freedSlots;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i == kept) continue;
        // The slots are noted before the item is removed, while its uid can still be found in
        // them.
        for (const int slot : player.SlotsHolding(inputs[i])) freedSlots.push_back(slot);
        player.RemoveGear(inputs[i]);
    }
    // Looked up only now, after both removals, so the reference is to the record as it stands.
    nlohmann::json& survivor = OwnedGear(player, output);
    survivor["tier"] = tier + 1;
    // The survivor takes over the slots of the used-up items: if only a used-up input was worn in
    // slot 2, the survivor is worn there afterwards.
    for (const int slot : freedSlots) player.SetSlot(slot, output);
    const nlohmann::json outputModel = {{"rid", rid}, {"uid", output}, {"tier", tier + 1}, {"level", survivor["level"]}};
    state.players.Save(context.UserId(), player);
    context.reply["output"] = outputModel;
    // Nothing is paid back for the levels of the two used-up items.
    context.reply["refund"] = nlohmann::json::array();
    context.reply["sequence_id"] = state.players.NextFusionSequence(context.UserId());
}

void DismantleGear(RequestContext& context) {
    ServerState& state = context.state;
    const std::int64_t uid = context.Body().Int64("uid");
    PlayerRecord player = state.players.Load(context.UserId());
    const nlohmann::json gear = OwnedGear(player, uid);
    // Refused before anything is booked, so no slot is left pointing at an item that is gone.
    if (!player.SlotsHolding(uid).empty()) throw ApiError(ResultCode::StateError, "An equipped item cannot be dismantled");

    // The refund depends on both tier and level, and is split like the upgrade price into gold and
    // the tokens for this item's rid.
    const GearCost refund = DismantleRefund(state.catalogue, IntMember(gear, "tier"), IntMember(gear, "level"));
    const int upgradeCurrency = static_cast<int>(IntMember(state.catalogue.Section("gear_upgrades"), "upgrade_currency"));
    player.AddCurrency(upgradeCurrency, refund.gold);
    player.AddCurrency(TokenCurrency(state.catalogue, GearRid(gear)), refund.tokens);
    player.RemoveGear(uid);
    // The refund and the removal are stored together. The reply carries no figures, so the client
    // works out the refund itself.
    state.players.Save(context.UserId(), player);
}

}  // namespace Quor::DevServer::Handlers
