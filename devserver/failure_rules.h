#pragma once
// Test-only failures per API path, so end-to-end tests can drive the
// client's error paths. Release builds refuse to enable them unless built
// with QUOR_DEVSERVER_ALLOW_FAILURES.

#include "devserver/result_code.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Quor::DevServer {

enum class FailureKind {
    Fail,                       // answer ServerError (3000)
    ClientVersionNotSupported,  // answer 2010
    InvalidCredentials,         // answer 2101
    EnvelopeOnly,               // answer 1000 with none of the endpoint's fields
    Stall,                      // hold the request for stallTime, then answer normally
};

struct FailureRule {
    FailureKind kind = FailureKind::Fail;
    int remaining = -1;  // uses left; -1 = every request
    std::chrono::milliseconds stallTime{0};
};

class FailureRules {
public:
    static bool Allowed();

    // path is the API path ("game/auth/register") or "game-data" for the catalogue download.
    // False, with a logged error, when failures are not allowed in this build.
    bool Set(const std::string& path, FailureRule rule);
    void Clear(const std::string& path);
    void ClearAll();
    // The rule for path, counting one use; nothing when none is set.
    std::optional<FailureRule> Take(const std::string& path);

    static ResultCode CodeOf(FailureKind kind);

private:
    std::mutex mutex;
    std::map<std::string, FailureRule, std::less<>> rules;
};

}  // namespace Quor::DevServer
