/*
 * Sends HTTP requests to a server on the local machine and turns the outcome into a value a test
 * can compare. PostText adds the slash before the path itself, while Get expects it in the path. A
 * failed transport gives a marker object from PostText and an empty string from Get.
 */
#include "devserver/api_client.h"

#include <httplib.h>

namespace Quor::DevServer::Testing {

ApiClient::ApiClient(int port) : client(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    client->set_read_timeout(10, 0);
}

ApiClient::~ApiClient() = default;

nlohmann::json ApiClient::PostText(const std::string& path, const std::string& body,
                                   const std::optional<std::string>& token) {
    httplib::Headers headers = {{"X-Quor-ApiVersion", "2.0.0"}, {"X-Quor-LocalTimestamp", "2025-06-01T14:03:09+02:00"}};
    if (token) headers.emplace("X-Quor-Token", *token);
    const auto result = client->Post(("/" + path).c_str(), headers, body, "application/json");
    if (!result) return {{"transport", "failed"}};
    // With exceptions off, bad JSON yields a discarded value, so the raw body can be returned for
    // the test to show.
    auto reply = nlohmann::json::parse(result->body, nullptr, false);
    return reply.is_discarded() ? nlohmann::json{{"unreadable", result->body}} : reply;
}

std::string ApiClient::Get(const std::string& path, const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("authorization", *authorization);
    const auto result = client->Get(path.c_str(), headers);
    return result ? result->body : std::string();
}

void ApiClient::SetReadTimeoutMs(int milliseconds) {
    // The client takes seconds and microseconds: 1500 ms becomes 1 s and 500000 µs.
    client->set_read_timeout(milliseconds / 1000, (milliseconds % 1000) * 1000);
}

nlohmann::json RegisterAccount(ApiClient& client) {
    return client.Post("game/auth/register", {{"platform_id", 4}, {"client_version", "1.2.3"}});
}

}  // namespace Quor::DevServer::Testing
