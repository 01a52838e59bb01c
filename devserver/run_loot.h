#pragma once
// A chapter run's loot: the most it can yield, rolled when it starts, and
// what its end grants of the loot the client reports.

#include <nlohmann/json_fwd.hpp>

namespace Quor::DevServer {

class Catalogue;
class DrawSource;
class PlayerRecord;

// The chapter's loot rolls drawn from the drop tables: currencies merged per
// rid, weapons, equipment and launchers each with a fresh uid of the player's
// (tier and level at least 1). Other kinds are left out: a run drops none.
nlohmann::json RollMaxLoot(const Catalogue& catalogue, const nlohmann::json& chapter, DrawSource& draws,
                           PlayerRecord& player);

// The part of the claimed loot that max_loot covers: each currency rid up to
// its max_loot amount, each gear record whose uid max_loot holds, once and
// exactly as max_loot has it. Negative amounts and forged uids give nothing.
nlohmann::json CapRunLoot(const Catalogue& catalogue, const nlohmann::json& claimed, const nlohmann::json& maxLoot);

}  // namespace Quor::DevServer
