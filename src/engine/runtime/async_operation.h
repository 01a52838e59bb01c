#pragma once
// An operation that completes over several frames (a scene load, say).
// Routines can co_await it; screens read its progress.

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // How far the operation is, 0 to 1.
    virtual float Progress() const = 0;
    // True once it has finished, whether it succeeded or failed.
    virtual bool IsDone() const = 0;
};

}  // namespace Engine
