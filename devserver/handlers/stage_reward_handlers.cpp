// Stage rewards: one per catalogue stage a player's best run has reached.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/chapter_records.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

void ClaimStageReward(RequestContext& context) {
    ServerState& state = context.state;
    const std::int32_t chapterId = context.Body().Int32("chapter_id");
    const nlohmann::json* chapter = FindChapter(state.catalogue, chapterId);
    if (chapter == nullptr) throw ApiError(ResultCode::ObjectDoesNotExist, "No such chapter");

    PlayerRecord player = state.players.Load(context.UserId());
    const nlohmann::json* stats = FindChapterStats(player.Json(), chapterId);
    // A chapter without stats counts as nothing claimed, nothing reached and not played, which
    // ends in the refusal below.
    const std::int64_t claimed = stats != nullptr ? IntMember(*stats, "highest_reward") : 0;
    const std::int64_t reached = stats != nullptr ? IntMember(*stats, "highest_stage") : 0;
    const bool played = stats != nullptr && IntMember(*stats, "attempts") >= 1;

    // The lowest stage above the last claim that the best run has reached.
    const nlohmann::json* next = nullptr;
    // The whole list is scanned, so the catalogue need not sort its stages. With stages 5, 10 and
    // 15, a last claim of 5 and a best run of 12, only 10 qualifies. Each call pays one stage, so
    // a player who is several behind claims them one by one, lowest first.
    for (const auto& reward : ListMember(*chapter, "stage_rewards")) {
        const std::int64_t stage = IntMember(reward, "stage");
        if (stage > claimed && stage <= reached && (next == nullptr || stage < IntMember(*next, "stage")))
            next = &reward;
    }
    if (!played || next == nullptr) throw ApiError(ResultCode::InsufficientProgress, "No stage reward to claim");

    const std::int64_t stage = IntMember(*next, "stage");
    nlohmann::json granted = player.Grant(state.catalogue, ListMember(*next, "resources"), context.now);
    // Raising highest_reward to this stage is what stops a second claim, since the search wants a
    // stage above it. The entry is fetched anew because stats is read-only and Grant has changed
    // the record since.
    ChapterStats(player.Json(), state.catalogue, chapterId)["highest_reward"] = stage;
    // The grant and the claim mark are in the same record, so one save stores both.
    state.players.Save(context.UserId(), player);
    context.reply["stage"] = stage;
    context.reply["resources"] = std::move(granted);
}

}  // namespace Quor::DevServer::Handlers
