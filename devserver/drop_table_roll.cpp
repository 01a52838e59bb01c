/*
 * Turns a list of roll requests into one flat JSON array of prizes, in request order. Each
 * request's table is looked up by id in the catalogue, then entries are drawn from it one at a
 * time, with earlier picks still in play. The draws come from the DrawSource passed in, so the
 * order of requests matters for a given seed.
 */
#include "devserver/drop_table_roll.h"

#include "devserver/catalogue.h"
#include "devserver/draw_source.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Quor::DevServer {

namespace {

const nlohmann::json* FindTable(const Catalogue& catalogue, std::int64_t id) {
    for (const auto& table : ListMember(catalogue.Json(), "drop_tables"))
        if (IntMember(table, "id", -1) == id) return &table;
    return nullptr;
}

// Draws a number below the summed weights and walks the entries until it turns negative. With
// weights 3, 0 and 5 a draw of 3 goes 0, 0, -5 and lands on the third; an entry of weight 0 or
// less can't be picked.
const nlohmann::json* PickEntry(const nlohmann::json& table, DrawSource& draws) {
    std::int64_t total = 0;
    for (const auto& entry : ListMember(table, "entries")) total += std::max<std::int64_t>(0, IntMember(entry, "weight"));
    if (total <= 0 || total > std::numeric_limits<unsigned>::max()) return nullptr;
    auto pick = static_cast<std::int64_t>(draws.Below(static_cast<std::uint64_t>(total)));
    for (const auto& entry : ListMember(table, "entries")) {
        pick -= std::max<std::int64_t>(0, IntMember(entry, "weight"));
        if (pick < 0) return &entry;
    }
    return nullptr;
}

}  // namespace

nlohmann::json RollDropTables(const Catalogue& catalogue, const nlohmann::json& rolls, DrawSource& draws) {
    nlohmann::json picked = nlohmann::json::array();
    if (!rolls.is_array()) return picked;
    for (const auto& roll : rolls) {
        const nlohmann::json* table = FindTable(catalogue, IntMember(roll, "table", -1));
        if (table == nullptr) {
            Engine::Log::Warning("Drop table {0} is not in the catalogue", IntMember(roll, "table", -1));
            continue;
        }
        for (std::int64_t i = 0; i < IntMember(roll, "rolls"); ++i) {
            const nlohmann::json* entry = PickEntry(*table, draws);
            // An entry without a resource acts as a blank: it uses up a draw and adds nothing.
            if (entry != nullptr && entry->contains("resource")) picked.push_back((*entry)["resource"]);
        }
    }
    return picked;
}

}  // namespace Quor::DevServer
