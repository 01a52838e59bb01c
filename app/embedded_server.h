#pragma once
// The local game server inside the quor process. A build variant whose server
// address is the word "local" gets a stand-in server on a free 127.0.0.1 port,
// with its database in the persistent data folder, so a fresh checkout plays
// offline. --server-url points the game elsewhere instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor::DevServer {
class DevServer;
}

namespace QuorApp {

struct LoadoutGear;

class EmbeddedServer {
public:
    EmbeddedServer();
    ~EmbeddedServer();

    // Starts the stand-in when the variant (the default one when none is
    // given) asks for it and no server address was given; a new account it
    // registers wears newPlayerLoadout over the starter gear; it hashes
    // passwords at the interactive cost unless asked for the minimal one
    // (said in the log). Returns false only
    // when it was wanted but could not start (logged).
    bool StartIfWanted(const std::optional<std::string>& variantName, const std::optional<std::string>& serverUrl,
                       const std::optional<std::string>& apiKey,
                       std::optional<std::uint64_t> randomSeed = std::nullopt,
                       const std::vector<LoadoutGear>& newPlayerLoadout = {}, bool minimalPasswordHash = false);
    bool Running() const { return server != nullptr; }
    // "http://127.0.0.1:PORT/" while running.
    std::string BaseUrl() const;

private:
    std::unique_ptr<Quor::DevServer::DevServer> server;
};

}  // namespace QuorApp
