#pragma once
// A small key-value store of ints, floats and strings kept in one JSON file
// ("prefs.json" in the data folder for the process-wide store). The file is
// read on first use; Save writes it atomically. A corrupt file is logged and
// read as an empty store.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Storage {

class Preferences {
public:
    // A store kept in file; nothing is read until first use.
    explicit Preferences(std::filesystem::path file);

    // The stored value, or fallback when the key is missing or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0.0f);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    // Sets the value in memory, replacing one of any type; Save writes it.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key);
    // Removes the key in memory; a missing key is ignored.
    void DeleteKey(std::string_view key);
    // Removes every key in memory; the file keeps them until Save.
    void DeleteAll();
    // Writes every entry; false (and logged) when the file could not be written.
    bool Save();

    // The file the store reads and saves.
    const std::filesystem::path& File() const { return file; }

private:
    using Entry = std::variant<std::int32_t, float, std::string>;

    void EnsureLoaded();
    template <typename T> const T* Find(std::string_view key);

    std::filesystem::path file;
    bool loaded = false;
    std::map<std::string, Entry, std::less<>> entries;
};

// The process-wide store in DataPath("prefs.json"). When the data folder
// changes (tests), the store is rebound to the new folder and unsaved
// changes of the old one are dropped.
Preferences& Prefs();

}  // namespace Engine::Storage
