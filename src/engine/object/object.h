#pragma once
// Base of every engine object (game objects and components). Each object owns
// a slot in a handle table, so references to it can be checked for staleness
// in one place instead of dangling.

#include "engine/object/handle.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

// An index into the handle table plus the generation the slot had when the
// handle was taken. Index 0 is never used, so a zero handle is "no object".
using ObjectHandle = Handle<struct ObjectTag>;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // This object's handle; it turns stale (resolves to nothing) when the object is destroyed.
    ObjectHandle Handle() const { return handle; }

    // The live object for a handle, or nullptr once that object is gone.
    static Object* Resolve(ObjectHandle handle);
    // Number of live objects (for leak checks in tests).
    static std::size_t LiveCount();

private:
    ObjectHandle handle;
};

}  // namespace Engine
