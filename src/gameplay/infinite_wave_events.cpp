/*
 * Keeps both wave notifications in one event group, created on first use and emptied by a runtime
 * reset hook.
 */
#include "gameplay/infinite_wave_events.h"

#include "engine/runtime/runtime.h"

namespace Quor {

Engine::EventGroup& InfiniteWaveEvents::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("InfiniteWaveEvents", [] { events.ClearAll(); }), true);
    return events;
}

}  // namespace Quor
