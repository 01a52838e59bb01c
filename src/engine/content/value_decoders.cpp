/*
 * Checks JSON values against what a field needs and converts them, as the non-template half of
 * DecodeValue, which picks a decoder by member type. The file-local readers only return false, and
 * the public decoders turn that into one message on the DecodeContext. Results are built in locals
 * and copied out at the end, so a failure halfway leaves the target untouched. References first
 * pass through ReferencePath, then go to the asset cache or to the context's object resolver.
 */
#include "engine/content/value_decoders.h"

#include "engine/content/asset_cache.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/log/log.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine::Content {

namespace {
const char* KindName(const Json::Value& j) { return j.type_name(); }

// The range test runs on the double, since narrowing a value beyond float's range is undefined:
// 1e39 is refused here, before the cast.
bool ReadFloat(const Json::Value& j, float& out) {
    if (!j.is_number()) return false;
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

// Gives 0 to 15, or -1 for any other character, so callers test the sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& text, Color& out) {
    // Exactly 7 or 9 characters means complete digit pairs after the '#', which keeps text[i + 1]
    // in range below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so the six-digit form comes out opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Reads n floats from [a,b,..] or from the named members of an object. An
// object may leave members out (they keep their value); arrays must be whole.
bool ReadComponents(const Json::Value& j, float* out, int count, const char* names, int minimumArray) {
    if (j.is_array()) {
        // The upper limit also keeps the read inside values[4], so count must not exceed 4. With a
        // minimumArray below count, a shorter array leaves the remaining components of out as they
        // were.
        if (static_cast<int>(j.size()) < minimumArray || static_cast<int>(j.size()) > count) return false;
        float values[4];
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], values[i])) return false;
        for (std::size_t i = 0; i < j.size(); ++i) out[i] = values[i];
        return true;
    }
    if (!j.is_object()) return false;
    float values[4];
    // Starting from the current values lets an object change only some members: {"y": 2} over 1,
    // 5, 3 gives 1, 2, 3. An empty object succeeds and changes nothing.
    for (int i = 0; i < count; ++i) values[i] = out[i];
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // The position of the key's letter in names is the component's index, so "g" in "rgba" is
        // 1. Only the first count letters are searched, which makes "w" an error for a
        // three-component vector.
        const char* found = key.size() == 1 ? std::char_traits<char>::find(names, count, key[0]) : nullptr;
        if (!found || !ReadFloat(*it, values[found - names])) return false;
    }
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}
}  // namespace

bool DecodeBool(const Json::Value& j, DecodeContext& context, bool& out) {
    if (!j.is_boolean()) {
        context.Error(std::string("expected true or false, got ") + KindName(j));
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool DecodeSigned(const Json::Value& j, DecodeContext& context, long long min, long long max, long long& out) {
    long long value = 0;
    // is_number_integer is also true for unsigned numbers, so those are excluded here and handled
    // in the next branch.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        value = j.get<long long>();
    } else if (j.is_number_unsigned()) {
        const unsigned long long raw = j.get<unsigned long long>();
        // Compared as unsigned, because a value above the signed range must be refused before the
        // cast to long long.
        if (raw > static_cast<unsigned long long>(max)) {
            context.Error("number out of range");
            return false;
        }
        value = static_cast<long long>(raw);
    } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>() &&
               std::abs(j.get<double>()) < 9.0e18) {
        // The 9.0e18 bound lies below 2^63 (about 9.22e18), so this cast cannot overflow. 5.0
        // arrives here as 5, while 5.5 fails the trunc test and is logged.
        value = static_cast<long long>(j.get<double>());
    } else {
        context.Error(std::string("expected a whole number, got ") + KindName(j));
        return false;
    }
    if (value < min || value > max) {
        context.Error("number out of range");
        return false;
    }
    out = value;
    return true;
}

bool DecodeUnsigned(const Json::Value& j, DecodeContext& context, unsigned long long max, unsigned long long& out) {
    unsigned long long value = 0;
    if (j.is_number_unsigned()) {
        value = j.get<unsigned long long>();
    } else if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so a parsed integer that gets here
        // is negative.
        context.Error("number out of range");
        return false;
    } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>() && j.get<double>() >= 0 &&
               j.get<double>() < 1.8e19) {
        // The 1.8e19 bound lies below 2^64 (about 1.845e19), so the cast stays in range.
        value = static_cast<unsigned long long>(j.get<double>());
    } else {
        context.Error(std::string("expected a whole number, got ") + KindName(j));
        return false;
    }
    if (value > max) {
        context.Error("number out of range");
        return false;
    }
    out = value;
    return true;
}

bool DecodeNumber(const Json::Value& j, DecodeContext& context, double max, double& out) {
    if (!j.is_number()) {
        context.Error(std::string("expected a number, got ") + KindName(j));
        return false;
    }
    const double value = j.get<double>();
    // DecodeValue passes the target type's largest value as max, so its later narrowing cast stays
    // in range.
    if (!std::isfinite(value) || std::abs(value) > max) {
        context.Error("number out of range");
        return false;
    }
    out = value;
    return true;
}

bool DecodeString(const Json::Value& j, DecodeContext& context, std::string& out) {
    if (!j.is_string()) {
        context.Error(std::string("expected a string, got ") + KindName(j));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Text must match an entry exactly, including case, and the first match wins. Numbers follow
// DecodeSigned's rules, so 2.0 is read as 2.
bool DecodeEnum(const Json::Value& j, DecodeContext& context, const std::vector<EnumEntry>& names, long long min,
                long long max, long long& out) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        for (const EnumEntry& entry : names)
            if (entry.name == text) {
                out = entry.value;
                return true;
            }
        context.Error("unknown value name '" + text + "'");
        return false;
    }
    if (j.is_number()) return DecodeSigned(j, context, min, max, out);
    context.Error(std::string("expected a value name or number, got ") + KindName(j));
    return false;
}

bool DecodeFloats(const Json::Value& j, DecodeContext& context, float* out, int count) {
    if (ReadComponents(j, out, count, "xyzw", count)) return true;
    context.Error("expected " + std::to_string(count) + " numbers as [..] or {\"x\":..}");
    return false;
}

bool DecodeInts(const Json::Value& j, DecodeContext& context, int* out, int count) {
    float values[4];
    // Current values go in first so that members an object leaves out survive the trip through
    // float.
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>(out[i]);
    bool whole = ReadComponents(j, values, count, "xyzw", count);
    // 16777216 is 2^24, the limit up to which a float represents every whole number. A failed read
    // skips the loop.
    for (int i = 0; whole && i < count; ++i)
        whole = values[i] == std::floor(values[i]) && std::abs(values[i]) <= 16777216.0f;
    if (!whole) {
        context.Error("expected " + std::to_string(count) + " whole numbers as [..] or {\"x\":..}");
        return false;
    }
    for (int i = 0; i < count; ++i) out[i] = static_cast<int>(values[i]);
    return true;
}

bool DecodeQuaternion(const Json::Value& j, DecodeContext& context, glm::quat& out) {
    // Anything but an array or object counts as size 0 and falls through to the error.
    const std::size_t size = (j.is_array() || j.is_object()) ? j.size() : 0;
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // With exactly three keys, all from "xyz", no angle can be left out, unlike in DecodeFloats.
    if (size == 3 && ReadComponents(j, values, 3, "xyz", 3)) {
        out = glm::quat(glm::radians(glm::vec3(values[0], values[1], values[2])));
        return true;
    }
    if (size == 4 && ReadComponents(j, values, 4, "xyzw", 4)) {
        // The array holds x, y, z, w, but the constructor takes w first.
        const glm::quat q(values[3], values[0], values[1], values[2]);
        const float length = glm::length(q);
        // A length near zero has no direction to normalise; 0, 0, 0, 2 has length 2 and becomes 0,
        // 0, 0, 1.
        if (length > 1e-6f) {
            out = q / length;
            return true;
        }
    }
    context.Error("expected Euler degrees [x,y,z] or a quaternion {x,y,z,w}");
    return false;
}

bool DecodeColor(const Json::Value& j, DecodeContext& context, Color& out) {
    Color value = out;
    // Channels start from out, so [1, 0, 0] over an alpha of 0.5 keeps 0.5, whereas "#FF0000" sets
    // alpha to 1.
    float channels[4] = {value.r, value.g, value.b, value.a};
    bool fits = false;
    if (j.is_string())
        fits = ReadHexColor(j.get<std::string>(), value);
    else if (ReadComponents(j, channels, 4, "rgba", 3)) {
        value = Color{channels[0], channels[1], channels[2], channels[3]};
        fits = true;
    }
    if (!fits) {
        context.Error("expected a colour as {r,g,b,a}, [r,g,b,a] or \"#RRGGBBAA\"");
        return false;
    }
    out = value;
    return true;
}

namespace {
// The path of a {"key": PATH} reference; nothing for null or on error.
std::optional<std::string> ReferencePath(const Json::Value& j, DecodeContext& context, std::string_view key) {
    if (j.is_null()) return std::nullopt;
    // Exactly one member is allowed, so an extra key beside the path is an error.
    if (j.is_object() && j.size() == 1) {
        auto it = j.find(key);
        if (it != j.end() && it->is_string()) return it->get<std::string>();
    }
    context.Error("expected {\"" + std::string(key) + "\": PATH} or null");
    return std::nullopt;
}
}  // namespace

bool DecodeTemplate(const Json::Value& j, DecodeContext& context, TemplateRef& out) {
    std::optional<std::string> path = ReferencePath(j, context, "template");
    if (!path) return false;
    // Loaded into a local first, so out keeps its template when the load fails.
    TemplateRef loaded = AssetCache::Get().LoadTemplate(*path, &context);
    if (!loaded) return false;
    out = std::move(loaded);
    return true;
}

std::shared_ptr<DataAsset> DecodeAsset(const Json::Value& j, DecodeContext& context, const AssetKind& wanted) {
    std::optional<std::string> path = ReferencePath(j, context, "asset");
    if (!path) return nullptr;
    return AssetCache::Get().LoadAsset(*path, wanted, &context);
}

std::optional<std::size_t> DecodeObjectPath(const Json::Value& j, DecodeContext& context) {
    std::optional<std::string> path = ReferencePath(j, context, "object");
    if (!path) return std::nullopt;
    if (!context.HasObjectResolver()) {
        context.Error("object references only work inside a scene or template");
        return std::nullopt;
    }
    // The index, not an object, is the result: DecodeObjectRef stores it and looks it up again in
    // each copy.
    std::optional<std::size_t> index = context.ResolveObject(*path);
    if (!index) context.Error("no object at path '" + *path + "'");
    return index;
}

std::shared_ptr<Record> DecodePolymorphicRecord(const Json::Value& j, DecodeContext& context,
                                                bool (*accepts)(const Record&)) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        context.Error("expected an object naming its record type");
        return nullptr;
    }
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) {
        context.Error("the record names no \"type\"");
        return nullptr;
    }
    const std::string name = type->get<std::string>();
    const RecordKind* kind = Registry::Get().FindRecord(name);
    if (!kind) {
        context.Error("unknown record type '" + name + "' (is its area's Register function called?)");
        return nullptr;
    }
    std::shared_ptr<Record> record = kind->create();
    // Tested on the fresh record before its fields are read, so a wrong type logs one error and
    // none about its fields.
    if (!accepts(*record)) {
        context.Error("a record of type '" + name + "' does not fit this field");
        return nullptr;
    }
    FieldValues values;
    {
        FieldScope scope(context, name);
        // "type" is reserved because it would otherwise be logged as an unknown field.
        kind->info().DecodeFields(j, context, values, {"type"});
    }
    // Fields that did not fit are absent from values, so the record is still returned with the
    // rest applied. Without a context no fix-ups run, and object references inside it stay empty.
    ApplyFields(values, kind->instance(*record), nullptr);
    return record;
}

// DecodeObjectRef stores this text while decoding, for use by a fix-up that runs later without a
// DecodeContext.
std::string DescribeWhere(const DecodeContext& context) { return context.File() + ": field " + context.FieldPath(); }

void ReportMissingComponent(const std::string& where, const GameObject& object) {
    Log::Error("Content error in {0}: object {1} has no component of the referenced type", where, object.Name());
}

}  // namespace Engine::Content
