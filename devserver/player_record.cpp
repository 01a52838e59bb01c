/*
 * Holds one player's data as a JSON document and changes it in place. Gear, currencies, energies
 * and slots are lists under the inventory; slots refer to gear by uid, so removing gear must clear
 * its slots too. Lookups accept missing parts, while additions create the list they need through
 * InventoryList. Changes stay in memory until the caller saves the record.
 */
#include "devserver/player_record.h"

#include "devserver/catalogue.h"
#include "devserver/time_format.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Quor::DevServer {

namespace {

// FindGear and RemoveGear search these lists, so each name GearList returns must be here too;
// otherwise granted gear could be neither found nor removed.
constexpr const char* kGearLists[] = {"weapons", "equipment", "launchers", "ultimates"};

// A null result means the category is not gear, and both AddGear and Grant rely on that as their
// test.
const char* GearList(ResourceCategory category) {
    switch (category) {
        case ResourceCategory::Weapon: return "weapons";
        case ResourceCategory::Equipment: return "equipment";
        case ResourceCategory::Launcher: return "launchers";
        case ResourceCategory::Ultimate: return "ultimates";
        default: return nullptr;
    }
}

// A member of the wrong type is replaced by an empty one, which drops what it held. The reference
// leads into the record, so changes through it need no writing back.
nlohmann::json& InventoryList(nlohmann::json& record, const char* list) {
    auto& inventory = record["inventory"];
    if (!inventory.is_object()) inventory = nlohmann::json::object();
    auto& entries = inventory[list];
    if (!entries.is_array()) entries = nlohmann::json::array();
    return entries;
}

}  // namespace

// The source is copied, so later changes do not reach the caller's JSON. The next uid must be
// above all uids in the record, as AddGear takes lower ones as already handed out.
PlayerRecord::PlayerRecord(const nlohmann::json& source, std::int64_t nextUid)
    : record(std::make_unique<nlohmann::json>(source)), nextUid(nextUid) {}
// Destroying the record needs the complete JSON type, which this file includes.
PlayerRecord::~PlayerRecord() = default;
// Moving hands over the document, so the moved-from player has none and must not be used until it
// is assigned again.
PlayerRecord::PlayerRecord(PlayerRecord&&) noexcept = default;
PlayerRecord& PlayerRecord::operator=(PlayerRecord&&) noexcept = default;

const nlohmann::json* PlayerRecord::FindGear(std::int64_t uid) const {
    // Zero stands for no item, so it must never match an entry.
    if (uid <= 0) return nullptr;
    const auto inventory = record->find("inventory");
    if (inventory == record->end()) return nullptr;
    // The pointer found here leads into a list and does not outlast a change to that list.
    for (const char* list : kGearLists)
        for (const auto& gear : ListMember(*inventory, list))
            if (IntMember(gear, "uid") == uid) return &gear;
    return nullptr;
}

nlohmann::json* PlayerRecord::FindGear(std::int64_t uid) {
    // Casting const away is allowed because the document itself is not const; this way both
    // versions share one search.
    return const_cast<nlohmann::json*>(std::as_const(*this).FindGear(uid));
}

bool PlayerRecord::RemoveGear(std::int64_t uid) {
    // Checking first leaves the record untouched for an unknown uid. It also proves that the
    // inventory exists, so the lookup below does not create one.
    if (FindGear(uid) == nullptr) return false;
    auto& inventory = (*record)["inventory"];
    for (const char* list : kGearLists) {
        if (!inventory.contains(list) || !inventory[list].is_array()) continue;
        auto& entries = inventory[list];
        // Erasing returns the iterator to the following entry, so the loop advances only when it
        // keeps one.
        for (auto it = entries.begin(); it != entries.end();)
            it = IntMember(*it, "uid") == uid ? entries.erase(it) : it + 1;
    }
    // A slot that held the item is removed altogether, not set to 0. SetSlot adds it again when
    // something is next equipped there.
    if (inventory.contains("slots") && inventory["slots"].is_array()) {
        auto& slots = inventory["slots"];
        for (auto it = slots.begin(); it != slots.end();)
            it = IntMember(*it, "item") == uid ? slots.erase(it) : it + 1;
    }
    return true;
}

std::vector<int> PlayerRecord::SlotsHolding(std::int64_t uid) const {
    std::vector<int> held;
    const auto inventory = record->find("inventory");
    // Without the uid test, asking for 0 would report slots whose item is 0 as holding something.
    if (inventory == record->end() || uid <= 0) return held;
    for (const auto& slot : ListMember(*inventory, "slots"))
        if (IntMember(slot, "item") == uid) held.push_back(static_cast<int>(IntMember(slot, "id")));
    return held;
}

std::int64_t PlayerRecord::CurrencyAmount(int rid) const {
    const auto inventory = record->find("inventory");
    if (inventory == record->end()) return 0;
    for (const auto& currency : ListMember(*inventory, "currencies"))
        if (IntMember(currency, "rid") == rid) return IntMember(currency, "amount");
    return 0;
}

// Negative amounts are spending, and nothing here stops the balance from falling below zero, so
// callers compare it with CurrencyAmount first. An amount of 0 still creates a missing entry,
// which CreateNewPlayer uses to list every currency.
void PlayerRecord::AddCurrency(int rid, std::int64_t amount) {
    auto& currencies = InventoryList(*record, "currencies");
    for (auto& currency : currencies) {
        if (IntMember(currency, "rid") != rid) continue;
        currency["amount"] = IntMember(currency, "amount") + amount;
        return;
    }
    currencies.push_back({{"rid", rid}, {"amount", amount}});
}

// Neither ownership nor the gear type is checked here; Equip does both before calling. The item
// previously in the slot stays in its gear list.
void PlayerRecord::SetSlot(int slotId, std::int64_t uid) {
    auto& slots = InventoryList(*record, "slots");
    for (auto& slot : slots) {
        if (IntMember(slot, "id") != slotId) continue;
        slot["item"] = uid;
        return;
    }
    slots.push_back({{"id", slotId}, {"item", uid}});
}

int PlayerRecord::Level() const {
    const auto player = record->find("player");
    // A record without level data counts as level 1, the level new players start with.
    if (player == record->end() || !player->contains("level")) return 1;
    return static_cast<int>(IntMember((*player)["level"], "current", 1));
}

// Puts in gear that already has a uid, whereas Grant makes new gear with a fresh one. The entry is
// stored as given, with any further members.
bool PlayerRecord::AddGear(const Catalogue& catalogue, const nlohmann::json& gear) {
    const std::int64_t uid = IntMember(gear, "uid");
    const char* list = GearList(catalogue.Category(static_cast<int>(IntMember(gear, "rid", -1))));
    // A uid at or above the next one has not been handed out yet, and accepting it could clash
    // with a later grant. With 8 as the next uid, 7 is accepted if no other gear has it, and 8 is
    // refused.
    if (list == nullptr || uid <= 0 || uid >= nextUid || FindGear(uid) != nullptr) return false;
    InventoryList(*record, list).push_back(gear);
    return true;
}

// The returned list names what was really added, with the new uids, so handlers can send it as the
// reply. Resources that were skipped do not appear in it.
nlohmann::json PlayerRecord::Grant(const Catalogue& catalogue, const nlohmann::json& resources, std::int64_t now,
                                   bool currenciesAndGearOnly) {
    nlohmann::json granted = nlohmann::json::array();
    if (!resources.is_array()) return granted;
    for (const auto& resource : resources) {
        // A resource without a rid gets -1, so that it is not taken for a resource with rid 0.
        const std::int64_t rid = IntMember(resource, "rid", -1);
        const ResourceCategory category = catalogue.Category(static_cast<int>(rid));
        if (category == ResourceCategory::Currency) {
            const std::int64_t amount = IntMember(resource, "amount");
            AddCurrency(static_cast<int>(rid), amount);
            granted.push_back({{"rid", rid}, {"amount", amount}});
        } else if (const char* list = GearList(category)) {
            // Each gear resource makes exactly one item, as its amount is not read. Tier and level
            // are raised to at least 1, so a level of 0 in the catalogue becomes 1.
            nlohmann::json gear = {{"rid", rid},
                                   {"uid", TakeUid()},
                                   {"tier", std::max<std::int64_t>(1, IntMember(resource, "tier", 1))},
                                   {"level", std::max<std::int64_t>(1, IntMember(resource, "level", 1))}};
            // The record gets a copy first, because the next line moves the item into the result.
            InventoryList(*record, list).push_back(gear);
            granted.push_back(std::move(gear));
        } else if (category == ResourceCategory::Energy && !currenciesAndGearOnly) {
            const std::int64_t amount = IntMember(resource, "amount");
            auto& energies = InventoryList(*record, "energies");
            auto held = std::find_if(energies.begin(), energies.end(),
                                     [rid](const nlohmann::json& e) { return IntMember(e, "rid") == rid; });
            // Energy already held keeps its regen_epoch and just gains the amount, so 3 plus 5
            // gives 8 with no cap applied here. Only a new entry is stamped with the current time,
            // converted from seconds to ticks.
            if (held != energies.end()) (*held)["amount"] = IntMember(*held, "amount") + amount;
            else energies.push_back({{"rid", rid}, {"amount", amount}, {"regen_epoch", UnixSecondsToTicks(now)}});
            granted.push_back({{"rid", rid}, {"amount", amount}});
        } else if (category == ResourceCategory::Unknown) {
            // Energy left out by the flag also gets as far as this test but is not logged, since
            // its category is known.
            Engine::Log::Warning("Skipping a granted resource with unknown rid {0}", rid);
        }
    }
    return granted;
}

}  // namespace Quor::DevServer
