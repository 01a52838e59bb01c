#include "devserver/command_line.h"

#include <charconv>
#include <cstdint>

namespace Quor::DevServer {

std::optional<ServerOptions> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    ServerOptions options;
    options.databasePath = "quor-devserver.db";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = "missing value for " + name;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (name == "--port") {
            int port = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "invalid port '" + value + "'";
                return std::nullopt;
            }
            options.port = port;
        } else if (name == "--db") {
            options.databasePath = value;
        } else if (name == "--catalogue") {
            options.cataloguePath = value;
        } else if (name == "--host") {
            options.host = value;
        } else if (name == "--api-key") {
            options.apiKey = value;
        } else if (name == "--min-client-version") {
            options.minimumClientVersion = value;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size()) {
                error = "invalid seed '" + value + "'";
                return std::nullopt;
            }
            options.randomSeed = seed;
        } else {
            error = "unknown option '" + name + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace Quor::DevServer
