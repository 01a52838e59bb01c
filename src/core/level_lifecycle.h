#pragma once
// LevelLifecycle: notices about a level scene as a whole, for the services
// that outlive level scenes (the object pool, the sound manager). The
// gameplay flow raises them; they sit in the core base so that those
// services, which lie below the flow, hear them without including it.

#include "engine/event/multicast_event.h"

namespace Quor {

class LevelLifecycle {
public:
    LevelLifecycle() = delete;

    // The level scene is being left, by its exit (the flow enters Teardown)
    // or by an abort (Aborting): what a service keeps for the level goes.
    static inline Engine::MulticastEvent<> Leaving;
};

}  // namespace Quor
