#pragma once
// An immutable JSON value kept as read, for members that are passed on
// without being typed here. Cheap to copy (shared), light to include.

#include "engine/json/json_fwd.h"

#include <memory>

namespace Engine::Json {

class RawJson {
public:
    RawJson() = default;  // absent
    // Keeps the value; copies of this RawJson share it.
    explicit RawJson(const Value& value);
    explicit RawJson(Value&& value);

    // True when nothing was read or the value read was null.
    bool IsAbsent() const;
    // The value; a null value when absent.
    const Value& Get() const;

private:
    std::shared_ptr<const Value> value;
};

}  // namespace Engine::Json
