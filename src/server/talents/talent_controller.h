#pragma once
// TalentController: the talents the player owns, the purchase count (the sum
// of the owned levels) and purchases. The server picks the talent a purchase
// raises; the price is the next entry of the catalogue's price list, paid
// locally when the answer arrives. One per catalogue download.

#include "engine/event/multicast_event.h"
#include "server/data/catalogue_settings.h"
#include "server/talents/base_talent.h"

#include <functional>
#include <map>
#include <memory>

namespace Quor {
class BrakkAttributes;
class Inventory;
}  // namespace Quor

namespace Quor::GameApi {
class IRequestHandler;
namespace DataObjects {
class GameData;
class UserData;
}  // namespace DataObjects
}  // namespace Quor::GameApi

namespace Quor::Talents {

// What the controller works with; any of them may be absent.
struct TalentServices {
    const TalentData* talentData = nullptr;
    BrakkAttributes* attributes = nullptr;
    Inventory* inventory = nullptr;
    GameApi::IRequestHandler* requests = nullptr;
};

class TalentController {
public:
    Engine::MulticastEvent<TalentType> TalentGained;

    // Keeps the catalogue's talent settings; no talents yet.
    TalentController(const GameApi::DataObjects::GameData& gameData, TalentServices services);
    ~TalentController();
    TalentController(const TalentController&) = delete;
    TalentController& operator=(const TalentController&) = delete;

    // Applies the record's owned talents in order: each adds its level to
    // TalentCount and sets that talent's level.
    void Init(const GameApi::DataObjects::UserData& userData);

    // The owned level; 0 when the talent is not owned.
    int GetTalentLevel(TalentType type) const;
    int TalentCount() const { return talentCount; }

    // At the catalogue's max_level; an id the catalogue does not list counts as maxed.
    bool IsMaxLevel(int id, int level) const;
    bool IsMaxLevel(TalentType type, int level) const;
    bool IsTalentMaxLevel(TalentType type) const;
    bool IsTalentMaxLevel(int id) const;

    bool IsAtMaxTalentPurchases() const;
    // The next purchase's price; 0 once the price list is used up.
    int GetCurrentTalentGoldCost() const;
    bool CanAffordTalentPurchase() const;
    // Sends the purchase when one is left and affordable; callback runs after TalentGained.
    void PurchaseRandomTalent(std::function<void(TalentType)> callback = nullptr);
    // The purchase answer's effect: pays, counts and raises the named talent.
    void ApplyPurchase(int talentId, const std::function<void(TalentType)>& callback);

private:
    void SetTalentLevel(TalentType type, int level);

    std::map<TalentType, std::unique_ptr<BaseTalent>> talentDictionary;
    GameApi::DataObjects::Talents::TalentConfig talentConfig;
    TalentServices services;
    int talentCount = 0;
    // Answers that arrive after this controller is gone find it expired.
    std::shared_ptr<TalentController*> self = std::make_shared<TalentController*>(this);
};

}  // namespace Quor::Talents
