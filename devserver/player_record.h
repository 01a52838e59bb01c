#pragma once
// One player's stored record, in the shape the user-data reply sends, with
// the operations the endpoints apply to it. The next gear uid travels with it.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::DevServer {

class Catalogue;

class PlayerRecord {
public:
    PlayerRecord(const nlohmann::json& record, std::int64_t nextUid);
    ~PlayerRecord();
    PlayerRecord(PlayerRecord&&) noexcept;
    PlayerRecord& operator=(PlayerRecord&&) noexcept;

    nlohmann::json& Json() { return *record; }
    const nlohmann::json& Json() const { return *record; }
    std::int64_t NextUid() const { return nextUid; }
    std::int64_t TakeUid() { return nextUid++; }

    // The owned gear model with that uid, or nullptr.
    const nlohmann::json* FindGear(std::int64_t uid) const;
    nlohmann::json* FindGear(std::int64_t uid);
    // Takes the item out of its gear list and out of every slot naming it; false when not owned.
    bool RemoveGear(std::int64_t uid);
    // The ids of the slots naming the uid, in record order.
    std::vector<int> SlotsHolding(std::int64_t uid) const;
    std::int64_t CurrencyAmount(int rid) const;
    void AddCurrency(int rid, std::int64_t amount);
    void SetSlot(int slotId, std::int64_t uid);
    int Level() const;

    // Adds the resource models to the inventory and returns what was added:
    // gear gets fresh uids (tier and level at least 1), energy keeps its stamp.
    // Models the catalogue does not know are skipped; so are energies when
    // currenciesAndGearOnly is set (the account level-up grants only those).
    nlohmann::json Grant(const Catalogue& catalogue, const nlohmann::json& resources, std::int64_t now,
                         bool currenciesAndGearOnly = false);
    // Adds a gear model that keeps the uid it was given earlier from TakeUid;
    // false, adding nothing, when that uid is owned already or rid is no gear.
    bool AddGear(const Catalogue& catalogue, const nlohmann::json& gear);

private:
    std::unique_ptr<nlohmann::json> record;
    std::int64_t nextUid;
};

}  // namespace Quor::DevServer
