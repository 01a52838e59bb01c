/*
 * Parses and writes JSON text, and converts single values to C++ types for the templates in the
 * header. A Read that returns false has left its output alone; the template calling it then
 * reports the misfit, which raises a per-thread counter. ReadScope measures that counter from its
 * own starting point, so a caller can tell whether a document fitted.
 */
#include "engine/json/json.h"

#include "engine/log/log.h"

#include <cmath>
#include <limits>

namespace Engine::Json {

namespace {
// A running total per thread, so scopes on different threads do not see each other's misfits.
thread_local int misfitCount = 0;

// The library's message holds "... column N: <kind>; last read: '<text>'".
// Only the kind is kept: the text read may be part of a secret.
std::string ParseErrorKind(const std::string& message) {
    std::string_view text = message;
    // Each cut is made only if its marker is found, so a message of another shape passes through,
    // limited by the length cap below.
    if (auto column = text.find("column "); column != std::string_view::npos) {
        if (auto colon = text.find(": ", column); colon != std::string_view::npos) text = text.substr(colon + 2);
    }
    if (auto lastRead = text.find("; last read"); lastRead != std::string_view::npos) text = text.substr(0, lastRead);
    constexpr std::size_t maxKindLength = 160;
    return std::string(text.substr(0, maxKindLength));
}

template <class Int>
bool ReadInteger(const Value& j, Int& out) {
    // Must come before the is_number_integer test, which is also true for unsigned values: read as
    // int64, a number above that type's maximum would wrap.
    if (j.is_number_unsigned()) {
        auto value = j.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (j.is_number_integer()) {
        auto value = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            // Checked before the cast to unsigned, where -1 would become the largest uint64 and
            // pass as in range.
            if (value < 0) return false;
            if (static_cast<std::uint64_t>(value) > std::numeric_limits<Int>::max()) return false;
        } else {
            if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
        }
        out = static_cast<Int>(value);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written with a point ("5.0") still fits an integer.
        double value = j.get<double>();
        // Refuses NaN, infinities and fractions such as 5.5.
        if (!std::isfinite(value) || std::trunc(value) != value) return false;
        // The upper bound is exclusive because the int64 maximum, 2^63 - 1, rounds up to 2^63 as a
        // double; letting that through would make the cast undefined.
        if (value < static_cast<double>(std::numeric_limits<Int>::min()) ||
            value >= static_cast<double>(std::numeric_limits<Int>::max()))
            return false;
        out = static_cast<Int>(value);
        return true;
    }
    return false;
}
}  // namespace

std::optional<Value> Parse(std::string_view text, std::string_view what) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("{0}: JSON {1} at byte {2}", what, ParseErrorKind(error.what()), error.byte);
    } catch (const nlohmann::json::exception& error) {
        // Logs the numeric id alone, since the message could quote the document.
        Log::Error("{0}: JSON error {1}", what, error.id);
    }
    return std::nullopt;
}

// An indent of -1 selects the compact form, and the replace handler keeps invalid UTF-8 from
// throwing.
std::string Write(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

// Notes the total at the start: with 3 before and 5 now, Misfits gives 2, and Forgive sets the
// total back to 3, which outer scopes then see as well.
ReadScope::ReadScope() : startCount(misfitCount) {}

ReadScope::~ReadScope() = default;

int ReadScope::Misfits() const { return misfitCount - startCount; }

void ReadScope::Forgive() { misfitCount = startCount; }

void ReportMisfit(std::string_view key, std::string_view expected) {
    ++misfitCount;
    // Only the key is logged: values may carry player data or secrets.
    Log::Warning("JSON member \"{0}\" does not fit its {1}; default kept", key, expected);
}

bool Read(const Value& j, std::int32_t& out) { return ReadInteger(j, out); }
bool Read(const Value& j, std::int64_t& out) { return ReadInteger(j, out); }
bool Read(const Value& j, std::uint32_t& out) { return ReadInteger(j, out); }
bool Read(const Value& j, std::uint64_t& out) { return ReadInteger(j, out); }

bool Read(const Value& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool Read(const Value& j, float& out) {
    if (!j.is_number()) return false;
    // Goes through double, so integers are accepted too and precision beyond float is lost.
    out = static_cast<float>(j.get<double>());
    return true;
}

bool Read(const Value& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool Read(const Value& j, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) return false;
    out = j.get_ref<const std::string&>();
    return true;
}

bool Read(const Value& j, Guid& out) {
    // Null does not fit here, unlike for strings, where it clears the text.
    if (!j.is_string()) return false;
    auto parsed = Guid::Parse(j.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

bool Read(const Value& j, RawJson& out) {
    out = RawJson(j);
    return true;
}

bool Read(const Value& j, Value& out) {
    out = j;
    return true;
}

}  // namespace Engine::Json

namespace Engine {
// Lives in Guid's own namespace so that argument-dependent lookup finds it when the library
// converts a Guid.
void to_json(Json::Value& j, const Guid& guid) { j = guid.ToString(); }
}  // namespace Engine
