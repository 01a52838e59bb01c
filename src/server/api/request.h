#pragma once
// One server call: an endpoint path under the server base URL and its body.
// Immutable once built.

#include "server/api/parameters.h"

#include <string>

namespace Quor::GameApi {

class Request {
public:
    // An empty body ("{}").
    explicit Request(std::string address) : address(std::move(address)) {}
    Request(std::string address, Parameters parameters)
        : address(std::move(address)), parameters(std::move(parameters)) {}

    // Relative to the base URL, without a leading slash ("game/auth/register").
    const std::string& Address() const { return address; }
    const Parameters& GetParameters() const { return parameters; }

private:
    std::string address;
    Parameters parameters;
};

}  // namespace Quor::GameApi
