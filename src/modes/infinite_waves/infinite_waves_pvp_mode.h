#pragma once
// InfiniteWavesPvpMode: the infinite-waves match against simulated opponents.
// For now it carries only its static wave notifications, which the curse
// controller follows; the mode's rooms, waves and scoreboard come with it.

#include "engine/event/multicast_event.h"

namespace Quor {

class InfiniteWavesPvpMode {
    // The static events below, cleared together by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    // A wave has been spawned; the wave number.
    static inline Engine::MulticastEvent<int> InfiniteWaveStarted{StaticEvents()};
    // The local player killed the last enemy of the wave; the wave number.
    static inline Engine::MulticastEvent<int> InfiniteWaveCleared{StaticEvents()};
};

}  // namespace Quor
