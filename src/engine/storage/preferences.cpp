/*
 * Keeps typed settings in a map and mirrors them in a JSON object on disk. Getters and setters
 * alike go through EnsureLoaded, which fills the map from the file on the first call and does
 * nothing later, so a load cannot overwrite a value set earlier. Changes stay in memory until Save
 * turns the whole map back into JSON and replaces the file. Prefs hands out one shared store tied
 * to the current data folder.
 */
#include "engine/storage/preferences.h"

#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace Engine::Storage {
namespace {

// 4 MiB, below ReadFile's default of 16 MiB. A larger file counts as unreadable, so the store
// starts empty.
constexpr std::size_t kMaxPreferencesFile = 4u << 20;

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {}

// The result points into the map and holds only until that entry changes, so the getters copy it
// at once. Types are not converted: GetFloat on a key set with SetInt gives the fallback.
template <typename T>
const T* Preferences::Find(std::string_view key) {
    EnsureLoaded();
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    EnsureLoaded();
    entries.insert_or_assign(std::string(key), Entry(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    entries.insert_or_assign(std::string(key), Entry(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    entries.insert_or_assign(std::string(key), Entry(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return entries.find(key) != entries.end();
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto found = entries.find(key);
    if (found != entries.end()) entries.erase(found);
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    entries.clear();
}

bool Preferences::Save() {
    EnsureLoaded();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, entry] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&entry)) {
            document[key] = *i;
        } else if (const auto* f = std::get_if<float>(&entry)) {
            // JSON has no NaN or infinity; such a value would come back as null.
            if (!std::isfinite(*f)) {
                Log::Warning("Preference {0} is not a finite number and is not saved", key);
                continue;
            }
            // Widening to double is exact, so the cast back on load restores the same float; 0.1f
            // is written as 0.10000000149011612.
            document[key] = static_cast<double>(*f);
        } else {
            document[key] = std::get<std::string>(entry);
        }
    }
    // The replace handler swaps invalid UTF-8 for replacement characters, where the default one
    // would throw out of Save.
    std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    return WriteFileAtomically(file, text);
}

void Preferences::EnsureLoaded() {
    if (loaded) return;
    // Set before the read, so a missing or unreadable file is tried once and not on each call.
    loaded = true;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    auto bytes = ReadFile(file, kMaxPreferencesFile);
    if (!bytes) {
        Log::Error("Preferences {0} could not be read; starting empty", file.string());
        return;
    }
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // below.
    nlohmann::json document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("Preferences {0} are corrupt (not a JSON object); starting empty", file.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would
            // become -1 and pass the check. 2147483647 is kept, 2147483648 is skipped.
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (!fits) {
                Log::Warning("Preference {0} in {1} is out of range; skipped", key, file.string());
                continue;
            }
            entries.emplace(key, Entry(static_cast<std::int32_t>(value.get<std::int64_t>())));
        } else if (value.is_number_float()) {
            entries.emplace(key, Entry(static_cast<float>(value.get<double>())));
        } else if (value.is_string()) {
            entries.emplace(key, Entry(value.get<std::string>()));
        } else {
            Log::Warning("Preference {0} in {1} is neither a number nor a text; skipped", key, file.string());
        }
    }
}

Preferences& Prefs() {
    static std::unique_ptr<Preferences> store;
    std::filesystem::path path = DataPath("prefs.json");
    // A new path destroys the old store, so a reference from an earlier call must not be kept
    // across a change of data folder.
    if (!store || store->File() != path) store = std::make_unique<Preferences>(path);
    return *store;
}

}  // namespace Engine::Storage
