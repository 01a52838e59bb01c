/*
 * Holds the one installed sink pointer and forwards events to it; nothing is queued, so an event
 * sent without a sink is gone.
 */
#include "services/analytics/telemetry.h"

#include "engine/runtime/runtime.h"

namespace Quor::Analytics {

namespace {

// Returned by reference so that Install can assign through it; the first call also registers the
// reset hook.
ITelemetrySink*& InstalledSink() {
    static ITelemetrySink* sink = nullptr;
    // A test's sink must not outlive the test that installed it.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("Telemetry", [] { sink = nullptr; }), true);
    return sink;
}

}  // namespace

void Telemetry::Install(ITelemetrySink* sink) { InstalledSink() = sink; }
ITelemetrySink* Telemetry::Sink() { return InstalledSink(); }

bool Telemetry::Send(std::string_view eventName, const LogParams& parameters) {
    ITelemetrySink* sink = InstalledSink();
    if (!sink) return false;
    sink->SendLogEvent(std::string(eventName), parameters);
    return true;
}

}  // namespace Quor::Analytics
