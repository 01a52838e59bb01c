#pragma once
// Decoders from authored JSON to C++ values, one per kind of field:
//   bool, integers, floating point, std::string, enums (by name or number),
//   glm::vec2/3/4 and glm::ivec2/3 ([x,y,z] or {"x":..}), glm::quat (3 numbers: Euler degrees,
//   4 numbers: x,y,z,w), Color ({r,g,b,a}, [r,g,b,a] or "#RRGGBB[AA]"),
//   std::vector of any of these, nested records (types with Describe),
//   TemplateRef ({"template": PATH}), std::shared_ptr<SomeDataAsset>
//   ({"asset": PATH}) and Ref<GameObject> / Ref<SomeComponent>
//   ({"object": "Child/Grandchild"}, within the same tree),
//   std::shared_ptr<SomeRecord> for records derived from Engine::Record
//   ({"type": NAME, ...fields}, record.h) and std::map<std::string, V>
//   (a JSON object from key to value).
// Every decoder logs its own errors; false means "leave the target as it is".
//
// Heavy include (nlohmann): only in .cpp files, through type_builder.h.

#include "engine/content/asset_kind.h"
#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/content/decode_context.h"
#include "engine/content/field_value.h"
#include "engine/content/record.h"
#include "engine/content/type_info.h"
#include "engine/json/json.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine::Content {

struct EnumEntry {
    std::string name;
    long long value;
};

// Names of an enum's values, given by an ADL function next to the enum:
//   void DescribeEnum(Engine::Content::EnumNames<AdMode>& names) {
//       names.Add("None", AdMode::None).Add("Debug", AdMode::Debug);
//   }
// Without one, only numbers are accepted.
template <class E>
class EnumNames {
public:
    // Names a value; when a name is given twice the first one counts.
    EnumNames& Add(std::string_view name, E value) {
        entries.push_back({std::string(name), static_cast<long long>(value)});
        return *this;
    }
    std::vector<EnumEntry> entries;
};

// Non-template decoders (value_decoders.cpp). Each logs what does not fit
// and then leaves out unchanged.
// A JSON boolean only.
bool DecodeBool(const Json::Value& j, DecodeContext& context, bool& out);
// A whole number (5.0 too) within [min, max].
bool DecodeSigned(const Json::Value& j, DecodeContext& context, long long min, long long max, long long& out);
// A whole number (5.0 too) within [0, max].
bool DecodeUnsigned(const Json::Value& j, DecodeContext& context, unsigned long long max, unsigned long long& out);
// A finite number within [-max, max].
bool DecodeNumber(const Json::Value& j, DecodeContext& context, double max, double& out);
// A string only; null does not fit.
bool DecodeString(const Json::Value& j, DecodeContext& context, std::string& out);
// A name from names, or a number within [min, max], named or not.
bool DecodeEnum(const Json::Value& j, DecodeContext& context, const std::vector<EnumEntry>& names, long long min,
                long long max, long long& out);
// count whole numbers as [..] (all of them) or {"x":..} (members left out keep out's value).
bool DecodeInts(const Json::Value& j, DecodeContext& context, int* out, int count);
// count numbers as [..] (all of them) or {"x":..} (members left out keep out's value).
bool DecodeFloats(const Json::Value& j, DecodeContext& context, float* out, int count);
// Euler degrees (3 numbers) or x,y,z,w (4, normalised), as [..] or {..}; a zero length does not fit.
bool DecodeQuaternion(const Json::Value& j, DecodeContext& context, glm::quat& out);
// {r,g,b,a} (channels left out keep out's), [r,g,b] or [r,g,b,a], "#RRGGBB[AA]"; not clamped.
bool DecodeColor(const Json::Value& j, DecodeContext& context, Color& out);
// {"template": PATH} through the cache; false for null (not logged) or a failed load.
bool DecodeTemplate(const Json::Value& j, DecodeContext& context, TemplateRef& out);
// {"asset": PATH} of the wanted kind; nullptr for null (not logged) or a failed load.
std::shared_ptr<DataAsset> DecodeAsset(const Json::Value& j, DecodeContext& context, const AssetKind& wanted);
// The node index an {"object": path} names; nothing for null or on error.
std::optional<std::size_t> DecodeObjectPath(const Json::Value& j, DecodeContext& context);
// {"type": NAME, ...} as the record type registered under NAME, with its
// fields; nullptr (logged) for an unknown name or a type accepts refuses,
// nullptr (not logged) for null.
std::shared_ptr<Record> DecodePolymorphicRecord(const Json::Value& j, DecodeContext& context,
                                                bool (*accepts)(const Record&));
// Logs, when a copy is made, that a referenced object lacks the component.
void ReportMissingComponent(const std::string& where, const GameObject& object);
// "<file>: field <path>", to name the field in messages logged after decoding.
std::string DescribeWhere(const DecodeContext& context);

template <class T>
const TypeInfo& TypeInfoOf();

template <class T>
concept HasStaticDescribe = requires(TypeBuilder<T>& builder) { T::Describe(builder); };
template <class T>
concept HasFreeDescribe = requires(TypeBuilder<T>& builder) { Describe(builder); };
template <class T>
concept DescribedRecord = std::is_class_v<T> && (HasStaticDescribe<T> || HasFreeDescribe<T>);
template <class E>
concept NamedEnum = requires(EnumNames<E>& names) { DescribeEnum(names); };

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {
    using Target = X;
};
template <class T>
struct IsAssetPointer : std::false_type {};
template <class A>
    requires std::is_base_of_v<DataAsset, A>
struct IsAssetPointer<std::shared_ptr<A>> : std::true_type {
    using Asset = A;
};
template <class T>
struct IsRecordPointer : std::false_type {};
template <class R>
    requires(std::is_base_of_v<Record, R> && !std::is_base_of_v<DataAsset, R>)
struct IsRecordPointer<std::shared_ptr<R>> : std::true_type {
    using Target = R;
};
template <class T>
struct IsStringMap : std::false_type {};
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {
    using Value = V;
};
template <class T>
inline constexpr bool kUnsupportedField = false;

// The names DescribeEnum gives E, gathered once; empty without one.
template <class E>
const std::vector<EnumEntry>& EnumEntriesOf() {
    static const std::vector<EnumEntry> entries = [] {
        EnumNames<E> names;
        if constexpr (NamedEnum<E>) DescribeEnum(names);
        return names.entries;
    }();
    return entries;
}

template <class M>
bool DecodeValue(const Json::Value& j, DecodeContext& context, Decoded<M>& out);

// A list replacing the member's; null gives false (not logged); an element
// that does not fit is logged and kept at its default, so the length holds.
template <class E>
bool DecodeList(const Json::Value& j, DecodeContext& context, Decoded<std::vector<E>>& out) {
    if (j.is_null()) return false;
    if (!j.is_array()) {
        context.Error("expected a list");
        return false;
    }
    out.value.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        FieldScope scope(context, i);
        Decoded<E> element;
        DecodeValue(j[i], context, element);  // a misfit keeps the element's default
        out.value.push_back(std::move(element.value));
        if constexpr (!std::is_same_v<E, bool>) {
            if (!element.fixups.empty())
                out.fixups.push_back([i, fixups = std::move(element.fixups)](std::vector<E>& list,
                                                                              const InstanceContext& instance) {
                    if (i >= list.size()) return;
                    for (const auto& fixup : fixups) fixup(list[i], instance);
                });
        }
    }
    return true;
}

// A nested record: its fields over a default-made T; null gives false (not logged).
template <class T>
bool DecodeRecord(const Json::Value& j, DecodeContext& context, Decoded<T>& out) {
    if (j.is_null()) return false;
    if (!j.is_object()) {
        context.Error("expected an object");
        return false;
    }
    FieldValues values;
    TypeInfoOf<T>().DecodeFields(j, context, values);
    ApplyFields(values, &out.value, nullptr);
    std::vector<std::shared_ptr<const IFieldValue>> referencing;
    for (auto& value : values)
        if (value->HasFixups()) referencing.push_back(std::move(value));
    if (!referencing.empty())
        out.fixups.push_back([referencing = std::move(referencing)](T& record, const InstanceContext& instance) {
            for (const auto& value : referencing) value->Fixup(&record, instance);
        });
    return true;
}

// {"object": path} in the same tree, pointed into each copy by a fix-up; a
// missing component there is logged when the copy is made (the Ref stays empty).
template <class X>
bool DecodeObjectRef(const Json::Value& j, DecodeContext& context, Decoded<Ref<X>>& out) {
    static_assert(std::is_same_v<X, GameObject> || std::is_base_of_v<Component, X>,
                  "object references point at a GameObject or a component");
    std::optional<std::size_t> index = DecodeObjectPath(j, context);
    if (!index) return false;
    out.fixups.push_back([index = *index, where = DescribeWhere(context)](Ref<X>& ref,
                                                                          const InstanceContext& instance) {
        GameObject* object = instance.Object(index);
        if constexpr (std::is_same_v<X, GameObject>) {
            ref = Ref<X>(object);
        } else {
            X* component = object ? object->GetComponent<X>() : nullptr;
            if (object && !component) ReportMissingComponent(where, *object);
            ref = Ref<X>(component);
        }
    });
    return true;
}

// An object from key to value replacing the member's; null gives false (not
// logged); a value that does not fit is logged and its key left out. Object
// references inside map values are not supported.
template <class V>
bool DecodeStringMap(const Json::Value& j, DecodeContext& context, Decoded<std::map<std::string, V>>& out) {
    if (j.is_null()) return false;
    if (!j.is_object()) {
        context.Error("expected an object from key to value");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        FieldScope scope(context, it.key());
        Decoded<V> element;
        if (DecodeValue(it.value(), context, element)) out.value.emplace(it.key(), std::move(element.value));
    }
    return true;
}

// Decodes one field by the member's type (the kinds listed above); false
// leaves the member as it is.
template <class M>
bool DecodeValue(const Json::Value& j, DecodeContext& context, Decoded<M>& out) {
    if constexpr (std::is_same_v<M, bool>) {
        return DecodeBool(j, context, out.value);
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        long long raw = 0;
        long long max = std::numeric_limits<long long>::max();
        if constexpr (sizeof(U) < sizeof(long long) || std::is_signed_v<U>)
            max = static_cast<long long>(std::numeric_limits<U>::max());
        if (!DecodeEnum(j, context, EnumEntriesOf<M>(), static_cast<long long>(std::numeric_limits<U>::min()), max,
                        raw))
            return false;
        out.value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
        long long raw = 0;
        if (!DecodeSigned(j, context, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), raw)) return false;
        out.value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_integral_v<M>) {
        unsigned long long raw = 0;
        if (!DecodeUnsigned(j, context, std::numeric_limits<M>::max(), raw)) return false;
        out.value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        double raw = 0;
        if (!DecodeNumber(j, context, static_cast<double>(std::numeric_limits<M>::max()), raw)) return false;
        out.value = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return DecodeString(j, context, out.value);
    } else if constexpr (std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                         std::is_same_v<M, glm::vec4>) {
        return DecodeFloats(j, context, &out.value[0], M::length());
    } else if constexpr (std::is_same_v<M, glm::ivec2> || std::is_same_v<M, glm::ivec3>) {
        return DecodeInts(j, context, &out.value[0], M::length());
    } else if constexpr (std::is_same_v<M, glm::quat>) {
        return DecodeQuaternion(j, context, out.value);
    } else if constexpr (std::is_same_v<M, Color>) {
        return DecodeColor(j, context, out.value);
    } else if constexpr (IsVector<M>::value) {
        return DecodeList(j, context, out);
    } else if constexpr (IsRef<M>::value) {
        return DecodeObjectRef(j, context, out);
    } else if constexpr (std::is_same_v<M, TemplateRef>) {
        return DecodeTemplate(j, context, out.value);
    } else if constexpr (IsAssetPointer<M>::value) {
        using A = typename IsAssetPointer<M>::Asset;
        std::shared_ptr<DataAsset> asset = DecodeAsset(j, context, AssetKindOf<A>());
        if (!asset) return false;
        out.value = std::dynamic_pointer_cast<A>(asset);
        return static_cast<bool>(out.value);
    } else if constexpr (IsRecordPointer<M>::value) {
        using R = typename IsRecordPointer<M>::Target;
        std::shared_ptr<Record> record = DecodePolymorphicRecord(
            j, context, [](const Record& candidate) { return dynamic_cast<const R*>(&candidate) != nullptr; });
        if (!record) return false;
        out.value = std::dynamic_pointer_cast<R>(record);
        return true;
    } else if constexpr (IsStringMap<M>::value) {
        return DecodeStringMap(j, context, out);
    } else if constexpr (DescribedRecord<M>) {
        return DecodeRecord(j, context, out);
    } else {
        static_assert(kUnsupportedField<M>, "this member type cannot be authored; give it a static Describe");
        return false;
    }
}

}  // namespace Engine::Content
