/*
 * Decides whether this process hosts its own game server, and owns that server until it is stopped
 * on destruction. StartIfWanted resolves the build variant, turns the caller's choices into server
 * options and starts the server. Its true result means only that startup may go on; whether a
 * server exists is told by Running, and BaseUrl is empty without one.
 */
#include "embedded_server.h"

#include "app_options.h"

#include "devserver/dev_server.h"
#include "devserver/server_options.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "launch/build_config.h"
#include "launch/build_variant_loader.h"
#include "launch/game_server_info.h"

namespace QuorApp {
namespace {
constexpr const char* kDefaultVariant = "local";
constexpr const char* kLocalServerWord = "local";
}  // namespace

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    if (server) server->Stop();
}

bool EmbeddedServer::StartIfWanted(const std::optional<std::string>& variantName,
                                   const std::optional<std::string>& serverUrl,
                                   const std::optional<std::string>& apiKey,
                                   std::optional<std::uint64_t> randomSeed,
                                   const std::vector<LoadoutGear>& newPlayerLoadout, bool minimalPasswordHash) {
    // A given address wins before any variant is loaded.
    if (serverUrl) return true;
    auto variant = Quor::LoadBuildVariant(variantName.value_or(kDefaultVariant));
    // A variant that cannot be loaded or has no server info counts as not wanting a local server,
    // not as a failure.
    if (!variant || !variant->serverInfo || variant->serverInfo->BaseUrl() != kLocalServerWord) return true;

    Quor::DevServer::ServerOptions options;
    options.databasePath = Engine::Storage::DataPath("devserver.sqlite").string();
    // A damaged file must not keep the game from starting: it is kept aside and the game registers anew.
    options.unreadableDatabase = Quor::DevServer::UnreadableDatabase::MoveAside;
    // A key given by the caller takes precedence over the variant's own.
    options.apiKey = apiKey.value_or(variant->serverInfo->ApiKey());
    options.randomSeed = randomSeed;
    for (const LoadoutGear& gear : newPlayerLoadout) options.newPlayerLoadout.push_back({gear.gearType, gear.rid});
    if (minimalPasswordHash) {
        options.passwordStrength = Quor::DevServer::PasswordHashStrength::Minimal;
        Engine::Log::Warning("The local game server hashes passwords at the minimal cost (--password-hash minimal): "
                             "fit for throwaway accounts only");
    }
    server = std::make_unique<Quor::DevServer::DevServer>(options);
    if (!server->Start()) {
        Engine::Log::Error("The local game server could not start");
        // Dropping the failed server keeps Running false and BaseUrl empty.
        server.reset();
        return false;
    }
    return true;
}

std::string EmbeddedServer::BaseUrl() const { return server ? server->BaseUrl() : std::string(); }

}  // namespace QuorApp
