#pragma once
// InterfaceHandle<I>: an interface of an engine object kept across frames.
// It reads as empty once the object behind it is destroyed, like Ref<T>, so
// a cache keyed by it never dereferences a destroyed weapon. An interface not
// implemented by an engine object reads as empty from the start.

#include "engine/object/object.h"
#include "engine/object/ref.h"

namespace Quor::Combat {

template <class I>
class InterfaceHandle {
public:
    InterfaceHandle() = default;
    explicit InterfaceHandle(I* target) : target(target), object(dynamic_cast<Engine::Object*>(target)) {}

    I* Get() const { return object ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether this handle was taken of that interface (alive or not).
    bool Names(const I* other) const { return target == other; }

private:
    I* target = nullptr;
    Engine::Ref<Engine::Object> object;
};

}  // namespace Quor::Combat
