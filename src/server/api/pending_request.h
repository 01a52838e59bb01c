#pragma once
// A built request with its listeners. Builders return PendingRequest<T>
// (T = the endpoint's reply class); callers chain SetCallback,
// SetErrorHandler and Send. Copies share one state, so a copy kept by the
// caller also refuses changes once the request has been sent.

#include "engine/object/programming_error.h"
#include "server/api/api_callbacks.h"
#include "server/api/i_request_handler.h"
#include "server/api/request.h"
#include "server/api/response.h"

#include <memory>
#include <type_traits>

namespace Quor::GameApi {

// The part of a pending request that the queue works with, whatever T is.
class PendingRequestBase {
public:
    explicit PendingRequestBase(Request request) : request(std::move(request)) {}
    virtual ~PendingRequestBase() = default;
    PendingRequestBase(const PendingRequestBase&) = delete;
    PendingRequestBase& operator=(const PendingRequestBase&) = delete;

    const Request& GetRequest() const { return request; }
    const ErrorHandler& GetErrorHandler() const { return errorHandler; }
    bool IsSent() const { return isSent; }

    // An empty reply of the endpoint's class, for the reader to fill.
    virtual std::unique_ptr<Response> MakeReply() const = 0;
    virtual bool HasCallback() const = 0;
    // Calls the callback with a reply made by MakeReply.
    virtual void InvokeCallback(const Response& reply) const = 0;

protected:
    void ThrowIfSent(const char* message) const {
        if (isSent) throw Engine::ProgrammingError(message);
    }
    void SetErrorHandlerUnsent(ErrorHandler handler) {
        ThrowIfSent("ErrorHandler may not be modified after the request has been sent");
        errorHandler = std::move(handler);
    }
    void MarkSent() { isSent = true; }

private:
    template <class T>
    friend class PendingRequest;

    Request request;
    ErrorHandler errorHandler;
    bool isSent = false;
};

template <class T>
class PendingRequest {
    static_assert(std::is_base_of_v<Response, T>, "a reply class derives from Response");

public:
    explicit PendingRequest(Request request) : state(std::make_shared<State>(std::move(request))) {}

    // Fails with a programming error once sent (the callback is unchanged).
    PendingRequest& SetCallback(ApiCallback<T> callback) {
        state->SetCallbackUnsent(std::move(callback));
        return *this;
    }
    PendingRequest& SetErrorHandler(ErrorHandler handler) {
        state->SetErrorHandlerUnsent(std::move(handler));
        return *this;
    }
    // Marks the request sent and queues it; a second call queues it again.
    void Send(IRequestHandler& requestHandler) {
        state->MarkSent();
        requestHandler.SendRequest(*this);
    }

    const Request& GetRequest() const { return state->GetRequest(); }
    const ApiCallback<T>& Callback() const { return state->callback; }
    const ErrorHandler& GetErrorHandler() const { return state->GetErrorHandler(); }
    bool IsSent() const { return state->IsSent(); }

    std::shared_ptr<PendingRequestBase> Shared() const { return state; }

private:
    class State final : public PendingRequestBase {
    public:
        using PendingRequestBase::PendingRequestBase;
        std::unique_ptr<Response> MakeReply() const override { return std::make_unique<T>(); }
        bool HasCallback() const override { return static_cast<bool>(callback); }
        void InvokeCallback(const Response& reply) const override {
            if (!callback) return;
            if (auto typed = dynamic_cast<const T*>(&reply)) callback(*typed);
        }
        void SetCallbackUnsent(ApiCallback<T> value) {
            ThrowIfSent("Callback may not be modified after the request has been sent");
            callback = std::move(value);
        }
        ApiCallback<T> callback;
    };

    std::shared_ptr<State> state;
};

}  // namespace Quor::GameApi
