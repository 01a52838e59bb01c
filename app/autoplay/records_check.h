#pragma once
// RecordsCheck: what the game server holds of the player against what the
// client holds after a session: currencies and energies by id, owned gear by
// uid, the chapter statistics, and that no run is open.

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
}

namespace QuorApp::Autoplay {

// One readable line per difference; empty when the records agree.
std::vector<std::string> CompareRecords(const Quor::GameApi::DataObjects::UserData& server,
                                        const Quor::Inventory& client, const Quor::UI::UnlockDisplayData* chapters);

}  // namespace QuorApp::Autoplay
