/*
 * Covers a request's life without a network: building it, setting its listeners, sending it, and
 * routing the reply. A recording handler takes the place of the real queue, so a test decides when
 * a reply is dispatched and what it is. DispatchReply then picks between the request's own
 * listeners and the handler's defaults, and the tests read the outcome from short traces.
 */
#include "engine/object/programming_error.h"
#include "server/api/api_version.h"
#include "server/api/pending_request.h"
#include "server/api/request_dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Quor::GameApi;

class EchoResponse : public Response {
public:
    using Response::Response;
    // A field that plain Response lacks, to show that callbacks receive the derived reply.
    int value = 0;
};

// Records what is queued; dispatches on demand like the queue would.
class RecordingHandler final : public IRequestHandler {
public:
    void Enqueue(std::shared_ptr<PendingRequestBase> pending) override { queued.push_back(std::move(pending)); }
    void SetDefaultCallback(ApiCallback<Response> callback) override { defaultCallback = std::move(callback); }
    void SetDefaultErrorHandler(ErrorHandler handler) override { defaultErrorHandler = std::move(handler); }
    // Takes the entry by index and leaves it in the list, so it can be looked at afterwards. A
    // null reply stands for a request that ended without one, and at throws on a wrong index.
    void Dispatch(std::size_t index, const Response* reply) {
        DispatchReply(*queued.at(index), reply, defaultCallback, defaultErrorHandler);
    }

    // Shared pointers, so a test can compare two entries to see whether they are the same request.
    std::vector<std::shared_ptr<PendingRequestBase>> queued;
    ApiCallback<Response> defaultCallback;
    ErrorHandler defaultErrorHandler;
};

TEST(ApiVersion, IsTwoZeroZero) { EXPECT_EQ(ApiVersion::String, "2.0.0"); }

TEST(PendingRequest, ListenersMayNotChangeOnceSent) {
    RecordingHandler handler;
    std::vector<std::string> calls;
    PendingRequest<EchoResponse> pending(Request("game/x"));
    // A null error handler is allowed and means none; the later checks rely on that to see that
    // none slipped in.
    pending.SetCallback([&](const EchoResponse& r) { calls.push_back("first " + std::to_string(r.value)); })
        .SetErrorHandler(nullptr)
        .Send(handler);
    EXPECT_TRUE(pending.IsSent());

    try {
        // The setter must throw before it stores anything, or the dispatch further down would
        // record "second".
        pending.SetCallback([&](const EchoResponse&) { calls.push_back("second"); });
        FAIL() << "expected a programming error";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Callback may not be modified after the request has been sent");
    }
    try {
        pending.SetErrorHandler([](const Request&, const Response&) { return ErrorHandlerResult::Handled; });
        FAIL() << "expected a programming error";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "ErrorHandler may not be modified after the request has been sent");
    }
    // Still empty, so the refused change left no trace.
    EXPECT_FALSE(pending.GetErrorHandler());

    EchoResponse reply(ResponseCode::Success, "");
    reply.value = 7;
    // Passed as a pointer to the base class, yet the callback sees value 7, the field of the
    // derived type.
    handler.Dispatch(0, &reply);
    EXPECT_EQ(calls, std::vector<std::string>{"first 7"});
}

TEST(PendingRequest, SendingTwiceQueuesTwiceWithTheSameListeners) {
    RecordingHandler handler;
    PendingRequest<EchoResponse> pending(Request("game/x"));
    pending.Send(handler);
    pending.Send(handler);
    ASSERT_EQ(handler.queued.size(), 2u);
    // Both entries point to one shared request, so sending again queues it once more and makes no
    // copy.
    EXPECT_EQ(handler.queued[0], handler.queued[1]);
}

// Success goes to the callback, or to the default when there is none. Failures go to the error
// handler first, and to the default one if it is missing or returns Unhandled. The success rows
// set an error handler as well, which shows that it stays out of the way.
TEST(Dispatch, RoutesByCodeThroughTheRightListeners) {
    struct Case {
        const char* name;
        ResponseCode code;
        bool hasCallback;
        int errorHandler;  // 0 none, 1 handles, 2 does not handle
        const char* expected;
    };
    const Case cases[] = {
        {"success with callback", ResponseCode::Success, true, 1, "callback"},
        {"success without callback", ResponseCode::Success, false, 1, "default-callback"},
        {"failure handled", ResponseCode::InsufficientResources, true, 1, "handler"},
        {"failure unhandled", ResponseCode::InsufficientResources, true, 2, "handler,default-handler"},
        {"failure without handler", ResponseCode::ServerError, true, 0, "default-handler"},
        {"not received", ResponseCode::NotReceived, true, 2, "handler,default-handler"},
    };
    for (const auto& c : cases) {
        RecordingHandler handler;
        std::string trace;
        // Joins the steps with commas, so the trace records order as well as presence: an
        // unhandled failure gives "handler" and then "handler,default-handler".
        auto add = [&](const char* what) { trace += (trace.empty() ? "" : ",") + std::string(what); };
        // Stay null when a handler does not run, and the identity checks at the end are skipped
        // for those.
        const Request* seenByHandler = nullptr;
        const Request* seenByDefault = nullptr;
        handler.SetDefaultCallback([&](const Response&) { add("default-callback"); });
        handler.SetDefaultErrorHandler([&](const Request& req, const Response& r) {
            seenByDefault = &req;
            EXPECT_EQ(r.responseCode, c.code);
            add("default-handler");
            return ErrorHandlerResult::Handled;
        });
        PendingRequest<EchoResponse> pending(Request("game/x"));
        if (c.hasCallback) pending.SetCallback([&](const EchoResponse&) { add("callback"); });
        // Both 1 and 2 install a handler; the flag captured with it is true for 1, so 2 returns
        // Unhandled.
        if (c.errorHandler)
            pending.SetErrorHandler([&, handles = c.errorHandler == 1](const Request& req, const Response&) {
                seenByHandler = &req;
                add("handler");
                return handles ? ErrorHandlerResult::Handled : ErrorHandlerResult::Unhandled;
            });
        pending.Send(handler);
        EchoResponse reply(c.code, "m");
        handler.Dispatch(0, &reply);
        EXPECT_EQ(trace, c.expected) << c.name;
        // Error handlers see the very request the builder made.
        if (seenByHandler) {
            // Compares addresses and not contents, so a handler that was given a copy of the
            // request would fail.
            EXPECT_EQ(seenByHandler, &pending.GetRequest()) << c.name;
        }
        if (seenByDefault) {
            EXPECT_EQ(seenByDefault, &pending.GetRequest()) << c.name;
        }
    }
}

TEST(Dispatch, AnEntryWithoutAReplyIsAClientMadeServerError) {
    RecordingHandler handler;
    // Copied out of the handler, because the reply made for this case need not outlive the
    // dispatch.
    Response seen;
    PendingRequest<EchoResponse> pending(Request("game/x"));
    pending.SetErrorHandler([&](const Request&, const Response& r) {
        seen = r;
        return ErrorHandlerResult::Handled;
    });
    pending.Send(handler);
    // With no reply to pass on, dispatch makes one itself, with code ServerError and a fixed
    // message, so an error handler can count on a Response in this case too.
    handler.Dispatch(0, nullptr);
    EXPECT_EQ(seen.responseCode, ResponseCode::ServerError);
    EXPECT_EQ(seen.message, "Invalid response received");
}

}  // namespace
