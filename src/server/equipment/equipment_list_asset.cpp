#include "server/equipment/equipment_list_asset.h"

#include "server/data/json_fields.h"
#include "server/equipment/authored_json.h"

namespace Quor::Registries {

using GameApi::DataObjects::JsonFields::Field;

EquipmentListAsset EquipmentListAsset::LoadFromFile(const std::string& path) {
    std::vector<Entry> entries;
    auto document = AuthoredJson::LoadFile(path);
    if (!document) return EquipmentListAsset();
    for (const auto& element : AuthoredJson::ListField(*document, "equipment", path)) {
        if (!element.is_object()) continue;
        Entry entry;
        Field(element, "id", entry.id);
        Field(element, "name", entry.name);
        Field(element, "description", entry.description);
        Field(element, "visuals", entry.visuals);
        entries.push_back(std::move(entry));
    }
    return EquipmentListAsset(std::move(entries));
}

}  // namespace Quor::Registries
