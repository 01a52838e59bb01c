/*
 * Collects attribution events in memory, in the order they were raised. The event methods go
 * through Queue, which appends to one process-wide state that EventQueue exposes and ResetForTests
 * replaces with a fresh one.
 */
#include "services/apps_flyer_controller.h"

#include <fmt/format.h>

#include <cmath>

namespace Quor {

namespace {

struct QueueState {
    std::vector<AppsFlyerController::QueuedEvent> events;
    bool keepEventQueue = true;
    bool allowSendEvents = false;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void AppsFlyerController::AppOpen() { Queue("af_app_open", {}); }

void AppsFlyerController::AppLoad(float loadTimeInSeconds) {
    // Trunc comes first because {:.0f} alone rounds: 3.9 seconds is reported as "3", not "4".
    Queue("af_app_load", {{"af_load_duration", fmt::format("{:.0f}", std::trunc(loadTimeInSeconds))}});
}

void AppsFlyerController::TrySendQueue() {
    // Sending starts with the attribution kit, which arrives with the data-use consent.
    if (!State().allowSendEvents) return;
}

const std::vector<AppsFlyerController::QueuedEvent>& AppsFlyerController::EventQueue() { return State().events; }

void AppsFlyerController::ResetForTests() { State() = QueueState{}; }

void AppsFlyerController::Queue(std::string name, Parameters parameters) {
    if (!State().keepEventQueue) return;
    State().events.emplace_back(std::move(name), std::move(parameters));
    TrySendQueue();
}

}  // namespace Quor
