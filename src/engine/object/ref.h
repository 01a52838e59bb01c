#pragma once
// Ref<T>: a safe reference to an engine object. It reads as empty once its
// target has been destroyed, so it can be kept across frames without dangling.

#include "engine/object/object.h"
#include "engine/object/programming_error.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

namespace Detail {
// Dereferencing an empty reference is a programming error; debug and
// sanitizer builds say so instead of following a null pointer.
template <typename T>
T* CheckedTarget(T* target) {
#ifndef NDEBUG
    if (!target) throw ProgrammingError("dereferenced an empty reference (its object is gone or was never set)");
#endif
    return target;
}
}  // namespace Detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    Ref(T& target) : handle(static_cast<const Object&>(target).Handle()) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The live target, or nullptr once it is destroyed (or never set).
    T* Get() const { return static_cast<T*>(Object::Resolve(handle)); }
    // The live target; on an empty reference, throws ProgrammingError in
    // debug and sanitizer builds (a null dereference in release builds).
    T* operator->() const { return Detail::CheckedTarget(Get()); }
    T& operator*() const { return *Detail::CheckedTarget(Get()); }
    // True while the target lives.
    explicit operator bool() const { return Get() != nullptr; }

    // Forgets the target; the reference reads as empty.
    void Reset() { handle = {}; }
    // The handle taken from the target (still stale once the target is gone).
    ObjectHandle Handle() const { return handle; }

    // Equal when both name the same live object, or both are empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle handle;
};

}  // namespace Engine
