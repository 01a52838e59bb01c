/*
 * Converts single JSON values to C++ types and counts those that do not fit. A reader returns
 * false and leaves its output untouched on a mismatch; ReportMisfit logs and counts one, and a
 * ReadScope tells how many arose since it was opened.
 */
#include "server/data/json_fields.h"

#include "engine/log/log.h"

#include <cmath>
#include <limits>

namespace Quor::GameApi::DataObjects::JsonFields {

namespace {
// Per thread, so reads running in parallel do not mix their counts.
thread_local int misfitCount = 0;
thread_local int scopeDepth = 0;

template <class Int>
bool ReadInteger(const Json& j, Int& out) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto value = j.get<std::uint64_t>();
            // Compared as unsigned 64-bit before narrowing: 3000000000 is refused for a 32-bit
            // target instead of wrapping to a negative number.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
            out = static_cast<Int>(value);
            return true;
        }
        auto value = j.get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written with a point ("5.0") still fits an integer.
        double value = j.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) return false;
        // The upper bound is exclusive because the 64-bit maximum rounds up to 2^63 as a double,
        // which no longer fits.
        if (value < static_cast<double>(std::numeric_limits<Int>::min()) ||
            value >= static_cast<double>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(value);
        return true;
    }
    return false;
}
}  // namespace

ReadScope::ReadScope() : startCount(misfitCount), outermost(scopeDepth == 0) { ++scopeDepth; }

ReadScope::~ReadScope() {
    --scopeDepth;
    // An inner scope leaves its count for the outer one. With two misfits before an inner scope
    // and one inside it, the inner reports 1 and the outer 3.
    if (outermost) misfitCount = 0;
}

int ReadScope::Misfits() const { return misfitCount - startCount; }

void ReportMisfit(std::string_view key, std::string_view expected) {
    ++misfitCount;
    // Only the key is logged: values may carry player data.
    Engine::Log::Warning("Server data member '{0}' does not fit its {1}; default kept", key, expected);
}

bool Read(const Json& j, std::int32_t& out) { return ReadInteger(j, out); }
bool Read(const Json& j, std::int64_t& out) { return ReadInteger(j, out); }

bool Read(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool Read(const Json& j, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

}  // namespace Quor::GameApi::DataObjects::JsonFields
