#pragma once
// Joins an authored list with a catalogue list by id: authored entries are
// indexed by id (a later entry replaces an earlier one); each catalogue record
// with an entry is handed to make(record, entry) in catalogue order; a record
// without one is logged with the warning (its id as {0}) and skipped.

#include "engine/log/log.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quor::Registries {

template <class Entry, class Record, class Make>
void JoinById(const std::vector<Entry>& entries, const std::vector<Record>& records, std::string_view missingWarning,
              Make make) {
    std::unordered_map<int, const Entry*> byId;
    byId.reserve(entries.size());
    for (const auto& entry : entries) byId[entry.id] = &entry;
    for (const auto& record : records) {
        auto it = byId.find(record.id);
        if (it == byId.end()) {
            Engine::Log::Warning(missingWarning, record.id);
            continue;
        }
        make(record, *it->second);
    }
}

}  // namespace Quor::Registries
