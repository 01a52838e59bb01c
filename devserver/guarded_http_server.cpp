/*
 * Serves each accepted socket on a worker thread through a stream that enforces the limits.
 * process_and_close_socket waits for a first byte, arms the stream with BeginRequest and lets
 * cpp-httplib parse and answer through it. When a limit is hit the stream records a fault and
 * fails its reads, and the loop then decides whether to write a refusal and close. Handlers reach
 * the connection through a thread-local pointer, so the static methods work on the serving thread
 * alone.
 */
#include "devserver/guarded_http_server.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quor::DevServer {

namespace {

using Clock = std::chrono::steady_clock;

// Waits are cut into slices this long so a stopping server is noticed.
constexpr auto kWaitSlice = std::chrono::milliseconds(100);
// After a refusal, what the client still sends is read and dropped this
// long before closing, so the refusal is not lost to a connection reset.
constexpr auto kLingerTime = std::chrono::milliseconds(500);

// One connection's socket as cpp-httplib reads and writes it, within the
// current request's deadline and byte budget.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, std::function<bool()> stopping, std::chrono::microseconds writeTimeout)
        : sock(sock), stopping(std::move(stopping)), writeTimeout(writeTimeout) {}

    // Waits up to idle for the next request's first byte.
    bool WaitForRequest(std::chrono::milliseconds idle) {
        // Bytes left in the buffer may already be the start of a pipelined request, so they count
        // as its first byte without touching the socket.
        return begin < end || WaitFor(POLLIN, Clock::now() + idle);
    }
    // Resets limits and flags but leaves the buffer alone: it may hold the first bytes of the
    // request now starting.
    void BeginRequest(std::chrono::milliseconds time, std::size_t bytes) {
        deadline = Clock::now() + time;
        budget = bytes;
        consumed = 0;
        fault = TransportFault::None;
        wrote = false;
    }
    TransportFault Fault() const { return fault; }
    bool WroteSinceBegin() const { return wrote; }

    bool is_readable() const override { return begin < end || WaitFor(POLLIN, deadline); }
    // Writes get their own timeout instead of the request's deadline, so a 408 can still go out
    // after that deadline has passed.
    bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + writeTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        // A fault is final for the request: later reads fail at once and the first cause is kept.
        if (fault != TransportFault::None) return -1;
        // Tested before reading, so a request of exactly budget bytes passes as long as nothing
        // asks for more.
        if (consumed >= budget) {
            fault = TransportFault::TooLarge;
            return -1;
        }
        if (begin == end) {
            if (!WaitFor(POLLIN, deadline)) {
                // A wait cut short by the server stopping is not the client's doing and leaves no
                // fault.
                if (!stopping()) fault = TransportFault::TooSlow;
                return -1;
            }
            ssize_t got = 0;
            do got = ::recv(sock, buffer, sizeof buffer, 0);
            while (got < 0 && errno == EINTR);
            // 0 means the client closed and -1 a socket error; both go to cpp-httplib without a
            // fault, so no refusal is written for them.
            if (got <= 0) return got;
            begin = 0;
            end = static_cast<std::size_t>(got);
        }
        // The smallest limit wins: with 4096 bytes buffered, room for 2048 and 100 left in the
        // budget, 100 are handed over.
        const std::size_t count = std::min({size, end - begin, budget - consumed});
        std::memcpy(ptr, buffer + begin, count);
        begin += count;
        consumed += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        // May send less than size, which is why WriteAll loops. Without MSG_NOSIGNAL, writing to a
        // connection the client has closed would raise SIGPIPE, which ends the process by default.
        const ssize_t sent = ::send(sock, ptr, size, MSG_NOSIGNAL);
        if (sent > 0) wrote = true;
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return sock; }

    // Writes all of text; false when the client stopped taking it.
    bool WriteAll(const std::string& text) {
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t sent = write(text.data() + at, text.size() - at);
            if (sent <= 0) return false;
            at += static_cast<std::size_t>(sent);
        }
        return true;
    }

    // Stops sending, then drops what the client still sends for a moment.
    void Linger() {
        ::shutdown(sock, SHUT_WR);
        // Fixed once, so a client that keeps sending cannot stretch the wait. It ends sooner when
        // the client closes.
        const auto until = Clock::now() + kLingerTime;
        char sink[4096];
        while (WaitFor(POLLIN, until) && ::recv(sock, sink, sizeof sink, 0) > 0) {
        }
    }

private:
    // True when poll reports anything, a hang-up or error included; the recv or send that follows
    // then finds out which. False on a stopping server, a passed deadline or a failed poll.
    bool WaitFor(short events, Clock::time_point until) const {
        for (;;) {
            if (stopping()) return false;
            const auto left = until - Clock::now();
            if (left <= Clock::duration::zero()) return false;
            const auto slice = std::min<Clock::duration>(left, kWaitSlice);
            // Rounded up, because 0.3 ms cut to 0 would make poll return at once and spin until
            // the deadline.
            const int milliseconds =
                std::max(1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
            pollfd ready{sock, events, 0};
            const int result = ::poll(&ready, 1, milliseconds);
            if (result > 0) return true;
            // A signal is no failure: the loop goes round and works out the time left again.
            if (result < 0 && errno != EINTR) return false;
        }
    }

    using NameFunction = int (*)(int, sockaddr*, socklen_t*);
    // Shared by both address getters, with name as getpeername or getsockname. When the call
    // fails, ip stays empty and port 0.
    void Address(NameFunction name, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip.clear();
        port = 0;
        if (name(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    socket_t sock;
    std::function<bool()> stopping;
    std::chrono::microseconds writeTimeout;
    char buffer[4096];
    // buffer[begin, end) holds bytes received but not yet handed to cpp-httplib; the two being
    // equal means it is empty.
    std::size_t begin = 0;
    std::size_t end = 0;
    Clock::time_point deadline = Clock::now();
    std::size_t budget = 0;
    // Counts bytes handed over, not bytes received, so what is buffered for the next request is
    // not charged to this one.
    std::size_t consumed = 0;
    TransportFault fault = TransportFault::None;
    bool wrote = false;
};

struct ActiveConnection;

// The connection this worker thread serves: cpp-httplib runs each request's
// handlers on the thread that reads it, inside process_and_close_socket.
thread_local ActiveConnection* activeConnection = nullptr;

// Registers itself for its own lifetime. The destructor must clear the pointer, since the pool
// thread outlives the connection and would otherwise keep a dangling one.
struct ActiveConnection {
    explicit ActiveConnection(ConnectionStream& stream) : stream(stream) { activeConnection = this; }
    ~ActiveConnection() { activeConnection = nullptr; }
    ActiveConnection(const ActiveConnection&) = delete;
    ActiveConnection& operator=(const ActiveConnection&) = delete;

    ConnectionStream& stream;
    bool closeAfterReply = false;
};

const char* ReasonPhrase(int status) {
    switch (status) {
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        default: return "Bad Request";
    }
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(Limits limits, std::function<std::string(int status)> refusalBody)
    : limits(limits), refusalBody(std::move(refusalBody)) {
    // At least one worker even for a setting of 0 or less, as a pool without threads would serve
    // nothing.
    const auto threads = static_cast<std::size_t>(std::max(1, limits.workerThreads));
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Only advertised in the Keep-Alive header; the loop below closes idle connections itself.
    const auto idleSeconds = std::chrono::ceil<std::chrono::seconds>(limits.keepAlive).count();
    set_keep_alive_timeout(static_cast<time_t>(std::max<decltype(idleSeconds)>(1, idleSeconds)));
}

int GuardedHttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // Listening again on a listening socket only changes the length of its queue.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void GuardedHttpServer::CloseAfterReply() {
    // Outside a served connection there is nothing to mark, so the call does nothing.
    if (activeConnection != nullptr) activeConnection->closeAfterReply = true;
}

TransportFault GuardedHttpServer::CurrentFault() {
    return activeConnection != nullptr ? activeConnection->stream.Fault() : TransportFault::None;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    const auto writeTimeout = std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
    // Stopping cpp-httplib's server resets its listening socket to INVALID_SOCKET, which tells
    // open connections to give up their waits.
    ConnectionStream stream(sock, [this] { return svr_sock_ == INVALID_SOCKET; }, writeTimeout);
    ActiveConnection connection(stream);

    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.WaitForRequest(limits.keepAlive)) break;
        // Called once the first byte is there, so the idle time before it does not eat into the
        // request's time.
        stream.BeginRequest(limits.requestTime, limits.requestBytes);
        connection.closeAfterReply = false;
        bool clientCloses = false;
        // left == 1 tells cpp-httplib that this is the connection's last request, so its reply
        // announces the close.
        served = process_request(stream, left == 1, clientCloses, nullptr);
        const TransportFault fault = stream.Fault();
        // All three must hold: after part of a reply has gone out, a second status line would
        // corrupt it.
        if (!served && fault != TransportFault::None && !stream.WroteSinceBegin()) {
            // The request line never came whole, so cpp-httplib answered nothing.
            const int status = fault == TransportFault::TooSlow ? 408 : 413;
            const std::string body = refusalBody(status);
            stream.WriteAll("HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) +
                            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body);
        }
        // The rest of a refused request may still be arriving. Reusing the connection would parse
        // it as a new request, and closing at once could reset the connection before the client
        // reads the reply.
        if (connection.closeAfterReply || fault != TransportFault::None) {
            stream.Linger();
            break;
        }
        if (!served || clientCloses) break;
    }

    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace Quor::DevServer
