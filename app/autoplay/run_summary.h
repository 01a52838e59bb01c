#pragma once
// RunSummary: what a player would want to hear of the bot's last run once a
// session ends (its outcome, rooms, kills and loot) and how fast it played.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
class ResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace QuorApp::Autoplay {

struct RunSummary {
    int runsEnded = 0;
    std::string outcome{};  // of the last run: "won", "lost" or "stopped"; empty before one ended
    int rooms = 0;
    int kills = 0;
    bool lootClaimed = false;
    // The claimed loot: each currency's total by the catalogue's tag ("gold"),
    // in order of first appearance, and the gear items.
    std::vector<std::pair<std::string, std::int64_t>> currencies{};
    int gearItems = 0;
};

// Fills the summary's loot from a claimed loot list; a currency the catalogue
// does not name is called by its id ("resource 7").
void CountLoot(RunSummary& summary,
               const std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>>& loot,
               const Quor::GameApi::DataObjects::GameData* catalogue);

// One line: "Autoplay summary: the last of 2 runs won after 10 rooms, 87 kills;
// loot 293 gold, 10 gems, 1 gear item; 412.3 s of game time in 3.1 s (133x real time)".
std::string FormatSummary(const RunSummary& summary, double gameSeconds, double wallSeconds);

}  // namespace QuorApp::Autoplay
