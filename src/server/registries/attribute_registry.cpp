/*
 * Indexes the authored attribute records by attribute at construction and answers lookups from
 * that index. Null records are skipped, and a repeated attribute is logged.
 */
#include "server/registries/attribute_registry.h"

#include "engine/log/log.h"

namespace Quor::Registries {

AttributeRegistry::AttributeRegistry(const AttributeListAsset& asset) {
    for (const auto& record : asset.Records()) {
        if (!record) continue;
        if (!attributes.Set(record->attribute, record)) {
            Engine::Log::Error("Duplicate attribute {0} in the attribute list; the later record is used",
                               static_cast<int>(record->attribute));
        }
    }
}

std::shared_ptr<const AttributeDisplayData> AttributeRegistry::GetAttributeData(
    Combat::CombatantAttributes attribute) const {
    // Find yields a pointer to the stored shared pointer, or null for an unknown attribute, which
    // callers must check for.
    const auto* found = attributes.Find(attribute);
    return found ? *found : nullptr;
}

}  // namespace Quor::Registries
