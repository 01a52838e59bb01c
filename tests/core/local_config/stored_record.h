#pragma once
// Builds settings files the way the standard runtime's formatter lays them
// out, member by member, so tests can make records of any version and form.

#include "engine/nrbf/type_ref.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Nrbf {
class Graph;
class ClassObject;
}  // namespace Engine::Nrbf

namespace Quor::Testing {

enum class PairForm { ValueTuple, Tuple };

// A stored record; the values differ from every default so a test can see
// which ones survived. Members named in `omitted` are left out of the file.
struct StoredRecord {
    bool isMuted = true;
    bool isMusicMuted = true;
    bool isSfxMuted = true;
    float volume = 0.25f;
    float musicVolume = 0.5f;
    float sfxVolume = 0.75f;
    std::int32_t weaponSwapButtonPos = 1;
    std::int32_t currentBrakkSkinIndex = 2;
    std::int32_t selectedChapterId = 7;
    std::vector<std::pair<std::int32_t, std::int32_t>> talents = {{2, 3}, {9, 1}};
    std::int32_t version = 20;
    std::string clientVersion = "1.4.2";
    bool performanceMode = false;
    bool confirmCrystalSpend = false;
    // Generic 0.1, Menu 0.2, ... MusicStinger 1.1.
    std::vector<std::pair<std::int32_t, float>> sfxCategoryVolumeScalars = DistinctScalars();
    std::vector<std::int64_t> newEquipmentFlagged = {9000000000, 17};
    std::vector<std::string> completedTutorials = {"hub", "gear \xC3\xBC"};

    std::set<std::string> omitted;
    PairForm pairForm = PairForm::ValueTuple;
    Engine::Nrbf::EnumEncoding enumEncoding = Engine::Nrbf::EnumEncoding::Record;
    // Appends members after the stored ones (foreign or mistyped members).
    std::function<void(Engine::Nrbf::Graph&, Engine::Nrbf::ClassObject&)> addMembers;

    static std::vector<std::pair<std::int32_t, float>> DistinctScalars();
};

std::vector<std::uint8_t> BuildSettingsFile(const StoredRecord& record);

}  // namespace Quor::Testing
