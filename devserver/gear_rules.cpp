/*
 * Reads gear prices and refunds out of the catalogue's JSON tables. Lookups go through Row, which
 * answers nullptr outside a table; UpgradeCost turns that into no price, while DismantleRefund
 * lets Int32Member turn it into 0. Sums and products wrap at 32 bits.
 */
#include "devserver/gear_rules.h"

#include "devserver/catalogue.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

namespace {

constexpr const char* kGearLists[] = {"weapons", "equipment", "launchers", "ultimates"};

const nlohmann::json& UpgradeTables(const Catalogue& catalogue) { return catalogue.Section("gear_upgrades"); }

const nlohmann::json* Row(const nlohmann::json& list, std::int64_t index) {
    // The sign is tested before the cast, as -1 would become a huge unsigned index.
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

std::int32_t Int32Member(const nlohmann::json* record, const char* key) {
    return record != nullptr ? static_cast<std::int32_t>(IntMember(*record, key)) : 0;
}

// Wrapping 32-bit arithmetic, as the client's int maths behaves.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    // The product is taken unsigned because signed overflow is undefined in C++. 65536 times 65536
    // wraps to 0.
    return Wrap(static_cast<std::int64_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)));
}
std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) return 0;
    // The one quotient that does not fit in 32 bits; dividing would be undefined, so the wrapped
    // result is returned.
    if (a == INT32_MIN && b == -1) return a;
    return a / b;
}

}  // namespace

std::optional<int> GoldCurrency(const Catalogue& catalogue) {
    for (const auto& currency : ListMember(catalogue.Json(), "currencies"))
        if (currency.value("tag", nlohmann::json()).is_string() && currency["tag"] == "gold")
            return static_cast<int>(IntMember(currency, "id"));
    return std::nullopt;
}

int TokenCurrency(const Catalogue& catalogue, int rid) {
    // The lists are searched in this order and the first match wins, so an id found in two lists
    // takes its token from the earlier one.
    for (const char* list : kGearLists)
        for (const auto& gear : ListMember(catalogue.Json(), list))
            if (IntMember(gear, "id", -1) == rid) return static_cast<int>(IntMember(gear, "token"));
    return 0;
}

const nlohmann::json* TierRow(const Catalogue& catalogue, std::int64_t tier) {
    // Tiers count from 1 and rows from 0: tier 1 reads row 0, and tier 0 becomes index -1, which
    // Row rejects.
    return Row(ListMember(UpgradeTables(catalogue), "tiers"), tier - 1);
}

int TierCount(const Catalogue& catalogue) {
    return static_cast<int>(ListMember(UpgradeTables(catalogue), "tiers").size());
}

std::optional<GearCost> UpgradeCost(const Catalogue& catalogue, std::int64_t tier, std::int64_t level) {
    const nlohmann::json* tierRow = TierRow(catalogue, tier);
    if (tierRow == nullptr || level >= IntMember(*tierRow, "max_level")) return std::nullopt;
    // The row index is the current level, so going from level 0 to 1 costs row 0. A negative level
    // passes the max_level test but finds no row here.
    const nlohmann::json* cost = Row(ListMember(UpgradeTables(catalogue), "level_costs"), level);
    if (cost == nullptr) return std::nullopt;
    return GearCost{Int32Member(cost, "currency"), Int32Member(cost, "tokens")};
}

GearCost DismantleRefund(const Catalogue& catalogue, std::int64_t tier, std::int64_t level) {
    const std::int32_t percent = static_cast<std::int32_t>(IntMember(UpgradeTables(catalogue), "dismantle_refund"));
    const nlohmann::json* tierRow = TierRow(catalogue, tier);
    // Refund rows sit one below the level: level 3 reads row 2, and level 0 has no row and adds
    // nothing.
    const nlohmann::json* refundRow = Row(ListMember(UpgradeTables(catalogue), "level_costs"), level - 1);
    const auto part = [percent](const nlohmann::json* row, const char* key) {
        // Multiplying before dividing keeps the precision: 75 at 50 percent is 3750 / 100, cut to
        // 37.
        return Divide(Multiply(Int32Member(row, key), percent), 100);
    };
    // The tier's base amounts are added whole; the percentage applies to the level's part alone.
    return GearCost{Wrap(static_cast<std::int64_t>(Int32Member(tierRow, "base_currency")) +
                         part(refundRow, "currency_refund")),
                    Wrap(static_cast<std::int64_t>(Int32Member(tierRow, "base_tokens")) + part(refundRow, "token_refund"))};
}

}  // namespace Quor::DevServer
