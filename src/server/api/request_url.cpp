/*
 * Splits the base URL into a fixed prefix and a path, then merges the endpoint address into the
 * path by plain text operations.
 */
#include "server/api/request_url.h"

namespace Quor::GameApi {

std::string ResolveRequestUrl(std::string_view baseUrl, std::string_view address) {
    // Scheme and authority stay; only the path is merged.
    std::string_view rest = baseUrl.substr(0, baseUrl.find_first_of("?#"));
    std::size_t pathStart = 0;
    bool hasAuthority = false;
    if (auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        hasAuthority = true;
        pathStart = rest.find('/', scheme + 3);
        if (pathStart == std::string_view::npos) pathStart = rest.size();
    }
    std::string_view prefix = rest.substr(0, pathStart);
    std::string_view path = rest.substr(pathStart);

    std::string merged;
    if (!address.empty() && address.front() == '/') {
        merged = address;
    } else if (hasAuthority && path.empty()) {
        merged = "/" + std::string(address);
    } else {
        // Keeps the path through its last slash, so "/v1/api" leaves "/v1/".
        auto lastSlash = path.rfind('/');
        merged = std::string(lastSlash == std::string_view::npos ? std::string_view() : path.substr(0, lastSlash + 1));
        merged += address;
    }
    return std::string(prefix) + merged;
}

}  // namespace Quor::GameApi
