#include "devserver/transport_refusals.h"

#include <charconv>
#include <string>

namespace Quor::DevServer {

namespace {

bool CarriesBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

}  // namespace

TransportRefusal RefusalFor(int httpStatus) {
    switch (httpStatus) {
        // The request was read whole: the connection can serve the next one.
        case 404: return {ResultCode::ClientError, "Unknown endpoint", false};
        case 400: return {ResultCode::ParameterError, "Malformed request", true};
        case 408: return {ResultCode::ClientError, "Request not received in time", true};
        case 411: return {ResultCode::ParameterError, "A request body needs a Content-Length", true};
        case 413: return {ResultCode::ParameterError, "Request too large", true};
        case 414: return {ResultCode::ParameterError, "Request too long", true};
        default: return {ResultCode::ClientError, "Request refused", true};
    }
}

int BodyLengthRefusal(const httplib::Request& request, std::size_t maxBodyBytes) {
    // cpp-httplib reads a chunked body, or one without a length up to the end
    // of the connection, whole; only a Content-Length can be checked first.
    if (request.has_header("Transfer-Encoding")) return 411;
    if (!request.has_header("Content-Length")) return CarriesBody(request.method) ? 411 : 0;
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error == std::errc::result_out_of_range) return 413;
    if (error != std::errc() || end != text.data() + text.size()) return 400;
    return length > maxBodyBytes ? 413 : 0;
}

}  // namespace Quor::DevServer
