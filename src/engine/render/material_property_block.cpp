/*
 * Maps property names to small integer ids and stores each block's values under them. Floats and
 * colours are separate lists, so one id can have a value in both. Lookups scan the list from the
 * front.
 */
#include "engine/render/material_property_block.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

template <class Entries>
auto FindEntry(Entries& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.id == id; });
}

// Overwrites an existing entry, so an id occurs at most once in a list and the last value set
// wins.
template <class Entries, class T>
void SetEntry(Entries& entries, int id, T value) {
    if (auto at = FindEntry(entries, id); at != entries.end()) {
        at->value = value;
        return;
    }
    entries.push_back({id, value});
}

}  // namespace

int MaterialPropertyBlock::PropertyToId(std::string_view name) {
    static std::mutex guard;
    static std::unordered_map<std::string, int> ids;
    std::lock_guard lock(guard);
    // The size is read before the insertion, so the first name gets 1, the second 2, and 0 is
    // never given out early on. A known name keeps its id and the new number is dropped.
    auto [at, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return at->second;
}

void MaterialPropertyBlock::SetFloat(int id, float value) { SetEntry(floats, id, value); }
void MaterialPropertyBlock::SetColor(int id, glm::vec4 value) { SetEntry(colors, id, value); }

float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
    auto at = FindEntry(floats, id);
    return at == floats.end() ? fallback : at->value;
}

glm::vec4 MaterialPropertyBlock::GetColor(int id, glm::vec4 fallback) const {
    auto at = FindEntry(colors, id);
    return at == colors.end() ? fallback : at->value;
}

bool MaterialPropertyBlock::HasFloat(int id) const { return FindEntry(floats, id) != floats.end(); }
bool MaterialPropertyBlock::HasColor(int id) const { return FindEntry(colors, id) != colors.end(); }

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
}

}  // namespace Engine
