#pragma once
// Telemetry: where the game's telemetry events leave. Each event is a name
// and a parameter map written as one JSON object in the order its keys were
// added; the account-kit controller adds the common header and sends it.
// That controller exists only when the build enables the kit, and it
// installs itself as the sink here; without a sink nothing is sent.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Quor::Analytics {

// An event's keys and values in key order.
using LogParams = nlohmann::ordered_json;

class ITelemetrySink {
public:
    virtual ~ITelemetrySink() = default;
    virtual void SendLogEvent(const std::string& eventName, const LogParams& parameters) = 0;
};

class Telemetry {
public:
    Telemetry() = delete;

    // The sink must outlive its installation; nullptr uninstalls.
    static void Install(ITelemetrySink* sink);
    static ITelemetrySink* Sink();
    // Hands the event to the sink; false (nothing sent) without one.
    static bool Send(std::string_view eventName, const LogParams& parameters);
};

}  // namespace Quor::Analytics
