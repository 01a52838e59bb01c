#include "devserver/dev_server.h"

#include "devserver/failure_rules.h"
#include "devserver/guarded_http_server.h"
#include "devserver/handlers/handlers.h"
#include "devserver/router.h"
#include "devserver/server_state.h"
#include "devserver/storage/database_file.h"
#include "devserver/transport_refusals.h"

#include "engine/log/log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#ifndef QUOR_DEVSERVER_CATALOGUE
#define QUOR_DEVSERVER_CATALOGUE "devserver/data/catalogue.json"
#endif

namespace Quor::DevServer {

std::string DefaultCataloguePath() { return QUOR_DEVSERVER_CATALOGUE; }

std::int64_t CurrentTime(const ServerOptions& options) {
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
// The request line and headers the client sends are a few hundred bytes.
constexpr std::size_t kMaxHeaderBytes = 64 << 10;
constexpr const char* kJson = "application/json";

std::optional<std::string> Header(const httplib::Request& request, const char* name) {
    if (!request.has_header(name)) return std::nullopt;
    return request.get_header_value(name);
}

// Opens the database; an unreadable file is refused or moved aside as the
// options say. Null, with the reason logged, when it cannot be used.
std::unique_ptr<Database> OpenDatabase(const ServerOptions& options) {
    const std::string& path = options.databasePath;
    try {
        return std::make_unique<Database>(path);
    } catch (const UnreadableDatabaseError& unreadable) {
        if (options.unreadableDatabase == UnreadableDatabase::Refuse) {
            Engine::Log::Error("The database {0} cannot be read ({1}): move it aside or delete it to start with a "
                               "fresh one",
                               path, unreadable.what());
            return nullptr;
        }
        const std::string aside = MoveAside(path, CurrentTime(options)).string();
        Engine::Log::Warning("The database {0} could not be read ({1}); moved it aside to {2} and started a fresh one",
                             path, unreadable.what(), aside);
        return std::make_unique<Database>(path);
    }
}

GuardedHttpServer::Limits TransportLimits(const ConnectionLimits& limits) {
    return {limits.workerThreads, limits.requestTime, limits.keepAlive, kMaxHeaderBytes + kMaxBodyBytes};
}

}  // namespace

struct DevServer::Impl {
    explicit Impl(ServerOptions options)
        : options(std::move(options)),
          http(TransportLimits(this->options.connections), [this](int status) { return RefusalText(status); }) {}

    void Serve(const httplib::Request& request, httplib::Response& response);
    void ServeCatalogue(const httplib::Request& request, httplib::Response& response);
    // Applies a test failure for path; true when it already wrote the reply.
    bool ApplyFailure(const std::string& path, httplib::Response& response);
    void InstallRoutes();
    // The envelope refusing a request at the transport with that HTTP status.
    std::string RefusalText(int status) const;
    // Answers response with that refusal, closing the connection when the refusal does.
    void Refuse(int status, httplib::Response& response) const;

    ServerOptions options;
    std::unique_ptr<ServerState> state;
    std::unique_ptr<Router> router;
    GuardedHttpServer http;
    std::thread listener;
    std::mutex requestMutex;  // one request at a time touches the database
    std::mutex stallMutex;
    std::condition_variable stallWake;
    std::atomic<bool> stopping{false};
    FailureRules failures;
    int port = 0;
    mutable std::mutex requestLogMutex;
    std::vector<std::string> requestLog;

    void Record(const std::string& path) {
        if (!options.recordRequests) return;
        std::lock_guard lock(requestLogMutex);
        requestLog.push_back(path);
    }
};

bool DevServer::Impl::ApplyFailure(const std::string& path, httplib::Response& response) {
    const auto rule = failures.Take(path);
    if (!rule) return false;
    if (rule->kind == FailureKind::Stall) {
        std::unique_lock lock(stallMutex);
        stallWake.wait_for(lock, rule->stallTime, [this] { return stopping.load(); });
        return false;
    }
    response.set_content(EnvelopeText(static_cast<int>(FailureRules::CodeOf(rule->kind)), "Injected test failure",
                                      router->Now()),
                         kJson);
    return true;
}

void DevServer::Impl::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.matches[1];
    Record(path);
    if (ApplyFailure(path, response)) return;
    RequestHeaders headers{Header(request, "X-Quor-Token"), Header(request, "X-Quor-ApiKey"),
                           Header(request, "X-Quor-ApiVersion")};
    std::lock_guard lock(requestMutex);
    response.set_content(router->Dispatch(path, headers, request.body), kJson);
}

void DevServer::Impl::ServeCatalogue(const httplib::Request& request, httplib::Response& response) {
    Record("game-data");
    if (ApplyFailure("game-data", response)) return;
    std::lock_guard lock(requestMutex);
    const CatalogueReply reply = router->DispatchCatalogue(Header(request, "authorization"));
    response.set_content(reply.body, kJson);
}

std::string DevServer::Impl::RefusalText(int status) const {
    const TransportRefusal refusal = RefusalFor(status);
    return EnvelopeText(static_cast<int>(refusal.code), refusal.message, CurrentTime(options));
}

void DevServer::Impl::Refuse(int status, httplib::Response& response) const {
    response.status = status;
    response.set_content(RefusalText(status), kJson);
    if (RefusalFor(status).closesConnection) {
        response.set_header("Connection", "close");
        GuardedHttpServer::CloseAfterReply();
    }
}

void DevServer::Impl::InstallRoutes() {
    http.set_payload_max_length(kMaxBodyBytes);
    // Runs once the header is read and before any of the body is.
    http.set_pre_routing_handler([this](const httplib::Request& q, httplib::Response& r) {
        const int status = BodyLengthRefusal(q, kMaxBodyBytes);
        if (status == 0) return httplib::Server::HandlerResponse::Unhandled;
        Refuse(status, r);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Post(R"(/(game/.*))", [this](const httplib::Request& q, httplib::Response& r) { Serve(q, r); });
    http.Get("/game-data", [this](const httplib::Request& q, httplib::Response& r) { ServeCatalogue(q, r); });
    // The game joins its base URL and "/update/..." as text, so a base ending in "/" asks for "//update/...".
    http.Get(R"(/+update/(android|ios))", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("A newer version of the game is required. Please update it from your store.", "text/plain");
    });
    // Whatever goes wrong below the handlers, the client still reads an envelope.
    http.set_exception_handler([this](const httplib::Request& q, httplib::Response& r, std::exception_ptr) {
        Engine::Log::Error("Unhandled failure serving {0}", q.path);
        r.status = 200;
        r.set_content(EnvelopeText(static_cast<int>(ResultCode::ServerError), "Internal server error", router->Now()),
                      kJson);
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& r) {
        if (!r.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        // cpp-httplib answers a request cut short by the transport's limits with 400.
        switch (GuardedHttpServer::CurrentFault()) {
            case TransportFault::TooSlow: r.status = 408; break;
            case TransportFault::TooLarge: r.status = 413; break;
            case TransportFault::None: break;
        }
        Refuse(r.status, r);
        return httplib::Server::HandlerResponse::Handled;
    }));
}

DevServer::DevServer(ServerOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start() {
    if (IsRunning()) return true;
    if (impl->state) {
        Engine::Log::Error("A stopped dev server cannot be started again; make a new one");
        return false;
    }
    try {
        InitSecrets();
        Catalogue catalogue;
        const std::string path =
            impl->options.cataloguePath.empty() ? DefaultCataloguePath() : impl->options.cataloguePath;
        if (!catalogue.LoadFile(path)) return false;
        auto database = OpenDatabase(impl->options);
        if (!database) return false;
        impl->state = std::make_unique<ServerState>(impl->options, std::move(catalogue), std::move(database));
    } catch (const std::exception& fault) {
        Engine::Log::Error("Dev server cannot start: {0}", fault.what());
        return false;
    }
    impl->router = std::make_unique<Router>(*impl->state, AllEndpoints());
    impl->InstallRoutes();

    const std::string& host = impl->options.host;
    impl->port = impl->http.Bind(host, impl->options.port);
    if (impl->port <= 0) {
        Engine::Log::Error("Dev server cannot listen on {0}:{1}", host, impl->options.port);
        impl->port = 0;
        return false;
    }
    impl->state->baseUrl = "http://" + host + ":" + std::to_string(impl->port) + "/";
    impl->stopping = false;
    impl->listener = std::thread([this] { impl->http.listen_after_bind(); });
    // A stop before the accept loop runs would be lost, so wait for it to begin.
    while (!impl->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Engine::Log::Info("Dev server listening on {0}", impl->state->baseUrl);
    return true;
}

void DevServer::Stop() {
    if (!impl->listener.joinable()) return;
    {
        std::lock_guard lock(impl->stallMutex);
        impl->stopping = true;
    }
    impl->stallWake.notify_all();
    impl->http.stop();
    impl->listener.join();
    impl->port = 0;
}

bool DevServer::IsRunning() const { return impl->listener.joinable(); }

int DevServer::Port() const { return impl->port; }

std::string DevServer::BaseUrl() const { return impl->state ? impl->state->baseUrl : std::string(); }

FailureRules& DevServer::Failures() { return impl->failures; }

std::vector<std::string> DevServer::RequestLog() const {
    std::lock_guard lock(impl->requestLogMutex);
    return impl->requestLog;
}

std::int64_t DevServer::PostMessage(std::int64_t userId, const NewMessage& message) {
    if (!impl->state) throw std::logic_error("PostMessage needs a started dev server");
    std::lock_guard lock(impl->requestMutex);
    return impl->state->inbox.Post(userId, message);
}

}  // namespace Quor::DevServer
