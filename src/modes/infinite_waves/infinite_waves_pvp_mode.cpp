/*
 * Owns the mode's static event group, made on the first call and emptied by a reset hook that is
 * added once.
 */
#include "core/modes/infinite_waves/infinite_waves_pvp_mode.h"

#include "engine/runtime/runtime.h"

namespace Quor {

Engine::EventGroup& InfiniteWavesPvpMode::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("InfiniteWavesPvpMode", [] { events.ClearAll(); }), true);
    return events;
}

}  // namespace Quor
