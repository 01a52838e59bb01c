// Tutorial progress, account level and equipping.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/player_levels.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

// The flags add up to 7, which doubles as the upper bound in SaveTutorial: every value from 0 to 7
// is a valid combination.
constexpr std::int32_t kAllTutorialFlags = 1 | 2 | 4;
constexpr std::int32_t kFirstSlotId = 1;
constexpr std::int32_t kLastSlotId = 9;

}  // namespace

void SaveTutorial(RequestContext& context) {
    const std::int32_t progress = context.Body().Int32InRange("tutorial_progress", 0, kAllTutorialFlags);
    PlayerRecord player = context.state.players.Load(context.UserId());
    // The sent value replaces the stored one and is not merged with it, so the client must send
    // all flags reached so far.
    player.Json()["tutorial_progression"] = progress;
    context.state.players.Save(context.UserId(), player);
}

void LevelUp(RequestContext& context) {
    ServerState& state = context.state;
    PlayerRecord player = state.players.Load(context.UserId());
    const int level = player.Level();
    if (level >= LevelCount(state.catalogue))
        throw ApiError(ResultCode::InsufficientProgress, "The account is at its highest level");

    // LevelDetails takes a zero-based index, so passing the current level reads the following one:
    // at level 3 it returns levels[3], which describes level 4.
    const nlohmann::json next = LevelDetails(state.catalogue, level);
    const int xpCurrency = state.catalogue.LevelCostCurrency();
    const std::int64_t cost = IntMember(next, "cost_amount");
    if (player.CurrencyAmount(xpCurrency) < cost)
        throw ApiError(ResultCode::InsufficientResources, "Not enough experience for the next level");

    // AddCurrency has no lower limit; the balance check above is what keeps the experience from
    // going negative.
    player.AddCurrency(xpCurrency, -cost);
    // The last argument leaves out energy rewards: only currencies and gear are granted on a
    // level-up.
    player.Grant(state.catalogue, ListMember(next, "reward_resources"), context.now, true);
    nlohmann::json levelData = LevelDataFor(state.catalogue, level + 1);
    // The whole level record is replaced, so the current and next details move along with the
    // number that Level() reads. It is copied here because the reply still needs it.
    player.Json()["player"]["level"] = levelData;
    state.players.Save(context.UserId(), player);
    context.reply["level"] = std::move(levelData);
}

void Equip(RequestContext& context) {
    ServerState& state = context.state;
    const BodyReader body = context.Body();
    const std::int32_t slot = body.Int32InRange("slot", kFirstSlotId, kLastSlotId);
    const std::int64_t item = body.Int64("item");
    const auto slotType = state.catalogue.SlotType(slot);
    if (!slotType) throw ApiError(ResultCode::ObjectDoesNotExist, "No such inventory slot");

    PlayerRecord player = state.players.Load(context.UserId());
    // The pointer leads into the player's own record, so it is used up before SetSlot changes that
    // record.
    const nlohmann::json* gear = player.FindGear(item);
    if (gear == nullptr) throw ApiError(ResultCode::ResourceNotOwned, "Item not owned");
    // A gear entry stores its rid but no type, so the type is looked up in the catalogue and
    // compared with the slot's.
    if (state.catalogue.GearType(static_cast<int>(IntMember(*gear, "rid"))) != *slotType)
        throw ApiError(ResultCode::StateError, "The item does not fit this slot");

    player.SetSlot(slot, item);
    state.players.Save(context.UserId(), player);
    // Taken after the save, so a refused request uses up no sequence number.
    context.reply["sequence_id"] = state.players.NextSequence(context.UserId());
}

}  // namespace Quor::DevServer::Handlers
