#pragma once
// The authored list of armour pieces, joined with the catalogue by id. Also
// declares how the shared authored look of an item is read from content.

#include "engine/content/data_asset.h"
#include "server/equipment/item_visual_references.h"

#include <string>
#include <vector>

namespace Quor::Registries {

// Authored fields of the item look; references are content paths written as text.
void Describe(Engine::Content::TypeBuilder<Color>& type);
void Describe(Engine::Content::TypeBuilder<ItemVisualReferences>& type);

class EquipmentListAsset : public Engine::DataAsset {
public:
    struct Entry {
        int id = 0;
        std::string name;         // string-table key
        std::string description;  // string-table key
        ItemVisualReferences visuals;

        static void Describe(Engine::Content::TypeBuilder<Entry>& type);
    };

    EquipmentListAsset() = default;
    explicit EquipmentListAsset(std::vector<Entry> equipment) : equipment(std::move(equipment)) {}
    // Content: {"equipment": [Entry...]}.
    static void Describe(Engine::Content::TypeBuilder<EquipmentListAsset>& type);

    const std::vector<Entry>& Equipment() const { return equipment; }

private:
    std::vector<Entry> equipment;
};

}  // namespace Quor::Registries
