#pragma once
// Tolerant field readers for the server's records. A missing key keeps the
// member's default; a value of the wrong type is logged, counted as a misfit
// in the current ReadScope and also keeps the default. Nothing throws.
// Internal to the record .cpp files (heavy include).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quor::GameApi::DataObjects {
class ResourceModel;
class CurrencyResourceModel;
class EnergyResourceModel;
class GearResourceModel;
class WeaponResourceModel;
class EquipmentResourceModel;
class LauncherResourceModel;
class UltimateResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::GameApi::DataObjects::JsonFields {

using Json = nlohmann::ordered_json;

// Counts the misfits of one read (nested scopes add to their parent).
class ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
    int Misfits() const;

private:
    int startCount;
    bool outermost;
};

void ReportMisfit(std::string_view key, std::string_view expected);

bool Read(const Json& j, std::int32_t& out);
bool Read(const Json& j, std::int64_t& out);
bool Read(const Json& j, float& out);
bool Read(const Json& j, bool& out);
bool Read(const Json& j, std::string& out);

// Resource models are typed by the catalogue's resource map; an unknown id
// gives an empty pointer (not a misfit), a model of another kind is a misfit.
bool Read(const Json& j, std::shared_ptr<ResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<CurrencyResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<EnergyResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<WeaponResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<EquipmentResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<LauncherResourceModel>& out);
bool Read(const Json& j, std::shared_ptr<UltimateResourceModel>& out);

template <class E>
    requires std::is_enum_v<E>
bool Read(const Json& j, E& out) {
    std::int32_t raw = 0;
    if (!Read(j, raw)) return false;
    out = static_cast<E>(raw);
    return true;
}

// Records: any type with an ADL from_json(const Json&, T&).
template <class T>
    requires requires(const Json& j, T& t) { from_json(j, t); }
bool Read(const Json& j, T& out) {
    if (j.is_null()) return true;  // a null record keeps its default
    if (!j.is_object()) return false;
    from_json(j, out);
    return true;
}

template <class T>
bool Read(const Json& j, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!Read(j, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool Read(const Json& j, std::vector<T>& out) {
    if (j.is_null()) return true;
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const auto& element : j) {
        T value{};
        if (!Read(element, value)) ReportMisfit("[]", "list element");
        out.push_back(std::move(value));
    }
    return true;
}

// Reads obj[key] into member when present.
template <class T>
void Field(const Json& obj, const char* key, T& member) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    T value = member;
    if (Read(*it, value)) member = std::move(value);
    else ReportMisfit(key, "declared type");
}

}  // namespace Quor::GameApi::DataObjects::JsonFields
