#pragma once
// How a stand-in server is set up.

#include "devserver/secrets.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quor::DevServer {

// What keeps slow or idle clients from holding the server's workers.
struct ConnectionLimits {
    // Connections served at once; one more waits until a worker is free.
    int workerThreads = 64;
    // A request's header and body must arrive within this, counted from its first byte.
    std::chrono::milliseconds requestTime{5000};
    // An open connection waiting for its next request is closed after this.
    std::chrono::milliseconds keepAlive{2000};
};

// What Start does with a database file that is not a readable database.
enum class UnreadableDatabase {
    Refuse,     // fail, naming the file and the remedy (the server alone)
    MoveAside,  // rename it to "<name>.unreadable-<UTC time><ext>" and start afresh (inside the game)
};

// One piece of gear a fresh account starts with equipped: its catalogue id
// and the gear type (the slot) it is meant for.
struct StarterGear {
    int gearType = 0;
    int rid = 0;
};

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 picks a free port
    std::string databasePath = ":memory:";
    UnreadableDatabase unreadableDatabase = UnreadableDatabase::Refuse;
    std::string cataloguePath;  // empty: the catalogue shipped with the server
    // When set, requests must carry this "X-Quor-ApiKey" (else 2210).
    std::string apiKey;
    // When set, register and authenticate refuse older client versions with 2010.
    std::string minimumClientVersion;
    PasswordHashStrength passwordStrength = PasswordHashStrength::Interactive;
    // A session token stays valid this long after its last request.
    std::int64_t sessionIdleSeconds = 900;
    std::int64_t catalogueTokenSeconds = 3600;
    std::int64_t adTokenSeconds = 300;
    // Seeds the game draws (drop tables, daily pools, run seeds); unset draws a seed at start.
    std::optional<std::uint64_t> randomSeed;
    ConnectionLimits connections;
    // Gear every freshly registered account holds equipped over the starter
    // bundle's for the same slot (the bot's --loadout).
    std::vector<StarterGear> newPlayerLoadout;
    // Keeps the path of every request served, in arrival order (tests read
    // it through DevServer::RequestLog).
    bool recordRequests = false;
    // Current Unix time in seconds; empty uses the system clock (tests inject their own).
    std::function<std::int64_t()> clock;
};

// The catalogue file shipped in devserver/data.
std::string DefaultCataloguePath();
// Unix seconds by the options' clock, or by the system clock when they have none.
std::int64_t CurrentTime(const ServerOptions& options);

}  // namespace Quor::DevServer
