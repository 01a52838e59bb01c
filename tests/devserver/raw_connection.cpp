/*
 * Speaks HTTP/1.1 by hand over an IPv4 loopback socket, so a test decides exactly which bytes go
 * out and when. A test builds a head with RequestHead, adds a body, passes both to Send, collects
 * the answer with ReadUntilClosed and hands its bytes to ParseReply. The descriptor is the
 * connection's only state, and -1 stands for no connection.
 */
#include "devserver/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace Quor::DevServer::Testing {

RawConnection::RawConnection(int port) {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        // Back to -1, so Connected() is false and the destructor does not close the descriptor a
        // second time.
        socket = -1;
    }
}

RawConnection::~RawConnection() {
    if (socket >= 0) ::close(socket);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // makes a write to a closed peer return an error instead of raising SIGPIPE, which would
        // end the test process.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

RawConnection::Received RawConnection::ReadUntilClosed(std::chrono::milliseconds wait) {
    Received received;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    char buffer[16384];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return received;
        pollfd ready{socket, POLLIN, 0};
        // A poll that times out goes back to the deadline check, which ends the loop. The deadline
        // covers the whole read, not each chunk.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            received.closedByServer = true;
            return received;
        }
        received.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

RawReply ParseReply(const std::string& bytes) {
    RawReply reply;
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (bytes.rfind("HTTP/1.1 ", 0) != 0 || headEnd == std::string::npos) return reply;
    // The status follows the 9 characters of "HTTP/1.1 ", so "HTTP/1.1 411 ..." gives 411.
    reply.status = std::atoi(bytes.c_str() + 9);
    reply.headers = bytes.substr(0, headEnd);
    // Without a Content-Length the body is everything after the blank line; with one, the bytes of
    // a later reply are left out.
    std::size_t length = bytes.size() - headEnd - 4;
    const std::size_t lengthHeader = reply.headers.find("Content-Length: ");
    if (lengthHeader != std::string::npos)
        length = std::strtoul(reply.headers.c_str() + lengthHeader + 16, nullptr, 10);
    reply.body = nlohmann::json::parse(bytes.substr(headEnd + 4, length), nullptr, false);
    return reply;
}

std::string RequestHead(std::string_view path, std::string_view extraHeaders) {
    std::string head = "POST /";
    head += path;
    head += " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nX-Quor-ApiVersion: 2.0.0\r\n";
    head += extraHeaders;
    head += "\r\n";
    return head;
}

}  // namespace Quor::DevServer::Testing
