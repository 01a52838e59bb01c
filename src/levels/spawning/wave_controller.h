#pragma once
// WaveController: the notice that a numbered wave of a room's fight began.
// Only the static event exists so far; the waves themselves (their timer and
// the enemy count that ends one) come with the wave controller component.

#include "engine/event/multicast_event.h"

namespace Quor::LevelPieces {

class WaveController {
    // Cleared by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    WaveController() = delete;

    // Raised with the wave's number (from 1) when it begins.
    static inline Engine::MulticastEvent<int> WaveStarted{StaticEvents()};
};

}  // namespace Quor::LevelPieces
