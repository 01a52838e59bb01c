#pragma once
// The local game server: the game API over HTTP on SQLite, for offline play
// and end-to-end tests. Start it, read its port, stop it.

#include "devserver/server_options.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quor::DevServer {

class FailureRules;
struct NewMessage;

class DevServer {
public:
    explicit DevServer(ServerOptions options = {});
    ~DevServer();  // stops the server
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Loads the catalogue, opens the database and starts listening on a
    // background thread. False, with a logged error, when any of it fails.
    bool Start();
    // Stops listening and waits for requests in progress; safe to call twice.
    void Stop();

    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>/": the base URL the game's requests resolve against.
    std::string BaseUrl() const;

    // Test-only failures per path (see FailureRules).
    FailureRules& Failures();
    // With recordRequests: the API path of every request so far, and
    // "game-data" for each catalogue download, in arrival order.
    std::vector<std::string> RequestLog() const;
    // Puts a message in a player's inbox; for tests and seeding content.
    std::int64_t PostMessage(std::int64_t userId, const NewMessage& message);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Quor::DevServer
