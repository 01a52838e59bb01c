/*
 * Turns a JSON object into a resource model of the right class. The "rid" is looked up in the
 * catalogue's resource map, the category found there selects a factory, and the new model then
 * reads its own fields. The typed Read overloads at the end all go through the shared converter
 * and check that the result is of the kind asked for. GameData's first pass must have filled the
 * map, or ids resolve to no kind and models read as none.
 */
#include "server/data/resource_model_converter.h"

#include "server/data/game_data.h"
#include "server/data/json_fields.h"

#include "engine/log/log.h"

namespace Quor::GameApi::DataObjects {

using JsonFields::Json;

// Undefined gets no factory, which is how an unknown id ends as none in Read.
ResourceModelConverter::ResourceModelConverter() {
    conversions[ResourceCategory::Currency] = [] { return std::make_shared<CurrencyResourceModel>(); };
    conversions[ResourceCategory::Weapon] = [] { return std::make_shared<WeaponResourceModel>(); };
    conversions[ResourceCategory::Equipment] = [] { return std::make_shared<EquipmentResourceModel>(); };
    conversions[ResourceCategory::Launcher] = [] { return std::make_shared<LauncherResourceModel>(); };
    conversions[ResourceCategory::Energy] = [] { return std::make_shared<EnergyResourceModel>(); };
    conversions[ResourceCategory::Ultimate] = [] { return std::make_shared<UltimateResourceModel>(); };
}

ResourceModelConverter& ResourceModelConverter::Default() {
    static ResourceModelConverter converter;
    return converter;
}

// Replaces any earlier factory for the category. An empty factory turns the category off, since
// Read tests for it. On Default() the change reaches every typed reader.
void ResourceModelConverter::SetConversion(ResourceCategory category, Factory factory) {
    conversions[category] = std::move(factory);
}

std::shared_ptr<ResourceModel> ResourceModelConverter::Read(const Json& j, bool& ok) const {
    // Tells the two empty results apart: null with ok true means none, null with ok false means a
    // misfit.
    ok = true;
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        ok = false;
        return nullptr;
    }
    // Stands in for a missing "rid"; the lookup then finds nothing unless the catalogue itself
    // defines -1.
    int rid = -1;
    auto ridIt = j.find("rid");
    if (ridIt != j.end() && !JsonFields::Read(*ridIt, rid)) {
        ok = false;
        return nullptr;
    }
    const auto& resourceMap = GameData::ResourceMap();
    auto entry = resourceMap.find(rid);
    ResourceCategory category = entry == resourceMap.end() ? ResourceCategory::Undefined : entry->second.category;
    auto conversion = conversions.find(category);
    // Uses find because operator[] would insert an entry and cannot be called in a const method.
    if (conversion == conversions.end() || !conversion->second) return nullptr;
    auto model = conversion->second();
    // A value beyond what its kind holds (a stored energy amount past 32 bits)
    // is a data error of this one model: it reads as none, like an unknown id,
    // rather than failing the whole reply it sits in (the player record would
    // fail at every launch).
    JsonFields::ReadScope scope;
    // Virtual, so the kind made by the factory decides which keys are read, "rid" among them.
    model->ReadFields(j);
    if (!scope.Fits()) {
        scope.Forgive();
        Engine::Log::Error("The resource model of rid {0} holds a value its kind cannot hold; it is left out", rid);
        return nullptr;
    }
    return model;
}

namespace {
template <class Kind>
bool ReadKind(const Json& j, std::shared_ptr<Kind>& out) {
    bool ok = true;
    auto model = ResourceModelConverter::Default().Read(j, ok);
    if (!ok) return false;
    if (!model) {
        out.reset();
        return true;
    }
    // The cast gives an empty pointer for another kind, so a currency "rid" in a weapon member
    // both clears the member and returns false. For ResourceModel itself every kind passes.
    out = std::dynamic_pointer_cast<Kind>(model);
    return out != nullptr;  // a model of another kind does not fit
}
}  // namespace

bool Read(const Json& j, std::shared_ptr<ResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<CurrencyResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<EnergyResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<WeaponResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<EquipmentResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<LauncherResourceModel>& out) { return ReadKind(j, out); }
bool Read(const Json& j, std::shared_ptr<UltimateResourceModel>& out) { return ReadKind(j, out); }

}  // namespace Quor::GameApi::DataObjects
