#pragma once
// The result codes of the game server (a reply's "code").

#include <cstdint>

namespace Quor::GameApi {

enum class ResponseCode : std::int32_t {
    NotReceived = 0,  // client-made: no readable reply after all attempts
    Success = 1000,   // the only code that reaches a success callback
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
    ServerError = 3000,  // also client-made when an entry is dispatched without a reply
};

enum class ErrorHandlerResult : std::int32_t { Unhandled = 0, Handled = 1 };

}  // namespace Quor::GameApi
