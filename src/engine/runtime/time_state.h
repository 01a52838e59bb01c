#pragma once
// The mutable time state behind Time; only the frame loop writes it.

#include "engine/runtime/time.h"

namespace Engine {

struct Time::State {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

}  // namespace Engine
