#pragma once
// MenuEvents: the menu screens' notifications to each other, so no screen
// holds another. Each event has one raising operation named for the act;
// raising with no listener does nothing. Screens subscribe when enabled and
// drop their subscription when disabled. All events belong to Group, so a
// test or a shutdown clears them with one call.

#include "engine/event/multicast_event.h"

namespace Quor::Equipment {
class IEquippable;
class IFusible;
}  // namespace Quor::Equipment

namespace Quor::UI {

struct MenuEvents {
    static inline Engine::EventGroup Group;

    // The lobby asked for (the older swipe menu listens).
    static inline Engine::MulticastEvent<> OpenLobby{Group};
    // A menu tab asked for, by its GlobalTabButtonType value.
    static inline Engine::MulticastEvent<int> GlobalTabButtonPress{Group};
    // A snap to a tab page by horizontal and vertical index.
    static inline Engine::MulticastEvent<int, int> SnapToMenu{Group};
    // The menu hero's skin swapped; true swaps to the right.
    static inline Engine::MulticastEvent<bool> BrakkSkinSwap{Group};
    // A gear item picked in the inventory grid.
    static inline Engine::MulticastEvent<Equipment::IEquippable*> InventoryGearSelect{Group};
    // A gear item picked in the fusion list or a fusion slot.
    static inline Engine::MulticastEvent<Equipment::IFusible*> FusionGearSelect{Group};
    // The tab buttons locked (true) or released (false).
    static inline Engine::MulticastEvent<bool> LockGlobalTabButtons{Group};

    static void OpenLobbyScreen() { OpenLobby.Raise(); }
    static void GlobalTabButtonPressed(int index) { GlobalTabButtonPress.Raise(index); }
    static void SnapToMenuTab(int horizontalIndex, int verticalIndex) { SnapToMenu.Raise(horizontalIndex, verticalIndex); }
    static void BrakkSkinSwapped(bool swapRightSelection) { BrakkSkinSwap.Raise(swapRightSelection); }
    static void InventoryGearSelected(Equipment::IEquippable* gear) { InventoryGearSelect.Raise(gear); }
    static void FusionGearSelected(Equipment::IFusible* gear) { FusionGearSelect.Raise(gear); }
    static void GlobalTabButtonsLocked(bool isLocked) { LockGlobalTabButtons.Raise(isLocked); }
};

}  // namespace Quor::UI
