/*
 * Reads, writes and copies resource models. Each kind extends the base ReadFields and WriteFields
 * with its own keys, and the to_json functions call WriteFields virtually, so callers holding only
 * a base pointer still write the full model. The category is not written; a reader recovers it
 * from "rid".
 */
#include "server/data/resource_models.h"

#include "server/data/json_fields.h"
#include "server/data/utc_clock.h"

namespace Quor::GameApi::DataObjects {

using JsonFields::Field;
using JsonFields::Json;

void ResourceModel::ReadFields(const Json& j) { Field(j, "rid", rid); }
// Called first by the overrides, so "rid" leads the object: ordered_json keeps insertion order.
void ResourceModel::WriteFields(Json& j) const { j["rid"] = rid; }

std::shared_ptr<ResourceModel> CurrencyResourceModel::Copy() const {
    return std::make_shared<CurrencyResourceModel>(*this);
}

void CurrencyResourceModel::ReadFields(const Json& j) {
    ResourceModel::ReadFields(j);
    Field(j, "amount", amount);
}

void CurrencyResourceModel::WriteFields(Json& j) const {
    ResourceModel::WriteFields(j);
    j["amount"] = amount;
}

// A model read without "regen_epoch" keeps this creation time, rather than tick zero.
EnergyResourceModel::EnergyResourceModel() : regenEpoch(UtcClock::NowTicks()) {}

std::shared_ptr<ResourceModel> EnergyResourceModel::Copy() const {
    return std::make_shared<EnergyResourceModel>(*this);
}

void EnergyResourceModel::ReadFields(const Json& j) {
    ResourceModel::ReadFields(j);
    Field(j, "amount", amount);
    Field(j, "regen_epoch", regenEpoch);
}

void EnergyResourceModel::WriteFields(Json& j) const {
    ResourceModel::WriteFields(j);
    j["amount"] = amount;
    j["regen_epoch"] = regenEpoch;
}

// Serves all four gear kinds, none of which adds keys.
void GearResourceModel::ReadFields(const Json& j) {
    ResourceModel::ReadFields(j);
    Field(j, "uid", uid);
    Field(j, "tier", tier);
    Field(j, "level", level);
}

void GearResourceModel::WriteFields(Json& j) const {
    ResourceModel::WriteFields(j);
    j["uid"] = uid;
    j["tier"] = tier;
    j["level"] = level;
}

void to_json(Json& j, const ResourceModel& model) {
    // Starts from an empty object, dropping whatever j held before.
    j = Json::object();
    model.WriteFields(j);
}

void to_json(Json& j, const ResourceModelPtr& model) {
    if (!model) {
        // An empty entry becomes null, so a written list keeps its length and positions.
        j = nullptr;
        return;
    }
    to_json(j, *model);
}

void from_json(const Json& j, MysteryResource& value) {
    Field(j, "hint", value.hint);
    Field(j, "amount", value.amount);
    Field(j, "tier", value.tier);
}

void from_json(const Json& j, ResourceBundle& value) {
    Field(j, "id", value.id);
    Field(j, "resources", value.resources);
}

}  // namespace Quor::GameApi::DataObjects
