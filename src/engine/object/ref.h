#pragma once
// Ref<T>: a safe reference to an engine object. It reads as empty once its
// target has been destroyed, so it can be kept across frames without dangling.

#include "engine/object/object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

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

    T* Get() const { return static_cast<T*>(Object::Resolve(handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { handle = {}; }
    ObjectHandle Handle() const { return handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle handle;
};

}  // namespace Engine
