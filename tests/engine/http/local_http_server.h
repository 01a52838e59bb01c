#pragma once
// A cpp-httplib server on 127.0.0.1 with an ephemeral port, run on its own
// thread for the length of a test.

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace QuorTest {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return server; }

    // Binds and starts serving; the routes must be registered before.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }

    int Port() const { return port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

}  // namespace QuorTest
