/*
 * Holds the settings and events given to one process-wide kit in memory. Events are recorded only
 * between Start and Stop; Initialize stores the key and id but does not open that window.
 */
#include "services/attribution/attribution_kit.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace Quor {

AttributionKit& AttributionKit::Get() {
    static AttributionKit kit;
    // The initialiser of this static runs once, on the first Get, so the reset hook is not added
    // again by later calls.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("AttributionKit", [] { kit.Reset(); }), true);
    return kit;
}

void AttributionKit::Initialize(std::string key, std::string id, bool listensToConversionData) {
    devKey = std::move(key);
    appId = std::move(id);
    conversionListener = listensToConversionData;
    initialized = true;
}

void AttributionKit::Start() {
    started = true;
    Engine::Log::Info("Attribution kit started{0}", debug ? " (debug)" : "");
}

// Events already recorded stay in the list; only Reset clears them.
void AttributionKit::Stop() {
    if (started) Engine::Log::Info("Attribution kit stopped");
    started = false;
}

void AttributionKit::SendEvent(const std::string& name, const Parameters& parameters) {
    if (!started) {
        Engine::Log::Warning("Attribution event {0} dropped: the kit is not started", name);
        return;
    }
    sent.emplace_back(name, parameters);
    if (debug) Engine::Log::Info("Attribution event sent: {0}", name);
}

}  // namespace Quor
