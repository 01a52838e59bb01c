/*
 * Links an object's Health to the shared DroppingLoot event: Awake finds the Health, enabling
 * subscribes to its Dying, and disabling ends that subscription.
 */
#include "rooms/pickups/loot_dropper.h"

#include "combat/health.h"
#include "engine/object/game_object.h"
#include "engine/runtime/runtime.h"

#include <utility>

namespace Quor::Pickups {

// Built on first use, so the group exists when the static DroppingLoot is initialised with it. The
// static bool makes the reset hook register once.
Engine::EventGroup& LootDropper::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("LootDropper", [] { events.ClearAll(); }), true);
    return events;
}

void LootDropper::Awake() { health = GetComponent<Combat::Health>(); }

void LootDropper::OnEnable() {
    if (Combat::Health* own = health.Get()) dying = own->Dying.Subscribe([this](Combat::Health&) { OnDying(); });
}

void LootDropper::OnDisable() { dying.Reset(); }

void LootDropper::OnDying() {
    if (pendingLoot.empty()) return;
    // Forgotten before the listeners run: a death notice they cause drops nothing more.
    Loot loot = std::exchange(pendingLoot, {});
    // The list is a local passed by reference, so a listener that keeps it must copy it.
    DroppingLoot.Raise(loot, GetTransform());
}

}  // namespace Quor::Pickups
