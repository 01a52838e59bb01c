/*
 * Keeps the session token and runs the heartbeat loop on the owner component. The loop and
 * SendHeartbeat share lastHeartbeatTime, so a heartbeat sent from elsewhere pushes back the next
 * one.
 */
#include "launch/server_session.h"

#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "launch/component_part.h"
#include "server/api/methods/auth_api.h"
#include "server/api/network_request_handler.h"

#include <utility>

namespace Quor {

using GameApi::Methods::AuthApi;

ServerSession::ServerSession(Engine::Component& owner) : owner(owner) {}

void ServerSession::Init(NetworkRequestHandler* requestQueue) { queue = requestQueue; }

void ServerSession::StartSession(std::string token, std::int64_t sessionId) {
    sessionToken = std::move(token);
    quorSessionId = sessionId;
    isAuthenticated = true;
    // Without a queue the token is only stored here, so Init should come before StartSession.
    if (queue) queue->SetSessionToken(sessionToken);
    Engine::Log::Info("Session {0} started", sessionId);
}

void ServerSession::StartHeartbeat() {
    // Ends a loop that is already running, so a second call does not leave two.
    StopHeartbeat();
    lastHeartbeatTime = Engine::Time::RealtimeSinceStartup();
    heartbeatRoutine = owner.StartRoutine(DoHeartbeat());
}

void ServerSession::StopHeartbeat() { StopRoutineIfRunning(owner, heartbeatRoutine); }

// Every 60 s of real time, counted from the last heartbeat sent (the resume
// heartbeat included), so two never go out together.
Engine::Routine ServerSession::DoHeartbeat() {
    while (true) {
        const double due = lastHeartbeatTime + HeartbeatIntervalSeconds;
        const double now = Engine::Time::RealtimeSinceStartup();
        if (now < due) {
            co_await Engine::RealSeconds{static_cast<float>(due - now)};
            // Checks again after the wait: with the last heartbeat at 100 s, one sent at 130 s
            // moves the due time from 160 s to 190 s.
            continue;
        }
        SendHeartbeat();
        co_await Engine::NextFrame{};
    }
}

void ServerSession::SendHeartbeat() {
    // Stamped even without a queue; otherwise the loop would stay overdue and call this every
    // frame.
    lastHeartbeatTime = Engine::Time::RealtimeSinceStartup();
    if (!queue) return;
    AuthApi::Heartbeat().SetCallback([](const AuthApi::HeartbeatResponse&) {}).Send(*queue);
}

}  // namespace Quor
