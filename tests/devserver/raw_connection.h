#pragma once
// A plain TCP connection to a test server, for the requests no HTTP client
// sends: chunked or length-less bodies, headers sent a byte at a time.

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <string_view>

namespace Quor::DevServer::Testing {

// One HTTP reply as read off the wire.
struct RawReply {
    int status = 0;  // 0 when nothing readable came back
    std::string headers;
    nlohmann::json body;  // discarded when the body is not JSON

    // The envelope's code and message; 0 and "" when the body is no envelope.
    int Code() const { return body.is_object() ? body.value("code", 0) : 0; }
    std::string Message() const { return body.is_object() ? body.value("message", "") : ""; }
};

class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return socket >= 0; }
    // False once the server no longer takes bytes (closed or reset).
    bool Send(std::string_view bytes);

    struct Received {
        std::string bytes;
        bool closedByServer = false;  // end of stream or reset; otherwise the wait ran out
    };
    // Everything the server sends until it closes, or until `wait` passes.
    Received ReadUntilClosed(std::chrono::milliseconds wait);

private:
    int socket = -1;
};

// The first reply in bytes.
RawReply ParseReply(const std::string& bytes);

// "POST /<path> HTTP/1.1" with Host and the API headers, then extraHeaders
// (each ending in "\r\n"), then the blank line.
std::string RequestHead(std::string_view path, std::string_view extraHeaders);

}  // namespace Quor::DevServer::Testing
