#pragma once
// The contract of a request queue.

#include "server/api/api_callbacks.h"

#include <memory>

namespace Quor::GameApi {

class PendingRequestBase;
template <class T>
class PendingRequest;

class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;

    // Accepts a pending request for sending (PendingRequest::Send calls it).
    template <class T>
    void SendRequest(const PendingRequest<T>& pendingRequest) {
        Enqueue(pendingRequest.Shared());
    }
    // Used for a successful request that has no callback.
    virtual void SetDefaultCallback(ApiCallback<Response> callback) = 0;
    // The game-wide failure handler.
    virtual void SetDefaultErrorHandler(ErrorHandler handler) = 0;

    // The type-free form of SendRequest.
    virtual void Enqueue(std::shared_ptr<PendingRequestBase> pendingRequest) = 0;
};

}  // namespace Quor::GameApi
