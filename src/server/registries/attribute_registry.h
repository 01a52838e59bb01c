/*
 * Holds the lookup from attribute to display record, filled once by the constructor and offering
 * no way to change it later. Records are shared as const.
 */
#pragma once
// Combat attribute → its authored display record.

#include "server/equipment/ordered_map.h"
#include "server/registries/display_list_assets.h"

#include <memory>
#include <vector>

namespace Quor::Registries {

class AttributeRegistry {
public:
    explicit AttributeRegistry(const AttributeListAsset& asset);

    std::shared_ptr<const AttributeDisplayData> GetAttributeData(Combat::CombatantAttributes attribute) const;
    // Returns a vector by value, so changing it leaves the registry untouched.
    std::vector<std::shared_ptr<const AttributeDisplayData>> AllAttributeData() const { return attributes.Values(); }

private:
    OrderedMap<Combat::CombatantAttributes, std::shared_ptr<const AttributeDisplayData>> attributes;
};

}  // namespace Quor::Registries
