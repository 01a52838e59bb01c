#pragma once
// The account level table: player_level.levels[L-1] describes level L.

#include <nlohmann/json_fwd.hpp>

namespace Quor::DevServer {

class Catalogue;

// The LevelData record of level L: {current, max, details_current, details_next};
// past the last level details_next has cost_amount -1 so the client stops asking.
nlohmann::json LevelDataFor(const Catalogue& catalogue, int level);
int LevelCount(const Catalogue& catalogue);
// levels[index] or an empty PlayerLevel record when out of range.
nlohmann::json LevelDetails(const Catalogue& catalogue, int index);

}  // namespace Quor::DevServer
