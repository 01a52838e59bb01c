#pragma once
// The player's talents as far as the run reads them: TalentConfig, the
// authored talent definitions (server id, kind, highest level this client
// applies); TalentData, the lookup built from it; TalentController, the
// talents the player record says are owned, with their levels.
//
// A talent's attribute changes, its texts and purchases come with the talent
// screens; this is the lookup the chapter mode needs (the starting-ability
// talent).

#include "core/local_config/talent_type.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <map>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
class UserData;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::Talents {

class TalentConfig : public Engine::DataAsset {
public:
    struct TalentDataEntry {
        int id = 0;  // the talent's id, as the server names it
        TalentType type = TalentType::None;
        int limit = 0;  // the highest level this client applies
        static void Describe(Engine::Content::TypeBuilder<TalentDataEntry>& type);
    };

    std::vector<TalentDataEntry> talentData;
    static void Describe(Engine::Content::TypeBuilder<TalentConfig>& type);
};

class TalentData {
public:
    // A type or an id that occurs twice is an authoring error: logged, the first kept.
    explicit TalentData(const TalentConfig& config);

    // None (after the error "Unhandled talent type: {0}" with the id) for an unknown id.
    TalentType GetTalentType(int id) const;
    // 0 (after "Unhandled talent type: {0}" with the type's name) for a type the asset lacks.
    int GetLimit(TalentType type) const;
    int GetId(TalentType type) const;

private:
    std::map<TalentType, TalentConfig::TalentDataEntry> talentDataByType;
    std::map<int, TalentConfig::TalentDataEntry> talentDataById;
};

class TalentController {
public:
    // Keeps the catalogue's talent settings; no talents yet.
    explicit TalentController(const GameApi::DataObjects::GameData& gameData);

    // Applies the record's owned talents in order: each adds its level to
    // TalentCount and sets that talent's level (clamped to 0 ... its limit);
    // an id whose type is not a talent kind logs "Unhandled talent type: {0}".
    void Init(const GameApi::DataObjects::UserData& userData, const TalentData& talentData);

    // The owned level; 0 when the talent is not owned.
    int GetTalentLevel(TalentType type) const;
    // The sum of the record's talent levels: the purchases made so far.
    int TalentCount() const { return talentCount; }
    // The catalogue's price list length: how many purchases there can be.
    int PurchaseLimit() const { return purchaseLimit; }

private:
    std::map<TalentType, int> talentDictionary;  // kind -> level
    int talentCount = 0;
    int purchaseLimit = 0;
};

}  // namespace Quor::Talents
