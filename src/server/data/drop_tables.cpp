/*
 * Reads drop tables, their weighted entries and the roll records from JSON.
 */
#include "server/data/drop_tables.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::DropTables {

using JsonFields::Field;
using JsonFields::Json;

void from_json(const Json& j, DropTableEntry& value) {
    Field(j, "weight", value.weight);
    Field(j, "resource", value.resource);
}

void from_json(const Json& j, DropTable& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "entries", value.entries);
}

// The key table holds a DropTable's id, so the table itself has to be looked up separately.
void from_json(const Json& j, DropTableRoll& value) {
    Field(j, "table", value.dropTable);
    Field(j, "rolls", value.rolls);
}

}  // namespace Quor::GameApi::DataObjects::DropTables
