/*
 * Times fixed steps with one shared timestamp, which BeginFrame and the input system set and the
 * step system reads and moves on. When a frame holds several fixed steps, each later one is
 * therefore timed from the end of the step before it. The samples pile up until ReportRoom
 * summarises and drops them.
 */
#include "step_timer.h"

#include "engine/log/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuorApp::Autoplay {

StepTimer::StepTimer() {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // The input phase ends just before the fixed steps, and this step system
    // is added after the physics world's own, so it runs once the world has stepped.
    inputSystem = runtime.AddSystem(Engine::FramePhase::Input, [this] { mark = Clock::now(); });
    stepSystem = runtime.AddSystem(Engine::FramePhase::FixedUpdateAfterComponents, [this] {
        const Clock::time_point now = Clock::now();
        samplesMs.push_back(std::chrono::duration<double, std::milli>(now - mark).count());
        mark = now;
    });
}

// Both callbacks capture this, so they have to leave the runtime before the object goes.
StepTimer::~StepTimer() {
    Engine::Runtime::Get().RemoveSystem(inputSystem);
    Engine::Runtime::Get().RemoveSystem(stepSystem);
}

void StepTimer::BeginFrame() { mark = Clock::now(); }

StepTimer::Figures StepTimer::Summarise(std::vector<double> samples) {
    Figures figures;
    figures.steps = samples.size();
    if (samples.empty()) return figures;
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    // An even count averages the two middle samples: 1, 2, 3 and 10 give 2.5.
    figures.medianMs = samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2.0;
    figures.worstMs = samples.back();
    return figures;
}

void StepTimer::ReportRoom(int room) {
    if (samplesMs.empty()) return;
    const Figures figures = Summarise(std::move(samplesMs));
    // A moved-from vector has no specified content, so it is emptied explicitly before the next
    // room.
    samplesMs.clear();
    Engine::Log::Info("Autoplay: room {0} physics steps: median {1} ms, worst {2} ms over {3} steps", room,
                      fmt::format("{:.3f}", figures.medianMs), fmt::format("{:.3f}", figures.worstMs), figures.steps);
}

}  // namespace QuorApp::Autoplay
