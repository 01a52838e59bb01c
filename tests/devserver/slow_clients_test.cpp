// Clients that send slowly or not at all cannot hold the server: a request
// must arrive whole within the request time, an idle connection closes after
// the keep-alive time, and the worker pool outnumbers a crowd of slow senders.

#include "devserver/raw_connection.h"
#include "devserver/server_fixture.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Quor::DevServer::Testing {
namespace {

// Connections that each send `prefix` at once, then `request` a byte at a
// time, one byte per connection every `interval`, until stopped.
class Tricklers {
public:
    Tricklers(int port, int count, const std::string& prefix, std::string request, std::chrono::milliseconds interval)
        : request(std::move(request)) {
        for (int i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port));
            connections.back()->Send(prefix);
        }
        sender = std::thread([this, interval] {
            for (std::size_t sent = 0; !stop && sent < this->request.size(); ++sent) {
                for (auto& connection : connections) connection->Send(this->request.substr(sent, 1));
                std::this_thread::sleep_for(interval);
            }
        });
    }
    ~Tricklers() { Stop(); }
    void Stop() {
        stop = true;
        if (sender.joinable()) sender.join();
    }
    std::vector<std::unique_ptr<RawConnection>>& Connections() { return connections; }

private:
    std::string request;
    std::vector<std::unique_ptr<RawConnection>> connections;
    std::atomic<bool> stop{false};
    std::thread sender;
};

using SlowClientsTest = ServerFixture;

TEST_F(SlowClientsTest, FortyTricklingHeadersDoNotHoldUpAHeartbeat) {
    const std::string token = Login();
    Tricklers slow(server->Port(), 40, "", RequestHead("game/auth/heartbeat", "Content-Length: 2\r\n") + "{}",
                   std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // every slow connection has its worker
    client->SetReadTimeoutMs(1000);
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000);
}

TEST_F(SlowClientsTest, ARequestNotWholeWithinTheRequestTimeIsRefusedAndClosed) {
    ServerOptions options = TestOptions();
    options.connections.requestTime = std::chrono::milliseconds(300);
    options.connections.workerThreads = 2;
    StartServer(options);
    const std::string token = Login();

    // Twice as many slow senders as workers, of a header and of a body.
    const std::string head = RequestHead("game/auth/heartbeat", "Content-Length: 40\r\n");
    Tricklers slowHeaders(server->Port(), 2, "", head, std::chrono::milliseconds(50));
    Tricklers slowBodies(server->Port(), 2, head, std::string(40, ' '), std::chrono::milliseconds(50));

    client->SetReadTimeoutMs(3000);
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000) << "served once the slow ones are dropped";
    for (auto* group : {&slowHeaders, &slowBodies}) {
        for (auto& connection : group->Connections()) {
            const auto received = connection->ReadUntilClosed(std::chrono::seconds(3));
            EXPECT_TRUE(received.closedByServer);
            const RawReply reply = ParseReply(received.bytes);
            EXPECT_EQ(reply.status, 408) << received.bytes;
            EXPECT_EQ(reply.Code(), 2000);
            EXPECT_FALSE(reply.Message().empty());
        }
    }
}

TEST_F(SlowClientsTest, AnIdleConnectionClosesAfterTheKeepAliveTime) {
    ServerOptions options = TestOptions();
    options.connections.keepAlive = std::chrono::milliseconds(200);
    StartServer(options);

    RawConnection silent(server->Port());
    const auto nothing = silent.ReadUntilClosed(std::chrono::seconds(3));
    EXPECT_TRUE(nothing.closedByServer);
    EXPECT_TRUE(nothing.bytes.empty());

    RawConnection served(server->Port());
    served.Send(RequestHead("game/auth/register", "Content-Length: 42\r\n") +
                R"({"platform_id":4,"client_version":"1.2.3"})");
    const auto afterReply = served.ReadUntilClosed(std::chrono::seconds(3));
    EXPECT_TRUE(afterReply.closedByServer);
    EXPECT_EQ(ParseReply(afterReply.bytes).Code(), 1000);
}

}  // namespace
}  // namespace Quor::DevServer::Testing
