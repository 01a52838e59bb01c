// Buying talents: the price is the next entry of the catalogue's price list,
// the talent a random one below its catalogue max_level.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Quor::DevServer::Handlers {

namespace {

// Creates the list when it is missing or has the wrong type. The result is a reference into the
// player's record, so changes made through it are part of what gets saved.
nlohmann::json& StoredTalents(PlayerRecord& player) {
    auto& progression = player.Json()["talent_progression"];
    if (!progression.is_object()) progression = nlohmann::json::object();
    auto& talents = progression["talents"];
    if (!talents.is_array()) talents = nlohmann::json::array();
    return talents;
}

// The pointer leads into the array and is no longer valid once an entry is added. The default of
// -1 keeps an entry without an id from passing for talent 0.
nlohmann::json* StoredTalent(nlohmann::json& talents, std::int64_t id) {
    for (auto& talent : talents)
        if (IntMember(talent, "id", -1) == id) return &talent;
    return nullptr;
}

}  // namespace

void BuyTalent(RequestContext& context) {
    ServerState& state = context.state;
    const auto& section = state.catalogue.Section("talents");
    const auto& prices = ListMember(section, "cost_amounts");
    PlayerRecord player = state.players.Load(context.UserId());
    // This reference stays usable across AddCurrency, which touches only the inventory.
    nlohmann::json& owned = StoredTalents(player);

    std::int64_t count = 0;
    // The sum of all levels is the number of talents bought so far and so the index of the next
    // price. Levels 2 and 1 give 3, the fourth price, whichever talent is then drawn.
    for (const auto& talent : owned) count += IntMember(talent, "level");
    std::vector<std::int64_t> raisable;
    for (const auto& talent : ListMember(section, "talents")) {
        const std::int64_t id = IntMember(talent, "id");
        const nlohmann::json* stored = StoredTalent(owned, id);
        // A talent the player does not own counts as level 0.
        if ((stored != nullptr ? IntMember(*stored, "level") : 0) < IntMember(talent, "max_level")) raisable.push_back(id);
    }
    // The negative test precedes the cast to unsigned, and the empty test ensures that the draw
    // below has something to choose from.
    if (count < 0 || static_cast<std::uint64_t>(count) >= prices.size() || raisable.empty())
        throw ApiError(ResultCode::InsufficientProgress, "No talent left to buy");

    const int currency = static_cast<int>(IntMember(section, "talent_currency"));
    const std::int64_t price = IntMember(prices[static_cast<std::size_t>(count)], "amount");
    if (player.CurrencyAmount(currency) < price) throw ApiError(ResultCode::InsufficientResources, "Not enough gold");
    player.AddCurrency(currency, -price);

    // The draw comes after the price check, so a refused purchase uses up no random number.
    const std::int64_t chosen = raisable[static_cast<std::size_t>(state.draws.Below(raisable.size()))];
    // An owned talent rises by one level, and a new one enters at level 1. Either way the sum of
    // levels grows by one, which moves the next purchase on to the next price.
    if (nlohmann::json* stored = StoredTalent(owned, chosen)) (*stored)["level"] = IntMember(*stored, "level") + 1;
    else owned.push_back({{"id", chosen}, {"level", 1}});
    state.players.Save(context.UserId(), player);
    context.reply["talent"] = chosen;
}

}  // namespace Quor::DevServer::Handlers
