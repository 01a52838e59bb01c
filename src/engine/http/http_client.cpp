/*
 * Runs HTTP transfers side by side on one curl multi handle, driven by the caller's Poll. Post and
 * Get both go through Impl::Start, which configures a Transfer and either keeps it in the running
 * map or queues it as failed. Poll gathers both kinds of outcome into a local list, removes them
 * from the client's state and only then runs the completions. There is no locking around that
 * state, so calls on one client must not overlap between threads.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

namespace Engine::Http {

namespace {

void InitCurlOnce() {
    // The flag is shared by all clients, so curl's global set-up runs once however many are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request with everything curl points into while it runs. Configure hands curl the addresses
// of this object, its error buffer and its body, so it lives on the heap and must not move before
// the easy handle is gone.
struct Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;  // must outlive the transfer (not copied by curl)
    std::string received;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Completion completion;

    ~Transfer() {
        // The easy handle still refers to the header list, so it goes first. Either may be null
        // when the start failed early.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    // Curl calls this once per piece of the reply, so pieces are appended. Returning any other
    // number than the bytes given would make curl abort the transfer.
    static_cast<Transfer*>(user)->received.append(data, size * count);
    return size * count;
}

}  // namespace

struct Client::Impl {
    ClientOptions options;
    CURLM* multi = nullptr;
    RequestId lastId = 0;
    std::map<RequestId, std::unique_ptr<Transfer>> running;
    // Transfers that failed before they could start; reported at the next Poll.
    struct Failed {
        RequestId id;
        Completion completion;
        Result result;
    };
    std::vector<Failed> failedAtStart;

    // A null body makes a GET; a non-null one makes a POST, even when the string is empty.
    RequestId Start(const std::string& url, const std::vector<Header>& headers, std::string* body,
                    Completion completion);
    bool Configure(Transfer& t, const std::string& url, const std::vector<Header>& headers, bool post);
};

bool Client::Impl::Configure(Transfer& t, const std::string& url, const std::vector<Header>& headers, bool post) {
    CURL* e = t.easy;
    // One refused option leaves ok false to the end, and Start then reports the transfer as failed
    // instead of running it with part of its settings.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs) == CURLE_OK;
    // These two work together: with the defaults, a transfer below 100 bytes a second for 15
    // seconds is given up.
    ok &= curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds) == CURLE_OK;
    // Keeps curl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    for (const auto& header : headers) {
        std::string line = header.name + ": " + header.value;
        curl_slist* next = curl_slist_append(t.headers, line.c_str());
        if (!next) return false;
        // Replaced only after the null check: a failed append leaves the old list intact, and
        // Transfer's destructor still has to free it.
        t.headers = next;
    }
    if (post) {
        // No "Expect: 100-continue" round trip for larger bodies.
        curl_slist* next = curl_slist_append(t.headers, "Expect:");
        if (!next) return false;
        t.headers = next;
        ok &= curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data()) == CURLE_OK;
        // The explicit size lets a body with zero bytes inside go out whole.
        ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size())) ==
              CURLE_OK;
    } else {
        ok &= curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    // Set last, when the list is complete, because the first append is what creates its head.
    ok &= curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    return ok;
}

RequestId Client::Impl::Start(const std::string& url, const std::vector<Header>& headers, std::string* body,
                              Completion completion) {
    // Ids start at 1 and are used up by failed starts too, so such a request can still be
    // cancelled.
    RequestId id = ++lastId;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->completion = std::move(completion);
    // The body must be in its final place before Configure takes a pointer to its data.
    if (body) transfer->requestBody = std::move(*body);
    transfer->easy = curl_easy_init();
    // The chain stops at the first failure, so Configure runs only with a valid easy handle.
    bool ok = multi && transfer->easy && Configure(*transfer, url, headers, body != nullptr) &&
              curl_multi_add_handle(multi, transfer->easy) == CURLM_OK;
    if (!ok) {
        Result failed;
        failed.error = "the transfer could not be started";
        // Queued instead of called here, so the caller has the id before its completion runs.
        failedAtStart.push_back({id, std::move(transfer->completion), std::move(failed)});
        return id;
    }
    running.emplace(id, std::move(transfer));
    return id;
}

Client::Client(ClientOptions options) : impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl->options = options;
    impl->multi = curl_multi_init();
}

Client::~Client() {
    // Curl wants each easy handle taken off the multi handle before it is cleaned up, and the
    // multi handle cleaned up last.
    for (auto& [id, transfer] : impl->running) curl_multi_remove_handle(impl->multi, transfer->easy);
    impl->running.clear();
    if (impl->multi) curl_multi_cleanup(impl->multi);
}

RequestId Client::Post(const std::string& url, const std::vector<Header>& headers, std::string body,
                       Completion completion) {
    return impl->Start(url, headers, &body, std::move(completion));
}

RequestId Client::Get(const std::string& url, const std::vector<Header>& headers, Completion completion) {
    return impl->Start(url, headers, nullptr, std::move(completion));
}

void Client::Cancel(RequestId id) {
    // The id may belong to a failed start still waiting for Poll or to a running transfer, so both
    // places are searched.
    std::erase_if(impl->failedAtStart, [id](const Impl::Failed& f) { return f.id == id; });
    auto it = impl->running.find(id);
    if (it == impl->running.end()) return;
    curl_multi_remove_handle(impl->multi, it->second->easy);
    impl->running.erase(it);
}

void Client::Poll() {
    // Holding the outcomes here lets completions change the client's own containers freely. A
    // transfer that one of them starts is reported by a later Poll at the earliest.
    std::vector<std::pair<Completion, Result>> finished;
    for (auto& failed : impl->failedAtStart) finished.emplace_back(std::move(failed.completion), std::move(failed.result));
    impl->failedAtStart.clear();
    if (impl->multi && !impl->running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(impl->multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(impl->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            // Gives back the Transfer pointer that Configure stored with CURLOPT_PRIVATE.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            Result result;
            // This tells only whether a reply arrived: a 404 is still transportOk, with status
            // 404.
            result.transportOk = message->data.result == CURLE_OK;
            if (result.transportOk) {
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
                result.body = std::move(t->received);
            } else {
                // The buffer holds the more detailed text when curl wrote one; otherwise the
                // general text for the code is used.
                result.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(message->data.result);
            }
            finished.emplace_back(std::move(t->completion), std::move(result));
            // The message is no longer valid after this call, so its result has been read above.
            // Erasing the entry then destroys the Transfer and its easy handle.
            curl_multi_remove_handle(impl->multi, t->easy);
            impl->running.erase(t->id);
        }
    }
    // Completions run last: they may start or cancel transfers.
    for (auto& [completion, result] : finished)
        if (completion) completion(std::move(result));
}

std::size_t Client::ActiveCount() const { return impl->running.size() + impl->failedAtStart.size(); }

}  // namespace Engine::Http
