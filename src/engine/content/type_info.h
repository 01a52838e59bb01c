#pragma once
// TypeInfo: the authored fields of one C++ type (component, data asset or
// nested record), each with a decoder from JSON to a value bound to the member.

#include "engine/content/field_value.h"
#include "engine/json/json_fwd.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

class DecodeContext;

using FieldValues = std::vector<std::unique_ptr<IFieldValue>>;

struct FieldInfo {
    std::string name;
    // Gives nothing when the value does not fit (the error is logged).
    std::function<std::unique_ptr<IFieldValue>(const Json::Value&, DecodeContext&)> decode;
};

class TypeInfo {
public:
    std::vector<FieldInfo> fields;

    // The field of that name; nullptr when none is described.
    const FieldInfo* Find(std::string_view name) const;
    // Decodes every member of a JSON object except the reserved keys. A key
    // with no field is logged as unknown; a value that does not fit is logged
    // and left out, so the member keeps its default.
    void DecodeFields(const Json::Value& object, DecodeContext& context, FieldValues& out,
                      std::initializer_list<std::string_view> reserved = {}) const;
};

// Applies decoded values to an instance and, with a context, re-points its
// references into that copy (without one they stay empty).
void ApplyFields(const FieldValues& values, void* instance, const InstanceContext* context);

}  // namespace Engine::Content
