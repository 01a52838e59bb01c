#pragma once
// Asynchronous HTTP client on the curl multi interface. Nothing runs on a
// thread of ours: the owner calls Poll() once per frame, which advances every
// transfer and calls the completions of the finished ones.
//
// TLS peer and host verification are always on; only http and https are
// allowed, also for redirects; a stalled connection fails at the time-outs,
// and a silent or trickling one at the low-speed limit.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Http {

struct Header {
    std::string name;
    std::string value;
};

struct Result {
    bool transportOk = false;  // a whole reply arrived (any status)
    long status = 0;           // HTTP status when transportOk
    std::string body;          // the reply body as received; empty when the transport failed
    std::string error;         // why the transport failed
};

struct ClientOptions {
    long connectTimeoutMs = 10'000;  // until connected; past it the transfer fails
    long totalTimeoutMs = 100'000;   // the whole transfer, redirects included
    // A transfer moving fewer bytes a second than this for lowSpeedSeconds
    // in a row fails: a server that accepts and never answers ends long
    // before the total limit, while a slow but live link keeps going.
    long lowSpeedBytesPerSecond = 100;
    long lowSpeedSeconds = 15;
};

using RequestId = std::uint64_t;
using Completion = std::function<void(Result&&)>;

class Client {
public:
    // A failure to set up curl shows later: every transfer then fails to start.
    explicit Client(ClientOptions options = {});
    ~Client();  // cancels what is still running, without completions
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Start a transfer and give its id; the completion runs inside a later
    // Poll(), also when the transfer could not even be started (then with
    // transportOk false and the reason in error).
    RequestId Post(const std::string& url, const std::vector<Header>& headers, std::string body,
                   Completion completion);
    // The same without a body, as a plain GET.
    RequestId Get(const std::string& url, const std::vector<Header>& headers, Completion completion);

    // Stops a transfer; its completion never runs. Unknown ids are ignored.
    void Cancel(RequestId id);

    // Advances every transfer without blocking, then runs the completions of
    // those that finished; a completion may start or cancel transfers.
    void Poll();
    // Transfers whose completion has not run yet (failed starts included).
    std::size_t ActiveCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine::Http
