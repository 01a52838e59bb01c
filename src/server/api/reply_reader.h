#pragma once
// Reads a reply body into an endpoint's reply class.

#include <string_view>

namespace Quor::GameApi {

class Response;

// True when the body is a JSON object whose values all fit the reply class.
// Not JSON, null, or a misfit gives false: the reply counts as not received.
// Parse errors are logged by position and kind only, never with the body.
bool ReadReply(std::string_view body, Response& reply);

}  // namespace Quor::GameApi
