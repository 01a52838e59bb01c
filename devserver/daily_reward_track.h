#pragma once
// The daily reward week of one player: the first track of the catalogue,
// one entry a day, each day's reward drawn from its pool when the week
// begins. A new day moves on only when the current one was claimed; after
// the last day a new week starts at day 1.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Quor::DevServer {

class Catalogue;
class DrawSource;

class DailyRewardTrack {
public:
    // state is the stored record ({} for a player who never had one); it is updated in place.
    // A new week draws its rewards from draws.
    DailyRewardTrack(const Catalogue& catalogue, nlohmann::json& state, DrawSource& draws)
        : catalogue(catalogue), state(state), draws(draws) {}

    // Moves the week to the reward day that contains now.
    void Refresh(std::int64_t now);
    // The DailyRewardState record of the reply.
    nlohmann::json StateRecord() const;
    // The DailyRewardBrief of the player record.
    nlohmann::json BriefRecord() const;

    // Today's pool entry while it is unclaimed ({resources, drop_table_rolls,
    // mystery_resources}), else nullptr.
    const nlohmann::json* UnclaimedToday() const;
    // Records today as claimed with what was granted.
    void MarkTodayClaimed(const nlohmann::json& granted);

private:
    void StartWeek();

    const Catalogue& catalogue;
    nlohmann::json& state;
    DrawSource& draws;
};

}  // namespace Quor::DevServer
