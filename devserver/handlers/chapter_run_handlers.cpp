// Chapter runs: start, progress saves and the end. The open run is kept in
// the player record, so a restarted server still offers it for a resume.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/chapter_progress.h"
#include "devserver/chapter_records.h"
#include "devserver/energy_rules.h"
#include "devserver/player_record.h"
#include "devserver/run_loot.h"
#include "devserver/server_state.h"
#include "devserver/time_format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Quor::DevServer::Handlers {

namespace {

// Helmet, gloves, torso, launcher, boots and ultimate; primary and secondary.
constexpr std::size_t kMaxGearTaken = 6;
constexpr std::size_t kMaxWeaponsTaken = 2;

// The reference points into the player's own JSON, so changes made through it are stored by the
// next Save of that player, and it must not be used once the run is closed.
nlohmann::json& RequireOpenRun(PlayerRecord& player) {
    nlohmann::json* run = OpenRun(player.Json());
    if (run == nullptr) throw ApiError(ResultCode::StateError, "No chapter run is open");
    return *run;
}

// Charges the chapter start by the client's energy rules; 2311 when too little is left.
void ChargeStartEnergy(const Catalogue& catalogue, PlayerRecord& player, std::int64_t now) {
    const std::int64_t cost = IntMember(catalogue.Section("chapter_mode"), "energy_cost_amount");
    // A free start leaves the energy record untouched and does not create a missing one.
    if (cost <= 0) return;
    const EnergyRules rules = StartEnergyRules(catalogue);
    // Stored regen_epoch values are in ticks while the request time is in Unix seconds, so the
    // time is converted before the two are compared.
    const std::int64_t nowTicks = UnixSecondsToTicks(now);
    nlohmann::json* record = FindEnergy(player.Json(), rules.id);
    // The client shows a missing record as full, stamped when it loads the player record.
    const StoredEnergy stored = record != nullptr
                                    ? StoredEnergy{IntMember(*record, "amount"), IntMember(*record, "regen_epoch")}
                                    : StoredEnergy{rules.cap, nowTicks};
    // The stored amount is only what was left at regen_epoch. The check uses the amount as of now,
    // so energy regained since then counts towards the cost.
    if (CurrentEnergy(rules, stored, nowTicks) < cost)
        throw ApiError(ResultCode::InsufficientResources, "Not enough energy to start the chapter");
    const StoredEnergy after = ConsumeEnergy(rules, stored, cost, nowTicks);
    nlohmann::json updated = {{"rid", rules.id}, {"amount", after.amount}, {"regen_epoch", after.regenEpoch}};
    // An existing record is overwritten in place and a missing one is appended, which keeps a
    // single record for this energy id.
    if (record != nullptr) *record = std::move(updated);
    else player.Json()["inventory"]["energies"].push_back(std::move(updated));
}

// The progress sent for the open run, checked against that run's chapter.
nlohmann::json ReadRunProgress(const Catalogue& catalogue, const nlohmann::json& run, const nlohmann::json& sent) {
    // The chapter comes from the stored run and not from the request, so a client cannot have its
    // progress measured against another chapter.
    return ReadChapterProgress(sent, catalogue, FindChapter(catalogue, IntMember(run, "chapter")));
}

// Books a won or lost run in the player's chapter statistics; EndChapter leaves abandoned runs
// out. The highest stage never drops: with 7 stored, a run that ended at stage 5 leaves 7.
void CountFinishedRun(const Catalogue& catalogue, PlayerRecord& player, std::int64_t chapterId, RunState state,
                      std::int64_t stage) {
    nlohmann::json& stats = ChapterStats(player.Json(), catalogue, chapterId);
    stats["attempts"] = IntMember(stats, "attempts") + 1;
    if (state == RunState::Won) stats["wins"] = IntMember(stats, "wins") + 1;
    stats["highest_stage"] = std::max(IntMember(stats, "highest_stage"), stage);
}

}  // namespace

// Every check on the request and the player runs before the attempt is opened, and the changed
// player record is saved once at the end.
void StartChapter(RequestContext& context) {
    ServerState& state = context.state;
    const BodyReader body = context.Body();
    const std::int32_t chapterId = body.Int32("chapter_id");
    const std::vector<std::int64_t> gear = body.Int64List("gear", kMaxGearTaken);
    const std::vector<std::int64_t> weapons = body.Int64List("weapons", kMaxWeaponsTaken);

    const nlohmann::json* chapter = FindChapter(state.catalogue, chapterId);
    if (chapter == nullptr) throw ApiError(ResultCode::ObjectDoesNotExist, "No such chapter");
    PlayerRecord player = state.players.Load(context.UserId());
    if (!ChapterUnlocked(state.catalogue, player.Json(), chapterId))
        throw ApiError(ResultCode::InsufficientProgress, "The chapter is locked");
    if (OpenRun(player.Json()) != nullptr) throw ApiError(ResultCode::StateError, "A chapter run is already open");
    std::set<std::int64_t> taken;
    // Gear and weapons go through one set, so a uid is refused when it is repeated in either list
    // or shared by both: gear 4, 7 with weapons 7 fails on the second 7.
    for (const auto& list : {gear, weapons})
        for (const std::int64_t uid : list)
            if (!taken.insert(uid).second)
                throw ApiError(ResultCode::ParameterError, "An item may be taken along only once");
    // Weapons are owned items like the rest, so FindGear covers both lists.
    for (const std::int64_t uid : taken)
        if (player.FindGear(uid) == nullptr) throw ApiError(ResultCode::ResourceNotOwned, "Item not owned");
    // Charging is the last step that checks the player. It changes only the loaded record, which
    // reaches the store with the Save below.
    ChargeStartEnergy(state.catalogue, player, context.now);

    // Entries of a braced list are evaluated from top to bottom: the attempt is opened, then the
    // seed is drawn, then the loot is rolled. The last two share state.draws, so swapping them
    // would change which draw feeds which. The rolled max_loot stays in the run as the limit
    // EndChapter applies.
    nlohmann::json run = {
        {"chapter", chapterId},
        {"attempt_id", state.attempts.Open(context.UserId(), chapterId, context.now)},
        {"seed", state.draws.NonNegative()},
        {"start_time", context.now},
        {"gear", gear},
        {"weapons", weapons},
        {"max_loot", RollMaxLoot(state.catalogue, *chapter, state.draws, player)},
        {"progress", DefaultChapterProgress()},
    };
    // The run goes into the record before it is moved into the reply, so the client and the store
    // hold the same attempt id, seed and loot limit.
    SetOpenRun(player.Json(), run);
    state.players.Save(context.UserId(), player);
    context.reply["attempt"] = std::move(run);
}

// Replaces the open run's saved progress as a whole. Loot and statistics are left alone, as both
// are settled in EndChapter.
void UpdateChapter(RequestContext& context) {
    const nlohmann::json& sent = context.Body().Object("progress");
    PlayerRecord player = context.state.players.Load(context.UserId());
    nlohmann::json& run = RequireOpenRun(player);
    nlohmann::json progress = ReadRunProgress(context.state.catalogue, run, sent);
    // Only the end finishes a run; a save always resumes as in progress.
    progress["state"] = static_cast<int>(RunState::InProgress);
    run["progress"] = std::move(progress);
    context.state.players.Save(context.UserId(), player);
}

void EndChapter(RequestContext& context) {
    ServerState& state = context.state;
    const nlohmann::json& sent = context.Body().Object("progress");
    PlayerRecord player = state.players.Load(context.UserId());
    // A copy, not a reference: CloseRun takes the run out of the record, and the attempt id is
    // still read after that.
    const nlohmann::json run = RequireOpenRun(player);
    const nlohmann::json progress = ReadRunProgress(state.catalogue, run, sent);
    const auto runState = static_cast<RunState>(IntMember(progress, "state"));
    // Any other state ends the run. An abandoned one is closed as well, but brings no loot and
    // does not count in the statistics.
    if (runState == RunState::InProgress)
        throw ApiError(ResultCode::ParameterError, "A run cannot end in progress");
    const std::int64_t chapterId = IntMember(run, "chapter");

    // Starts as an empty array, so an abandoned run replies with an empty list instead of null.
    nlohmann::json granted = nlohmann::json::array();
    if (runState != RunState::Abandoned) {
        // The client reports what it picked up, but the max_loot rolled at the start decides how
        // much of it is granted.
        for (auto& resource : CapRunLoot(state.catalogue, ListMember(progress, "loot"), ListMember(run, "max_loot"))) {
            // An entry with a uid is a single piece of gear; the others are amounts of a currency.
            if (resource.contains("uid")) {
                // Gear that AddGear turns down is left out of the reply too: of three entries with
                // one turned down, the client is told of two.
                if (!player.AddGear(state.catalogue, resource)) continue;
            } else {
                player.AddCurrency(static_cast<int>(IntMember(resource, "rid")), IntMember(resource, "amount"));
            }
            granted.push_back(std::move(resource));
        }
        CountFinishedRun(state.catalogue, player, chapterId, runState, IntMember(progress, "stage"));
    }
    // Closing the run in the record lets the next StartChapter pass its open-run check; the
    // attempt itself is closed separately with its final state.
    CloseRun(player.Json());
    state.attempts.Close(context.UserId(), IntMember(run, "attempt_id"), static_cast<int>(runState), context.now);
    state.players.Save(context.UserId(), player);
    context.reply["loot"] = std::move(granted);
}

}  // namespace Quor::DevServer::Handlers
