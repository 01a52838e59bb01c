/*
 * Turns the keys of a JSON object into values bound to members in DecodeFields, then writes those
 * values into an instance in a separate ApplyFields step.
 */
#include "engine/content/type_info.h"

#include "engine/content/decode_context.h"
#include "engine/json/json.h"

#include <algorithm>

namespace Engine::Content {

const FieldInfo* TypeInfo::Find(std::string_view name) const {
    for (const FieldInfo& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

void TypeInfo::DecodeFields(const Json::Value& object, DecodeContext& context, FieldValues& out,
                            std::initializer_list<std::string_view> reserved) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        // Opened before the lookup, so the unknown-field error is logged under this key too.
        FieldScope scope(context, key);
        const FieldInfo* field = Find(key);
        if (!field) {
            context.Error("unknown field");
            continue;
        }
        if (auto value = field->decode(it.value(), context)) out.push_back(std::move(value));
    }
}

void ApplyFields(const FieldValues& values, void* instance, const InstanceContext* context) {
    for (const auto& value : values) {
        value->Assign(instance);
        // Runs after Assign because a fix-up works on what was just written: a list's fix-up, for
        // one, indexes the assigned elements.
        if (context && value->HasFixups()) value->Fixup(instance, *context);
    }
}

}  // namespace Engine::Content
