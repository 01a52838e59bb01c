/*
 * Keeps one failure rule per path in a map that a mutex guards, so a test can set rules while
 * request threads take them. A limited rule counts down on each Take and removes itself after its
 * last use.
 */
#include "devserver/failure_rules.h"

#include "engine/log/log.h"

namespace Quor::DevServer {

bool FailureRules::Allowed() {
#if !defined(NDEBUG) || defined(QUOR_DEVSERVER_ALLOW_FAILURES)
    return true;
#else
    return false;
#endif
}

bool FailureRules::Set(const std::string& path, FailureRule rule) {
    if (!Allowed()) {
        Engine::Log::Error("Test failures are disabled in release builds (refused for {0})", path);
        return false;
    }
    std::lock_guard lock(mutex);
    rules[path] = rule;
    return true;
}

void FailureRules::Clear(const std::string& path) {
    std::lock_guard lock(mutex);
    rules.erase(path);
}

void FailureRules::ClearAll() {
    std::lock_guard lock(mutex);
    rules.clear();
}

std::optional<FailureRule> FailureRules::Take(const std::string& path) {
    std::lock_guard lock(mutex);
    const auto it = rules.find(path);
    if (it == rules.end()) return std::nullopt;
    // Copied first, because erase destroys the stored rule. With remaining 2, the second Take
    // still returns the rule and removes it; 0 or -1 is not counted down and stays until cleared
    // or replaced.
    FailureRule rule = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0) rules.erase(it);
    return rule;
}

ResultCode FailureRules::CodeOf(FailureKind kind) {
    switch (kind) {
        case FailureKind::ClientVersionNotSupported: return ResultCode::ClientVersionNotSupported;
        case FailureKind::InvalidCredentials: return ResultCode::InvalidCredentials;
        case FailureKind::EnvelopeOnly: return ResultCode::Success;
        default: return ResultCode::ServerError;
    }
}

}  // namespace Quor::DevServer
