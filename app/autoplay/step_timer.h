#pragma once
// StepTimer: the wall time of each fixed step (the components' FixedUpdate and
// the physics world's step), gathered per room and logged as the room's
// median and worst.

#include "engine/runtime/runtime.h"

#include <chrono>
#include <vector>

namespace QuorApp::Autoplay {

class StepTimer {
public:
    StepTimer();
    ~StepTimer();
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

    // Marks the start of a frame: the first fixed step is timed from here.
    void BeginFrame();
    // Logs the room's figures and starts afresh; nothing for a room without steps.
    void ReportRoom(int room);

    struct Figures {
        double medianMs = 0.0;
        double worstMs = 0.0;
        std::size_t steps = 0;
    };
    // Median and worst of the samples (zeros for none).
    static Figures Summarise(std::vector<double> samplesMs);

private:
    using Clock = std::chrono::steady_clock;
    Engine::Runtime::SystemId inputSystem = 0;
    Engine::Runtime::SystemId stepSystem = 0;
    Clock::time_point mark;
    std::vector<double> samplesMs;
};

}  // namespace QuorApp::Autoplay
