#pragma once
// RecordsCheck: what the game server holds of the player against what the
// client holds after a session: currencies and energies by id, owned gear by
// uid, the chapter statistics, and that no run is open.

#include <memory>
#include <string>
#include <vector>

namespace Quor {
class Inventory;
}
namespace Quor::UI {
class UnlockDisplayData;
}
namespace Quor::GameApi::DataObjects {
class UserData;
class ResourceModel;
}

namespace QuorApp::Autoplay {

// One readable line per difference; empty when the records agree.
std::vector<std::string> CompareRecords(const Quor::GameApi::DataObjects::UserData& server,
                                        const Quor::Inventory& client, const Quor::UI::UnlockDisplayData* chapters);

// The names of the weapon slots (primary, secondary, launcher, ultimate)
// that the server's record leaves empty, or fills with a uid its list of that
// kind of gear (weapons, launchers, ultimates) does not hold; empty when all
// four hold their gear.
std::vector<std::string> EmptyLoadoutSlots(const Quor::GameApi::DataObjects::UserData& server);

using LootList = std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>>;

// What the server granted at a run's end against what the client claimed,
// item by item: each claimed currency up to the run's most of it (merged by
// rid), each claimed gear item the most holds, with its rid, once; nothing
// else. One readable line per difference; empty when they agree.
std::vector<std::string> CompareGrantedLoot(const LootList& claimed, const LootList& maxLoot, const LootList& granted);

}  // namespace QuorApp::Autoplay
