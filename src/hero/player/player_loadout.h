#pragma once
// IPlayerLoadout: what the hero takes from the application controller when it
// comes to life: the player's inventory (its equipped gear), the persistent
// hero attributes and the local settings (the saved skin). The controller sits
// far above the hero, so it installs an implementation at start-up; tests
// install their own. Each answer may be nullptr ("no game").

namespace Quor {

class BrakkAttributes;
class Inventory;
class LocalConfig;

class IPlayerLoadout {
public:
    virtual ~IPlayerLoadout() = default;
    virtual Inventory* CurrentInventory() = 0;
    virtual BrakkAttributes* HeroAttributes() = 0;
    virtual LocalConfig* Settings() = 0;

    // The installed loadout source, or nullptr. The source must outlive its use.
    static IPlayerLoadout* Installed();
    static void Install(IPlayerLoadout* source);
};

}  // namespace Quor
