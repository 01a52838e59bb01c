#pragma once
// IMenuHost: what the menu screens need of the application controller, which
// sits above them: the player's inventory, the chapter registry and the way
// into a game mode. The controller implements it and installs it once
// (UseMenuHost); without a host the screens show nothing to act on.

namespace Quor {
class Inventory;
enum class ModeType : int;
}  // namespace Quor
namespace Quor::Registries {
class ChapterRegistry;
}

namespace Quor::UI {

class IMenuHost {
public:
    virtual ~IMenuHost() = default;
    // nullptr before the catalogue arrived.
    virtual Inventory* GetInventory() = 0;
    virtual const Registries::ChapterRegistry* ChapterRegistry() = 0;
    // GameController.EnterMode.
    virtual void EnterMode(ModeType mode) = 0;
};

// The host must outlive its use; nullptr removes it.
void UseMenuHost(IMenuHost* host);
IMenuHost* CurrentMenuHost();

}  // namespace Quor::UI
