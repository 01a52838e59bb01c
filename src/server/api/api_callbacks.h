#pragma once
// The listeners a caller chains onto a pending request.

#include "server/api/response_code.h"

#include <functional>

namespace Quor::GameApi {

class Request;
class Response;

// Success: called with the endpoint's reply.
template <class T>
using ApiCallback = std::function<void(const T& reply)>;

// Failure: called with the request (the very object the builder made) and the
// reply, which may be a bare client-made Response. Unhandled passes the
// failure on to the default error handler.
using ErrorHandler = std::function<ErrorHandlerResult(const Request& request, const Response& reply)>;

}  // namespace Quor::GameApi
