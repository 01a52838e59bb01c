#pragma once
// InterfaceRef<I>: a safe reference to an interface of an engine object (a
// component that implements IClearable, say) or to an interface that lives
// exactly as long as an object (a member of a component). It holds the
// object's handle beside the interface pointer and reads as empty once the
// object is destroyed, so it can be kept across frames without dangling.
// It is two words, copied freely.

#include "engine/object/object.h"
#include "engine/object/ref.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Engine {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // The interface of an engine object that implements it; nullptr gives an empty reference.
    template <typename T>
        requires(std::derived_from<T, Object> && std::is_convertible_v<T*, I*>)
    InterfaceRef(T* object)
        : handle(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}),
          target(object ? static_cast<I*>(object) : nullptr) {}
    template <typename T>
        requires(std::derived_from<T, Object> && std::is_convertible_v<T*, I*>)
    InterfaceRef(T& object) : InterfaceRef(&object) {}
    // An interface that lives as long as `owner` (a member of it, say).
    InterfaceRef(const Object& owner, I& interface) : handle(owner.Handle()), target(&interface) {}
    template <typename U>
        requires(!std::is_same_v<U, I> && std::is_convertible_v<U*, I*>)
    InterfaceRef(const InterfaceRef<U>& other) : handle(other.Handle()), target(other.Get()) {
        if (!target) handle = {};
    }

    // The interface of whatever engine object implements it, found at run
    // time; empty when target is nullptr or is not part of an engine object.
    static InterfaceRef Of(I* target) {
        const Object* object = dynamic_cast<const Object*>(target);
        return object ? InterfaceRef(*object, *target) : InterfaceRef();
    }

    // The interface while its object lives, else nullptr.
    I* Get() const { return Object::Resolve(handle) ? target : nullptr; }
    // The interface; on an empty reference, throws ProgrammingError in debug
    // and sanitizer builds (a null dereference in release builds).
    I* operator->() const { return Detail::CheckedTarget(Get()); }
    I& operator*() const { return *Detail::CheckedTarget(Get()); }
    // True while the object lives.
    explicit operator bool() const { return Get() != nullptr; }

    // Forgets the interface; the reference reads as empty.
    void Reset() {
        handle = {};
        target = nullptr;
    }
    // The handle of the object the interface belongs to (stale once it is gone).
    ObjectHandle Handle() const { return handle; }
    // The interface's address as taken, live or not: for telling references
    // apart and hashing them only, never to be followed.
    const void* Address() const { return target; }

    // Equal when both name the same live interface, or both are empty.
    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const InterfaceRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const InterfaceRef& a, const I* b) { return a.Get() == b; }

private:
    ObjectHandle handle;
    I* target = nullptr;
};

}  // namespace Engine
