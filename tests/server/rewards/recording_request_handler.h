#pragma once
// A request queue that keeps what is sent and dispatches replies on demand,
// with a default error handler that counts the failures it is passed.

#include "server/api/i_request_handler.h"
#include "server/api/pending_request.h"
#include "server/api/request_dispatch.h"

#include <memory>
#include <string>
#include <vector>

namespace RewardsTesting {

class RecordingRequestHandler final : public Quor::GameApi::IRequestHandler {
public:
    RecordingRequestHandler() {
        defaultErrorHandler = [this](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
            ++defaultFailures;
            return Quor::GameApi::ErrorHandlerResult::Handled;
        };
    }
    void Enqueue(std::shared_ptr<Quor::GameApi::PendingRequestBase> pending) override { queued.push_back(std::move(pending)); }
    void SetDefaultCallback(Quor::GameApi::ApiCallback<Quor::GameApi::Response> callback) override {
        defaultCallback = std::move(callback);
    }
    void SetDefaultErrorHandler(Quor::GameApi::ErrorHandler handler) override { defaultErrorHandler = std::move(handler); }

    const std::string& Address(std::size_t index) const { return queued.at(index)->GetRequest().Address(); }
    // Answers request index with a success reply of its class, filled by fill.
    template <class Reply, class Fill>
    void Succeed(std::size_t index, Fill fill) {
        Reply reply(Quor::GameApi::ResponseCode::Success, "");
        fill(reply);
        Quor::GameApi::DispatchReply(*queued.at(index), &reply, defaultCallback, defaultErrorHandler);
    }
    void Fail(std::size_t index, Quor::GameApi::ResponseCode code) {
        Quor::GameApi::Response reply(code, "refused");
        Quor::GameApi::DispatchReply(*queued.at(index), &reply, defaultCallback, defaultErrorHandler);
    }

    std::vector<std::shared_ptr<Quor::GameApi::PendingRequestBase>> queued;
    Quor::GameApi::ApiCallback<Quor::GameApi::Response> defaultCallback;
    Quor::GameApi::ErrorHandler defaultErrorHandler;
    int defaultFailures = 0;
};

}  // namespace RewardsTesting
