// Requests the server refuses at the transport, before any handler runs:
// bodies without a Content-Length (chunked or none at all), bodies over the
// 1 MiB cap and overlong request lines. Each refusal is an envelope and
// closes the connection, so the rest of the body is never read as a request.

#include "devserver/raw_connection.h"
#include "devserver/server_fixture.h"

#include <memory>
#include <vector>

namespace Quor::DevServer::Testing {
namespace {

constexpr std::size_t kOverTheCap = 2 << 20;

// A JSON object body of about `size` bytes.
std::string PaddedBody(std::size_t size) { return R"({"pad":")" + std::string(size, 'a') + R"("})"; }

std::string Chunked(const std::string& body) {
    std::string encoded;
    constexpr std::size_t kChunk = 64 * 1024;
    for (std::size_t at = 0; at < body.size(); at += kChunk) {
        const std::string piece = body.substr(at, kChunk);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        encoded += size + piece + "\r\n";
    }
    return encoded + "0\r\n\r\n";
}

// Header lines of about `size` bytes in all, each one well under a line's limit.
std::string ManyHeaders(std::size_t size) {
    std::string headers;
    for (int i = 0; headers.size() < size; ++i) headers += "X-Filler-" + std::to_string(i) + ": " + std::string(4000, 'h') + "\r\n";
    return headers;
}

using RequestLimitsTest = ServerFixture;

TEST_F(RequestLimitsTest, BodiesWithoutAContentLengthOrOverTheCapAreRefusedAndTheirConnectionCloses) {
    const std::string token = Login();
    const std::string session = "X-Quor-Token: " + token + "\r\n";
    struct Case {
        const char* name;
        std::string headers;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"chunked, over the cap", session + "Transfer-Encoding: chunked\r\n", Chunked(PaddedBody(kOverTheCap)), 411},
        {"chunked, small", session + "Transfer-Encoding: chunked\r\n", Chunked("{}"), 411},
        {"chunked beside a Content-Length", session + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n",
         Chunked(PaddedBody(kOverTheCap)), 411},
        {"no length, over the cap", session, PaddedBody(kOverTheCap), 411},
        {"Content-Length over the cap", session + "Content-Length: " + std::to_string(kOverTheCap + 10) + "\r\n",
         PaddedBody(kOverTheCap), 413},
        {"a header over the cap", session + ManyHeaders(kOverTheCap) + "Content-Length: 2\r\n", "{}", 413},
    };
    // All connections first, then all replies: each refused connection lingers a moment to read what
    // is still coming before it closes, and those moments overlap.
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (const Case& request : cases) {
        connections.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(connections.back()->Connected());
        connections.back()->Send(RequestHead("game/auth/heartbeat", request.headers) + request.body);
    }
    for (std::size_t i = 0; i < connections.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto received = connections[i]->ReadUntilClosed(std::chrono::seconds(5));
        EXPECT_TRUE(received.closedByServer);
        const RawReply reply = ParseReply(received.bytes);
        EXPECT_EQ(reply.status, cases[i].status);
        ASSERT_TRUE(reply.body.is_object()) << received.bytes.substr(0, 200);
        EXPECT_EQ(reply.Code(), 2200);
        EXPECT_TRUE(reply.body.contains("uts"));
        EXPECT_NE(reply.headers.find("Connection: close"), std::string::npos);
        EXPECT_EQ(received.bytes.find("HTTP/1.1", 1), std::string::npos) << "what was left was read as requests";
    }
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000) << "the server still serves";
}

TEST_F(RequestLimitsTest, ABodyAtTheCapIsServed) {
    const std::string token = Login();
    const std::string body = PaddedBody((1 << 20) - 10);
    ASSERT_EQ(body.size(), 1u << 20);
    EXPECT_EQ(client->PostText("game/auth/heartbeat", body, token)["code"], 1000);
    EXPECT_EQ(client->PostText("game/auth/heartbeat", body + " ", token)["code"], 2200);
}

// Bodies nested beyond the limit are refused from their text, before any tree is built, with or
// without a session; brackets inside strings do not count.
TEST_F(RequestLimitsTest, DeeplyNestedBodiesAreRefusedAsMalformedBeforeTheyAreParsed) {
    const std::string token = Login();
    const auto nested = [](std::size_t depth) {
        return R"({"pad":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const std::pair<const char*, std::pair<std::string, int>> cases[] = {
        {"at the limit", {nested(64), 1000}},
        {"one beyond", {nested(65), 2200}},
        {"brackets in a text", {R"({"pad":")" + std::string(100'000, '[') + R"("})", 1000}},
        {"brackets after an escaped quote", {R"({"pad":"\")" + std::string(100'000, '{') + R"("})", 1000}},
        {"a megabyte of brackets", {std::string((1 << 20) - 1, '['), 2200}},
    };
    for (const auto& [name, request] : cases) {
        const auto reply = client->PostText("game/auth/heartbeat", request.first, token);
        EXPECT_EQ(reply.value("code", 0), request.second) << name;
        if (request.second == 2200) {
            EXPECT_EQ(reply.value("message", ""), "The body nests too deeply") << name;
            EXPECT_TRUE(reply.contains("uts")) << name;
        }
    }
    // Many at once without a session: each is refused as malformed and the server keeps serving.
    const std::string deep = std::string((1 << 20) - 1, '[');
    for (int i = 0; i < 256; ++i) ASSERT_EQ(client->PostText("game/auth/heartbeat", deep).value("code", 0), 2200) << i;
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000);
}

TEST_F(RequestLimitsTest, AnOverlongRequestLineIsRefusedAsTooLongAndOneWithoutEndAsTooLarge) {
    const std::pair<std::string, std::pair<int, const char*>> cases[] = {
        {RequestHead("game/" + std::string(9000, 'a'), "Content-Length: 2\r\n") + "{}", {414, "Request too long"}},
        {"POST /game/" + std::string(kOverTheCap, 'a'), {413, "Request too large"}},
    };
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(expected.second);
        RawConnection connection(server->Port());
        connection.Send(request);
        const auto received = connection.ReadUntilClosed(std::chrono::seconds(5));
        const RawReply reply = ParseReply(received.bytes);
        EXPECT_EQ(reply.status, expected.first);
        EXPECT_EQ(reply.Code(), 2200);
        EXPECT_EQ(reply.Message(), expected.second);
        EXPECT_TRUE(received.closedByServer);
    }
}

TEST_F(RequestLimitsTest, AnUnknownPathStaysAnUnknownEndpoint) {
    const auto reply = client->Post("game/nothing/here");
    EXPECT_EQ(reply.value("code", 0), 2000);
    EXPECT_EQ(reply.value("message", ""), "Unknown endpoint");
    RawConnection connection(server->Port());
    connection.Send("GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const RawReply raw = ParseReply(connection.ReadUntilClosed(std::chrono::seconds(5)).bytes);
    EXPECT_EQ(raw.status, 404);
    EXPECT_EQ(raw.Message(), "Unknown endpoint");
}

}  // namespace
}  // namespace Quor::DevServer::Testing
