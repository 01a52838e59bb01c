/*
 * Keeps the player's talents in step with the server's record and with purchases. Init replays the
 * owned levels into BaseTalent objects, which change the hero attributes; PurchaseRandomTalent
 * sends a request, and its answer goes through ApplyPurchase. talentCount ties these together,
 * because it is both the number of purchases made and the index of the next price. Init adds to
 * that count without resetting it, so it is meant to run once per controller.
 */
#include "server/talents/talent_controller.h"

#include "engine/log/log.h"
#include "server/api/methods/talents_api.h"
#include "server/data/game_data.h"
#include "server/data/resource_models.h"
#include "server/data/user_data.h"
#include "server/inventory/inventory.h"

namespace Quor::Talents {

using GameApi::Methods::TalentsApi;

TalentController::TalentController(const GameApi::DataObjects::GameData& gameData, TalentServices services)
    : talentConfig(gameData.TalentConfig), services(services) {}

TalentController::~TalentController() = default;

void TalentController::Init(const GameApi::DataObjects::UserData& userData) {
    for (const auto& owned : userData.TalentProgression.Talents) {
        // Counted before the id is resolved, so a talent the lookup does not know still moves the
        // price on, though it gets no BaseTalent.
        talentCount += owned.Level;
        const TalentType type = services.talentData ? services.talentData->GetTalentType(owned.Id) : TalentType::None;
        SetTalentLevel(type, owned.Level);
    }
}

void TalentController::SetTalentLevel(TalentType type, int level) {
    // An existing talent is changed in place, so BaseTalent applies only the difference in levels
    // instead of the whole bonus again.
    if (const auto found = talentDictionary.find(type); found != talentDictionary.end()) {
        found->second->SetLevel(level);
        return;
    }
    if (!IsTalentKind(type) || !services.talentData) {
        Engine::Log::Error("Unhandled talent type: {0}", TalentTypeName(type));
        return;
    }
    auto talent = std::make_unique<BaseTalent>(type, *services.talentData, services.attributes);
    talent->SetLevel(level);
    talentDictionary.emplace(type, std::move(talent));
}

int TalentController::GetTalentLevel(TalentType type) const {
    const auto found = talentDictionary.find(type);
    // This is the level after BaseTalent has clamped it to the authored limit, so it can be lower
    // than the level in the player's record.
    return found == talentDictionary.end() ? 0 : found->second->Level();
}

bool TalentController::IsMaxLevel(int id, int level) const {
    for (const auto& info : talentConfig.talents)
        if (info.id == id) return level >= info.maxLevel;
    return true;
}

bool TalentController::IsMaxLevel(TalentType type, int level) const {
    // Without a lookup the id is 0, and the result then depends on whether the catalogue lists
    // that id.
    return IsMaxLevel(services.talentData ? services.talentData->GetId(type) : 0, level);
}

bool TalentController::IsTalentMaxLevel(TalentType type) const { return IsMaxLevel(type, GetTalentLevel(type)); }

bool TalentController::IsTalentMaxLevel(int id) const {
    const TalentType type = services.talentData ? services.talentData->GetTalentType(id) : TalentType::None;
    return IsMaxLevel(id, GetTalentLevel(type));
}

bool TalentController::IsAtMaxTalentPurchases() const {
    // The length of the price list is the purchase limit: with three prices, counts 0 to 2 can
    // still buy and 3 cannot.
    return talentCount >= static_cast<int>(talentConfig.costAmounts.size());
}

int TalentController::GetCurrentTalentGoldCost() const {
    // Outside the list (the limit reached, negative record levels) there is no price to read.
    if (talentCount < 0 || talentCount >= static_cast<int>(talentConfig.costAmounts.size())) return 0;
    return talentConfig.costAmounts[static_cast<std::size_t>(talentCount)].amount;
}

bool TalentController::CanAffordTalentPurchase() const {
    if (IsAtMaxTalentPurchases() || !services.inventory) return false;
    return services.inventory->CurrencyCheck(talentConfig.talentCurrencyId, GetCurrentTalentGoldCost());
}

void TalentController::PurchaseRandomTalent(std::function<void(TalentType)> callback) {
    if (IsAtMaxTalentPurchases() || !CanAffordTalentPurchase()) return;
    if (!services.requests) return Engine::Log::Error("No request queue: the talent purchase is not sent");
    // The answer holds only a weak pointer, so a controller destroyed meanwhile is neither kept
    // alive nor touched.
    std::weak_ptr<TalentController*> owner = self;
    TalentsApi::Buy()
        .SetCallback([owner, callback = std::move(callback)](const TalentsApi::BuyResponse& reply) {
            if (auto controller = owner.lock()) (*controller)->ApplyPurchase(reply.talentId, callback);
        })
        .SetErrorHandler([](const GameApi::Request&, const GameApi::Response&) {
            return GameApi::ErrorHandlerResult::Unhandled;
        })
        .Send(*services.requests);
}

void TalentController::ApplyPurchase(int talentId, const std::function<void(TalentType)>& callback) {
    const TalentType type = services.talentData ? services.talentData->GetTalentType(talentId) : TalentType::None;
    // Read before the count moves on: with prices 100 and 200 and a count of 0, this purchase
    // costs 100 and the next one 200.
    const int price = GetCurrentTalentGoldCost();
    talentCount += 1;
    if (services.inventory)
        services.inventory->ConsumeResource(
            GameApi::DataObjects::CurrencyResourceModel(talentConfig.talentCurrencyId, std::int64_t{price}));
    const int current = GetTalentLevel(type);
    // A talent already at its maximum is only logged; the payment and the count above stand, and
    // the event and callback below still run.
    if (IsMaxLevel(type, current)) Engine::Log::Error("{0} is already max level.", TalentTypeName(type));
    else SetTalentLevel(type, current + 1);
    TalentGained.Raise(type);
    if (callback) callback(type);
}

}  // namespace Quor::Talents
