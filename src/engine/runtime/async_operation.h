#pragma once
// An operation that completes over several frames (a scene load, say).
// Routines can co_await it; screens read its progress.

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // 0 to 1.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
};

}  // namespace Engine
