#pragma once
// The authored list of armour pieces, joined with the catalogue by id.

#include "server/equipment/item_visual_references.h"

#include <string>
#include <vector>

namespace Quor::Registries {

class EquipmentListAsset {
public:
    struct Entry {
        int id = 0;
        std::string name;         // string-table key
        std::string description;  // string-table key
        ItemVisualReferences visuals;
    };

    EquipmentListAsset() = default;
    explicit EquipmentListAsset(std::vector<Entry> equipment) : equipment(std::move(equipment)) {}
    // Reads {"equipment": [Entry...]}; an unreadable file gives an empty list.
    static EquipmentListAsset LoadFromFile(const std::string& path);

    const std::vector<Entry>& Equipment() const { return equipment; }

private:
    std::vector<Entry> equipment;
};

}  // namespace Quor::Registries
