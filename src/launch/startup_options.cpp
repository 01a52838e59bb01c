/*
 * Holds one set of options in a function-local static, created on first use together with the
 * reset hook that puts the defaults back.
 */
#include "launch/startup_options.h"

#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"

namespace Quor {

namespace {
StartupOptions& Stored() {
    static StartupOptions options;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("StartupOptions", [] { ApplyStartupOptions({}); }), true);
    return options;
}
}  // namespace

void ApplyStartupOptions(const StartupOptions& options) {
    Stored() = options;
    // Without a rate the display keeps its current one; a rejected rate still stays in the stored
    // options.
    if (options.refreshRate) {
        if (*options.refreshRate > 0) Engine::Application::SetDisplayRefreshRate(*options.refreshRate);
        else Engine::Log::Warning("Ignoring display refresh rate {0}: it must be above 0", *options.refreshRate);
    }
}

const StartupOptions& CurrentStartupOptions() { return Stored(); }

}  // namespace Quor
