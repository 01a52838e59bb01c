#pragma once
// The reply contract of a sent request: exactly one of the success callback
// (code 1000) or the error handlers runs.

#include "server/api/api_callbacks.h"

namespace Quor::GameApi {

class PendingRequestBase;

// reply may be null (an entry dispatched without any reply): it then counts
// as a client-made ServerError "Invalid response received".
void DispatchReply(const PendingRequestBase& pendingRequest, const Response* reply,
                   const ApiCallback<Response>& defaultCallback, const ErrorHandler& defaultErrorHandler);

}  // namespace Quor::GameApi
