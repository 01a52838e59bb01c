#pragma once
// The JSON reader and writer: parsing with safe error logs, compact writing,
// and tolerant member mapping for records.
//
// Records map their members by declared snake_case keys through ADL
// from_json/to_json functions in their own namespace:
//
//   void from_json(const Engine::Json::Value& j, Token& t) {
//       Engine::Json::Field(j, "id", t.id);
//       Engine::Json::Field(j, "exp", t.expireEpoch);
//   }
//
// Reading never throws: a missing key keeps the member's default; a value of
// the wrong type (or out of range) is logged by key, counted as a misfit in
// the current ReadScope and also keeps the default. Callers that must refuse
// a document with misfits (server replies) check the scope afterwards.
//
// Heavy include: use it in .cpp files; headers take json_fwd.h.

#include "engine/json/guid.h"
#include "engine/json/raw_json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// Parses a whole document. On failure logs "<what>: JSON <kind> at byte <n>"
// (never the text around it, which may hold secrets) and gives nothing.
std::optional<Value> Parse(std::string_view text, std::string_view what = "document");

// Compact text: no spaces or line breaks, doubles in their shortest
// round-trip form with a point or exponent (5.0, 4.99). Invalid UTF-8 in a
// string is replaced, never thrown.
std::string Write(const Value& value);

// Counts the misfits reported while it lives (nested scopes add to the outer).
class ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
    // Misfits reported on this thread since the scope began.
    int Misfits() const;
    // True when no misfit was reported since the scope began.
    bool Fits() const { return Misfits() == 0; }
    // Takes back the misfits reported since the scope began, for a caller that
    // handles them itself (it drops the one record they belong to), so the
    // scopes around it do not count them against the whole document.
    void Forgive();

private:
    int startCount;
};

// Logs the key (never the value) and counts a misfit.
void ReportMisfit(std::string_view key, std::string_view expected);

// Each Read converts one value; false when it does not fit (out unchanged).
// Integers: a number in the type's range; a whole number written with a point
// (5.0) fits too, but not the type's exact maximum written that way.
bool Read(const Value& j, std::int32_t& out);
bool Read(const Value& j, std::int64_t& out);
bool Read(const Value& j, std::uint32_t& out);
bool Read(const Value& j, std::uint64_t& out);
bool Read(const Value& j, double& out);  // any number
bool Read(const Value& j, float& out);   // any number; beyond float range it reads as infinity
bool Read(const Value& j, bool& out);    // true or false only, no numbers
bool Read(const Value& j, std::string& out);  // null reads as empty text
bool Read(const Value& j, Guid& out);         // a string in a Guid text form
bool Read(const Value& j, RawJson& out);      // anything, kept as is
bool Read(const Value& j, Value& out);        // anything, copied

// The templates are declared first so that each can use the others.
template <class E>
    requires std::is_enum_v<E>
bool Read(const Value& j, E& out);
template <class T>
    requires(std::is_class_v<T> && requires(const Value& j, T& t) { from_json(j, t); })
bool Read(const Value& j, T& out);
template <class T>
bool Read(const Value& j, std::optional<T>& out);
template <class T>
bool Read(const Value& j, std::vector<T>& out);

// Enums: the underlying integer; any value in its range fits, named or not.
template <class E>
    requires std::is_enum_v<E>
bool Read(const Value& j, E& out) {
    std::underlying_type_t<E> raw{};
    if (!Read(j, raw)) return false;
    out = static_cast<E>(raw);
    return true;
}

// Records: any class with an ADL from_json(const Value&, T&). A null keeps
// the record's default; anything but an object does not fit. An exception
// from a hand-written from_json counts as a misfit instead of escaping.
template <class T>
    requires(std::is_class_v<T> && requires(const Value& j, T& t) { from_json(j, t); })
bool Read(const Value& j, T& out) {
    if (j.is_null()) return true;
    if (!j.is_object()) return false;
    try {
        from_json(j, out);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

// Optionals: null resets; anything else reads as T (a misfit leaves out as it was).
template <class T>
bool Read(const Value& j, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!Read(j, value)) return false;
    out = std::move(value);
    return true;
}

// A list: null keeps the default and anything but a list does not fit; an
// element that does not fit is reported and kept at its default, so the list
// keeps its length.
template <class T>
bool Read(const Value& j, std::vector<T>& out) {
    if (j.is_null()) return true;
    if (!j.is_array()) return false;
    std::vector<T> values;
    values.reserve(j.size());
    for (const auto& element : j) {
        T value{};
        if (!Read(element, value)) ReportMisfit("[]", "list element type");
        values.push_back(std::move(value));
    }
    out = std::move(values);
    return true;
}

// Reads obj[key] into member when the key is present; a value that does not
// fit is reported as a misfit by key. A non-object obj reads nothing.
template <class T>
void Field(const Value& obj, std::string_view key, T& member) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!Read(*it, member)) ReportMisfit(key, "declared type");
}

// Reads a whole document into a record; true when it is an object and every
// member fitted.
template <class T>
bool ReadDocument(const Value& j, T& out) {
    ReadScope scope;
    if (!j.is_object()) return false;
    if (!Read(j, out)) return false;
    return scope.Fits();
}

}  // namespace Engine::Json

namespace Engine {
// Identifiers are written in their 36-character lowercase form.
void to_json(Json::Value& j, const Guid& guid);
}  // namespace Engine
