#pragma once
// Result codes of the game API, as the client reads them from "code".

#include <cstdint>

namespace Quor::DevServer {

enum class ResultCode : std::int32_t {
    Success = 1000,
    ClientError = 2000,
    ClientVersionNotSupported = 2010,
    AuthorizationError = 2100,
    InvalidCredentials = 2101,
    ParameterError = 2200,
    InvalidHeaders = 2210,
    StateError = 2300,
    ResourceNotOwned = 2310,
    InsufficientResources = 2311,
    InsufficientProgress = 2320,
    TimeError = 2330,
    InsufficientTimePassed = 2331,
    Expired = 2332,
    ObjectDoesNotExist = 2340,
    IapError = 2400,
    IapAlreadyProcessed = 2410,
    ServerError = 3000,
};

}  // namespace Quor::DevServer
