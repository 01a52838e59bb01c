#include "server/talents/talent_controller.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "server/data/game_data.h"
#include "server/data/user_data.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Quor::Talents {

namespace {

constexpr std::array<std::string_view, 11> kTypeNames = {
    "None",        "MaxHpBoost",    "AttackBoost",     "HealingPickupBoost", "ArmorPickupBoost", "DamageResistance",
    "LevelUpHeal", "EquipmentBoost", "TimeRewardBoost", "StartingAbility",    "SuitBoost",
};

std::string TypeName(TalentType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kTypeNames.size())) return std::to_string(value);
    return std::string(kTypeNames[static_cast<std::size_t>(value)]);
}

bool IsTalentKind(TalentType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 10;
}

}  // namespace

void TalentConfig::TalentDataEntry::Describe(Engine::Content::TypeBuilder<TalentDataEntry>& type) {
    type.Field("id", &TalentDataEntry::id).Field("type", &TalentDataEntry::type).Field("limit", &TalentDataEntry::limit);
}

void TalentConfig::Describe(Engine::Content::TypeBuilder<TalentConfig>& type) {
    type.Field("talentData", &TalentConfig::talentData);
}

// --- TalentData ----------------------------------------------------------------------

TalentData::TalentData(const TalentConfig& config) {
    for (const TalentConfig::TalentDataEntry& entry : config.talentData) {
        if (talentDataByType.contains(entry.type) || talentDataById.contains(entry.id)) {
            Engine::Log::Error("Duplicate talent entry (id {0}, type {1}); the first one is kept", entry.id,
                               TypeName(entry.type));
            continue;
        }
        talentDataByType.emplace(entry.type, entry);
        talentDataById.emplace(entry.id, entry);
    }
}

TalentType TalentData::GetTalentType(int id) const {
    const auto found = talentDataById.find(id);
    if (found != talentDataById.end()) return found->second.type;
    Engine::Log::Error("Unhandled talent type: {0}", id);
    return TalentType::None;
}

int TalentData::GetLimit(TalentType type) const {
    const auto found = talentDataByType.find(type);
    if (found != talentDataByType.end()) return found->second.limit;
    Engine::Log::Error("Unhandled talent type: {0}", TypeName(type));
    return 0;
}

int TalentData::GetId(TalentType type) const {
    const auto found = talentDataByType.find(type);
    if (found != talentDataByType.end()) return found->second.id;
    Engine::Log::Error("Unhandled talent type: {0}", TypeName(type));
    return 0;
}

// --- TalentController ------------------------------------------------------------------

TalentController::TalentController(const GameApi::DataObjects::GameData& gameData)
    : purchaseLimit(static_cast<int>(gameData.TalentConfig.costAmounts.size())) {}

void TalentController::Init(const GameApi::DataObjects::UserData& userData, const TalentData& talentData) {
    for (const auto& owned : userData.TalentProgression.Talents) {
        talentCount += owned.Level;
        const TalentType type = talentData.GetTalentType(owned.Id);
        if (!IsTalentKind(type)) {
            Engine::Log::Error("Unhandled talent type: {0}", TypeName(type));
            continue;
        }
        talentDictionary[type] = std::clamp(owned.Level, 0, std::max(0, talentData.GetLimit(type)));
    }
}

int TalentController::GetTalentLevel(TalentType type) const {
    const auto found = talentDictionary.find(type);
    return found == talentDictionary.end() ? 0 : found->second;
}

}  // namespace Quor::Talents
