#pragma once
// An httplib::Server whose connections cannot hold a worker without limit.
// cpp-httplib bounds only each single read, so a client that sends a byte
// at a time keeps its worker as long as it likes, and a chunked or
// length-less body is read whole however large. Here every connection runs
// through our own loop over a stream that gives each request a deadline
// (header and body, from its first byte) and a byte budget, and closes a
// connection idle between requests. A request refused at the transport
// closes its connection: what it left unread must not be taken for the
// next request.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace Quor::DevServer {

// What cut the request being served short.
enum class TransportFault { None, TooSlow, TooLarge };

class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        int workerThreads = 1;  // connections served at once
        std::chrono::milliseconds requestTime{5000};
        std::chrono::milliseconds keepAlive{2000};
        std::size_t requestBytes = 0;  // header and body together
    };

    // refusalBody(status) gives the JSON body of a refusal this loop writes
    // itself: a request whose first line never came whole (408 or 413).
    GuardedHttpServer(Limits limits, std::function<std::string(int status)> refusalBody);

    // Binds to host and port (0: any free one); the port, or -1 when it
    // cannot. The queue of connections not yet accepted is as long as the
    // system allows: cpp-httplib's five would make a crowd of connections
    // wait out TCP's one-second retries.
    int Bind(const std::string& host, int port);

    // For handlers, on the worker thread serving the request: close the
    // connection once this reply is written.
    static void CloseAfterReply();
    // What cut the request being served short, if anything. cpp-httplib
    // answers such a request 400; the error handler reads the cause here.
    static TransportFault CurrentFault();

private:
    bool process_and_close_socket(socket_t sock) override;

    Limits limits;
    std::function<std::string(int status)> refusalBody;
};

}  // namespace Quor::DevServer
