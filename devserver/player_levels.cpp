/*
 * Reads the catalogue's level table and builds from it the level record that is stored with the
 * player and sent to the client.
 */
#include "devserver/player_levels.h"

#include "devserver/catalogue.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

int LevelCount(const Catalogue& catalogue) {
    return static_cast<int>(ListMember(catalogue.Section("player_level"), "levels").size());
}

nlohmann::json LevelDetails(const Catalogue& catalogue, int index) {
    const auto& levels = ListMember(catalogue.Section("player_level"), "levels");
    // An entry that is no object is treated like an index out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size() || !levels[index].is_object())
        return {{"cost_amount", 0}};
    return levels[index];
}

nlohmann::json LevelDataFor(const Catalogue& catalogue, int level) {
    const int count = LevelCount(catalogue);
    // The last level is handled here because LevelDetails would report a cost of 0 beyond the
    // table. With 3 levels, level 2 gets levels[2] as its next, and level 3 gets the -1.
    nlohmann::json next = level < count ? LevelDetails(catalogue, level) : nlohmann::json{{"cost_amount", -1}};
    return {{"current", level},
            {"max", count},
            {"details_current", LevelDetails(catalogue, level - 1)},
            {"details_next", std::move(next)}};
}

}  // namespace Quor::DevServer
