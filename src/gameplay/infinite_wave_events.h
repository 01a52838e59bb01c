#pragma once
// InfiniteWaveEvents: the infinite-waves match's static wave notifications.
// They sit here, below the curses and the loot that follow them, while the
// match itself (InfiniteWavesPvpMode, which carries them under its own name)
// sits above the curses its opponents send.

#include "engine/event/multicast_event.h"

namespace Quor {

class InfiniteWaveEvents {
    // The static events below, cleared together by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    // A wave has been spawned; the wave number.
    static inline Engine::MulticastEvent<int> InfiniteWaveStarted{StaticEvents()};
    // The local player killed the last enemy of the wave; the wave number.
    static inline Engine::MulticastEvent<int> InfiniteWaveCleared{StaticEvents()};
};

}  // namespace Quor
