#pragma once
// A small HTTP client that speaks the game API to a test server.

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Client;
}

namespace Quor::DevServer::Testing {

class ApiClient {
public:
    explicit ApiClient(int port);
    ~ApiClient();

    // POSTs the body text; the reply parsed, or a "transport" marker when nothing came back.
    nlohmann::json PostText(const std::string& path, const std::string& body,
                            const std::optional<std::string>& token = std::nullopt);
    nlohmann::json Post(const std::string& path, const nlohmann::json& body = nlohmann::json::object(),
                        const std::optional<std::string>& token = std::nullopt) {
        return PostText(path, body.dump(), token);
    }
    // GET of a path with an optional "authorization" header; the raw body.
    std::string Get(const std::string& path, const std::optional<std::string>& authorization);

    void SetReadTimeoutMs(int milliseconds);

private:
    std::unique_ptr<httplib::Client> client;
};

// Registers a fresh account and returns the register reply.
nlohmann::json RegisterAccount(ApiClient& client);

}  // namespace Quor::DevServer::Testing
