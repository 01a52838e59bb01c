/*
 * Keeps three maps from content names to component, asset and record types. The Add methods,
 * reached through the Register templates, ignore a repeat of the same name and type, keeping the
 * first entry, and throw when the name belongs to another type. The Find methods hand out pointers
 * into the maps, which stay valid because entries are never removed and map nodes do not move.
 */
#include "engine/content/registry.h"

#include "engine/object/programming_error.h"

namespace Engine::Content {

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

void Registry::AddComponent(ComponentKind kind) {
    auto it = components.find(kind.name);
    if (it != components.end()) {
        if (it->second.type != kind.type)
            throw Engine::ProgrammingError("component name registered for two types: " + kind.name);
        return;
    }
    // The key needs its own string, since kind is moved away, name included, to become the value.
    std::string name = kind.name;
    components.emplace(std::move(name), std::move(kind));
}

void Registry::AddAsset(RegisteredAsset asset) {
    auto it = assets.find(asset.name);
    if (it != assets.end()) {
        if (it->second.type != asset.type)
            throw Engine::ProgrammingError("data asset name registered for two types: " + asset.name);
        return;
    }
    std::string name = asset.name;
    assets.emplace(std::move(name), std::move(asset));
}

void Registry::AddRecord(RecordKind record) {
    auto it = records.find(record.name);
    if (it != records.end()) {
        if (it->second.type != record.type)
            throw std::logic_error("record name registered for two types: " + record.name);
        return;
    }
    std::string name = record.name;
    records.emplace(std::move(name), std::move(record));
}

const RecordKind* Registry::FindRecord(std::string_view name) const {
    // The transparent comparator looks up a string_view without building a std::string.
    auto it = records.find(name);
    return it == records.end() ? nullptr : &it->second;
}

const ComponentKind* Registry::FindComponent(std::string_view name) const {
    auto it = components.find(name);
    return it == components.end() ? nullptr : &it->second;
}

const RegisteredAsset* Registry::FindAsset(std::string_view name) const {
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : &it->second;
}

}  // namespace Engine::Content
