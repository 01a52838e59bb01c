/*
 * Holds the application settings in one file-wide struct that the static accessors read and write,
 * and derives the frame interval from them.
 */
#include "engine/runtime/application.h"

#include <algorithm>

namespace Engine {
namespace {
struct Settings {
    int targetFrameRate = -1;
    int vSyncCount = 0;
    int refreshRate = 60;
    bool headless = true;
    bool quitting = false;
    bool paused = false;
};
Settings gSettings;
}  // namespace

int Application::TargetFrameRate() { return gSettings.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { gSettings.targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return gSettings.vSyncCount; }
void Application::SetVSyncCount(int count) { gSettings.vSyncCount = std::clamp(count, 0, 4); }
int Application::DisplayRefreshRate() { return gSettings.refreshRate; }
// At least 1, because FrameInterval divides by it.
void Application::SetDisplayRefreshRate(int hertz) { gSettings.refreshRate = std::max(hertz, 1); }

// Vertical sync wins over the target rate: a count of 2 at 60 Hz gives 2/60, about 0.033 s,
// whatever the target. Without either, one refresh is used.
double Application::FrameInterval() {
    // The cast avoids integer division, which would make 2/60 zero.
    if (gSettings.vSyncCount > 0) return static_cast<double>(gSettings.vSyncCount) / gSettings.refreshRate;
    if (gSettings.targetFrameRate > 0) return 1.0 / gSettings.targetFrameRate;
    return 1.0 / gSettings.refreshRate;
}

bool Application::IsHeadless() { return gSettings.headless; }
void Application::SetHeadless(bool headless) { gSettings.headless = headless; }
void Application::Quit() { gSettings.quitting = true; }
bool Application::IsQuitting() { return gSettings.quitting; }
bool Application::IsPaused() { return gSettings.paused; }
void Application::SetPaused(bool paused) { gSettings.paused = paused; }
void Application::ClearQuit() { gSettings.quitting = false; }
// Also clears the quit and pause flags.
void Application::ResetSettings() { gSettings = Settings{}; }

}  // namespace Engine
