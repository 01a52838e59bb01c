/*
 * Routes a finished reply by its code. Success goes to the request's own callback or else to the
 * default one; other codes go to the error handlers, the request's own first.
 */
#include "server/api/request_dispatch.h"

#include "server/api/pending_request.h"

namespace Quor::GameApi {

void DispatchReply(const PendingRequestBase& pendingRequest, const Response* reply,
                   const ApiCallback<Response>& defaultCallback, const ErrorHandler& defaultErrorHandler) {
    const Response missing(ResponseCode::ServerError, "Invalid response received");
    if (!reply) reply = &missing;

    if (reply->responseCode == ResponseCode::Success) {
        if (pendingRequest.HasCallback()) pendingRequest.InvokeCallback(*reply);
        else if (defaultCallback) defaultCallback(*reply);
        // A success with no callback at all ends here quietly, without reaching the error
        // handlers.
        return;
    }
    const Request& request = pendingRequest.GetRequest();
    if (const auto& handler = pendingRequest.GetErrorHandler()) {
        // Unhandled passes the reply on to the default handler.
        if (handler(request, *reply) == ErrorHandlerResult::Handled) return;
    }
    if (defaultErrorHandler) defaultErrorHandler(request, *reply);
}

}  // namespace Quor::GameApi
