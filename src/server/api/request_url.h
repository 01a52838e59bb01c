#pragma once
// Request URLs: an endpoint path resolved against the server base URL as a
// relative reference (RFC 3986). A base path ending in "/" keeps its whole
// path; without the slash its last segment is replaced.

#include <string>
#include <string_view>

namespace Quor::GameApi {

// "http://h/api/" + "game/auth/register" -> "http://h/api/game/auth/register"
// "http://h/api"  + "game/auth/register" -> "http://h/game/auth/register"
// The base's query and fragment are dropped.
std::string ResolveRequestUrl(std::string_view baseUrl, std::string_view address);

}  // namespace Quor::GameApi
