#pragma once
// A request queue that only records what is queued; the test answers each
// request by hand, with a reply body or a failure, as the real queue would
// dispatch it.

#include "server/api/i_request_handler.h"
#include "server/api/parameters.h"
#include "server/api/pending_request.h"
#include "server/api/reply_reader.h"
#include "server/api/request_dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace QuorTest::Services {

class RecordingRequestHandler final : public Quor::GameApi::IRequestHandler {
public:
    void Enqueue(std::shared_ptr<Quor::GameApi::PendingRequestBase> pending) override {
        queued.push_back(std::move(pending));
    }
    void SetDefaultCallback(Quor::GameApi::ApiCallback<Quor::GameApi::Response> callback) override {
        defaultCallback = std::move(callback);
    }
    void SetDefaultErrorHandler(Quor::GameApi::ErrorHandler handler) override { defaultErrorHandler = std::move(handler); }

    std::size_t Count() const { return queued.size(); }
    const std::string& Address(std::size_t index) const { return queued.at(index)->GetRequest().Address(); }
    std::string Body(std::size_t index) const {
        return Quor::GameApi::Parameters::ParameterWriter::Write(queued.at(index)->GetRequest().GetParameters());
    }
    // Answers with a reply body; "code" 1000 is added when the body has none.
    void Reply(std::size_t index, const std::string& members) {
        auto reply = queued.at(index)->MakeReply();
        const std::string body = "{\"code\":1000" + (members.empty() ? std::string() : "," + members) + "}";
        ASSERT_TRUE(Quor::GameApi::ReadReply(body, *reply)) << body;
        Quor::GameApi::DispatchReply(*queued.at(index), reply.get(), defaultCallback, defaultErrorHandler);
    }
    void Fail(std::size_t index, Quor::GameApi::ResponseCode code = Quor::GameApi::ResponseCode::NotReceived) {
        Quor::GameApi::Response reply(code, "refused");
        Quor::GameApi::DispatchReply(*queued.at(index), &reply, defaultCallback, defaultErrorHandler);
    }

    std::vector<std::shared_ptr<Quor::GameApi::PendingRequestBase>> queued;
    Quor::GameApi::ApiCallback<Quor::GameApi::Response> defaultCallback;
    Quor::GameApi::ErrorHandler defaultErrorHandler;
};

}  // namespace QuorTest::Services
