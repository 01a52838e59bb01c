#pragma once
// The stored form of LocalConfig::LocalData: one binary object graph whose
// root is the class "Quor.LocalConfig+LocalData", the layout the standard
// runtime's binary formatter reads and writes for that class. The reader
// treats the file as untrusted: it builds a generic record tree only, with
// capped size, depth and value count, and accepts pair lists as ValueTuple
// or Tuple and enum values as Int32 or as records of the enum's class.

#include "core/local_config/local_data.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quor::LocalSettingsFile {

inline constexpr const char* kRecordClass = "Quor.LocalConfig+LocalData";
inline constexpr const char* kGameLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kTalentTypeClass = "Quor.Talents.TalentType";
inline constexpr const char* kSfxCategoryClass = "Quor.Audio.SfxCategory";

// Larger files are refused unread.
inline constexpr std::size_t kMaxFileBytes = 1u << 20;

struct ReadOutcome {
    std::optional<LocalConfig::LocalData> record;  // set on success
    std::string error;                             // why the bytes were refused
};

// A record holding exactly the members the bytes hold; members the bytes
// lack stay zero, false or empty. Bytes after the end record are ignored.
ReadOutcome Read(std::span<const std::uint8_t> bytes);

// Every member in stored order, pair lists as ValueTuple`2 with enum values
// as records of their enum class (what the formatter writes).
std::vector<std::uint8_t> Write(const LocalConfig::LocalData& record);

}  // namespace Quor::LocalSettingsFile
