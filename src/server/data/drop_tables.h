/*
 * Describes weighted drop tables and, with DropTableRoll, which table is rolled and how often.
 */
#pragma once

#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::DropTables {

// Weights are relative and need not add up to 100: two entries of 1 and 3 give chances of 25% and
// 75%.
struct DropTableEntry {
    int weight = 0;  // chance = weight / sum of the table's weights
    ResourceModelPtr resource;
};

struct DropTable {
    int id = 0;
    std::string tag;
    std::vector<DropTableEntry> entries;
};

struct DropTableRoll {
    int dropTable = 0;  // id of a DropTable
    int rolls = 0;
};

void from_json(const nlohmann::ordered_json& j, DropTableEntry& value);
void from_json(const nlohmann::ordered_json& j, DropTable& value);
void from_json(const nlohmann::ordered_json& j, DropTableRoll& value);

}  // namespace Quor::GameApi::DataObjects::DropTables
