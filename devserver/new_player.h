#pragma once
// The record a freshly registered account starts with.

#include <cstdint>
#include <string>

namespace Quor::DevServer {

class Catalogue;
class PlayerRecord;

// Every catalogue currency at 0 plus the starter bundle when one is set, the
// default primary weapon equipped, the start energy full and stamped now,
// level 1, no tutorial and no legal documents accepted.
PlayerRecord CreateNewPlayer(const Catalogue& catalogue, std::int64_t now, const std::string& analyticsId);

}  // namespace Quor::DevServer
