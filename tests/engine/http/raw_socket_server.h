#pragma once
// A bare TCP listener on 127.0.0.1 with an ephemeral port that hands every
// accepted connection to a handler on its own thread: for servers no HTTP
// library would play, one that never answers or answers a byte at a time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace QuorTest {

class RawSocketServer {
public:
    // Runs once per connection; should return soon after stopping turns true.
    using Handler = std::function<void(int socket, const std::atomic<bool>& stopping)>;

    explicit RawSocketServer(Handler handler) : handler(std::move(handler)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~RawSocketServer() {
        stopping = true;
        acceptor.join();
        for (std::thread& connection : connections) connection.join();
        ::close(listener);
    }
    RawSocketServer(const RawSocketServer&) = delete;
    RawSocketServer& operator=(const RawSocketServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
    int Accepted() const { return accepted; }

    // Reads until the end of the request header (or the peer or the server
    // stops); the body, if any, is left unread.
    static bool ReadRequestHeader(int socket, const std::atomic<bool>& stopping) {
        std::string received;
        while (!stopping && received.find("\r\n\r\n") == std::string::npos) {
            if (!WaitReadable(socket)) continue;
            char buffer[1024];
            const ssize_t got = ::recv(socket, buffer, sizeof(buffer), 0);
            if (got <= 0) return false;
            received.append(buffer, static_cast<std::size_t>(got));
        }
        return !stopping;
    }

    // False once the peer has gone.
    static bool Send(int socket, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Sleeps in short steps; false when the server stops meanwhile.
    static bool Pause(std::chrono::milliseconds duration, const std::atomic<bool>& stopping) {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !stopping;
    }

private:
    static bool WaitReadable(int socket) {
        pollfd entry{socket, POLLIN, 0};
        return ::poll(&entry, 1, 10) > 0;
    }

    void AcceptLoop() {
        while (!stopping) {
            if (!WaitReadable(listener)) continue;
            const int socket = ::accept(listener, nullptr, nullptr);
            if (socket < 0) continue;
            ++accepted;
            connections.emplace_back([this, socket] {
                handler(socket, stopping);
                ::close(socket);
            });
        }
    }

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::thread acceptor;
    std::vector<std::thread> connections;  // touched by the acceptor thread only until it is joined
};

}  // namespace QuorTest
