/*
 * Builds the event group on first use, since WaveStarted needs it during static initialisation,
 * and registers its reset hook once.
 */
#include "levels/spawning/wave_controller.h"

#include "engine/runtime/runtime.h"

namespace Quor::LevelPieces {

Engine::EventGroup& WaveController::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("WaveController", [] { events.ClearAll(); }), true);
    return events;
}

}  // namespace Quor::LevelPieces
