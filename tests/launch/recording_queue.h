#pragma once
// A request queue for the mode-entry and revive tests: it keeps what is
// sent, in order, and answers a request when the test says so. Its default
// error handler counts the failures passed on to it (the network-error popup).

#include "engine/json/json.h"
#include "server/api/i_request_handler.h"
#include "server/api/parameters.h"
#include "server/api/pending_request.h"
#include "server/api/request_dispatch.h"

#include <memory>
#include <string>
#include <vector>

namespace LaunchTesting {

class RecordingQueue final : public Quor::GameApi::IRequestHandler {
public:
    RecordingQueue() {
        defaultErrorHandler = [this](const Quor::GameApi::Request&, const Quor::GameApi::Response&) {
            ++defaultFailures;
            return Quor::GameApi::ErrorHandlerResult::Handled;
        };
        defaultCallback = [](const Quor::GameApi::Response&) {};
    }
    void Enqueue(std::shared_ptr<Quor::GameApi::PendingRequestBase> pending) override { sent.push_back(std::move(pending)); }
    void SetDefaultCallback(Quor::GameApi::ApiCallback<Quor::GameApi::Response> callback) override {
        defaultCallback = std::move(callback);
    }
    void SetDefaultErrorHandler(Quor::GameApi::ErrorHandler handler) override { defaultErrorHandler = std::move(handler); }

    std::vector<std::string> Addresses() const {
        std::vector<std::string> out;
        for (const auto& request : sent) out.push_back(request->GetRequest().Address());
        return out;
    }
    const Quor::GameApi::Parameters& Body(std::size_t index) const { return sent.at(index)->GetRequest().GetParameters(); }
    // The "state" of the progress record a request carries; -1 without one.
    int ProgressState(std::size_t index) const {
        const auto* record = Body(index).GetValue<Quor::GameApi::Parameters::Record>("progress");
        if (!record || !*record || !(*record)->contains("state")) return -1;
        return (**record)["state"].get<int>();
    }
    // Answers the last request with success, its reply filled by fill.
    template <class Reply, class Fill>
    void SucceedLast(Fill fill) {
        Reply reply(Quor::GameApi::ResponseCode::Success, "");
        fill(reply);
        Quor::GameApi::DispatchReply(*sent.back(), &reply, defaultCallback, defaultErrorHandler);
    }
    template <class Reply>
    void SucceedLast() {
        SucceedLast<Reply>([](Reply&) {});
    }
    void FailLast(Quor::GameApi::ResponseCode code, std::string message = "refused") {
        Quor::GameApi::Response reply(code, std::move(message));
        Quor::GameApi::DispatchReply(*sent.back(), &reply, defaultCallback, defaultErrorHandler);
    }

    std::vector<std::shared_ptr<Quor::GameApi::PendingRequestBase>> sent;
    Quor::GameApi::ApiCallback<Quor::GameApi::Response> defaultCallback;
    Quor::GameApi::ErrorHandler defaultErrorHandler;
    int defaultFailures = 0;
};

}  // namespace LaunchTesting
