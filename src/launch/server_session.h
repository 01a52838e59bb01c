#pragma once
// ServerSession: the session with the game server. It owns the session token
// and ids a register or authenticate reply hands out, whether the session
// counts as open, and the heartbeat that keeps it alive: one every 60 s of
// real time, counted from the last one sent.

#include "engine/routine/routine.h"

#include <cstdint>
#include <string>

namespace Engine {
class Component;
}

namespace Quor {

class NetworkRequestHandler;

class ServerSession {
public:
    static constexpr double HeartbeatIntervalSeconds = 60.0;

    // owner: the component the heartbeat runs on, so it stops with it.
    explicit ServerSession(Engine::Component& owner);

    // The request queue; none when the build names no server.
    void Init(NetworkRequestHandler* queue);

    // Opens the session: the token goes to the queue for every later request.
    void StartSession(std::string token, std::int64_t sessionId);
    bool IsAuthenticated() const { return isAuthenticated; }
    void SetIsAuthenticated(bool value) { isAuthenticated = value; }
    const std::string& SessionToken() const { return sessionToken; }
    std::int64_t QuorSessionId() const { return quorSessionId; }
    std::int64_t UserId() const { return userId; }
    void SetUserId(std::int64_t id) { userId = id; }

    // (Re)starts the heartbeat loop, counting from now; one loop at a time.
    void StartHeartbeat();
    void StopHeartbeat();
    bool IsHeartbeatRunning() const { return heartbeatRoutine.IsRunning(); }
    // Sends one heartbeat now (callback does nothing, default error handling);
    // the loop counts from the last one sent.
    void SendHeartbeat();

private:
    Engine::Routine DoHeartbeat();

    Engine::Component& owner;
    NetworkRequestHandler* queue = nullptr;
    std::string sessionToken;
    std::int64_t quorSessionId = 0;
    std::int64_t userId = -1;
    bool isAuthenticated = false;
    Engine::RoutineHandle heartbeatRoutine;
    double lastHeartbeatTime = 0.0;
};

}  // namespace Quor
