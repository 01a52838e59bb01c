#pragma once
// The record a freshly registered account starts with.

#include "devserver/server_options.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::DevServer {

class Catalogue;
class PlayerRecord;

// Every catalogue currency at 0 plus the starter bundle when one is set, each
// of its gear items equipped in the slot of its gear type, then the loadout's
// gear granted and equipped over those, the default primary weapon when no
// primary is equipped yet, the start energy full and stamped now, level 1, no
// tutorial and no legal documents accepted.
PlayerRecord CreateNewPlayer(const Catalogue& catalogue, std::int64_t now, const std::string& analyticsId,
                             const std::vector<StarterGear>& loadout = {});

}  // namespace Quor::DevServer
