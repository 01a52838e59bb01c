#pragma once
// Resource models: owned, granted or priced instances of a resource. On the
// wire a model carries only "rid" and its own values; the reader types it by
// the catalogue's resource map (ResourceModelConverter).

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {

class ResourceModel {
public:
    ResourceModel() = default;
    explicit ResourceModel(int rid) : rid(rid) {}
    virtual ~ResourceModel() = default;
    // A detached copy of the same kind with the same values.
    virtual std::shared_ptr<ResourceModel> Copy() const = 0;
    virtual void ReadFields(const nlohmann::ordered_json& j);
    virtual void WriteFields(nlohmann::ordered_json& j) const;

    int rid = 0;

protected:
    ResourceModel(const ResourceModel&) = default;
    ResourceModel& operator=(const ResourceModel&) = default;
};

using ResourceModelPtr = std::shared_ptr<ResourceModel>;

class CurrencyResourceModel final : public ResourceModel {
public:
    CurrencyResourceModel() = default;
    CurrencyResourceModel(int rid, std::int64_t amount) : ResourceModel(rid), amount(amount) {}
    CurrencyResourceModel(int rid, int amount) : ResourceModel(rid), amount(amount) {}
    CurrencyResourceModel(const CurrencyResourceModel&) = default;
    CurrencyResourceModel& operator=(const CurrencyResourceModel&) = default;
    std::shared_ptr<ResourceModel> Copy() const override;
    void ReadFields(const nlohmann::ordered_json& j) override;
    void WriteFields(nlohmann::ordered_json& j) const override;

    std::int64_t amount = 0;
};

class EnergyResourceModel final : public ResourceModel {
public:
    // Stamped with the current UTC time.
    EnergyResourceModel();
    EnergyResourceModel(int rid, int amount, std::int64_t regenEpoch)
        : ResourceModel(rid), amount(amount), regenEpoch(regenEpoch) {}
    EnergyResourceModel(const EnergyResourceModel&) = default;
    EnergyResourceModel& operator=(const EnergyResourceModel&) = default;
    std::shared_ptr<ResourceModel> Copy() const override;
    void ReadFields(const nlohmann::ordered_json& j) override;
    void WriteFields(nlohmann::ordered_json& j) const override;

    int amount = 0;
    std::int64_t regenEpoch = 0;  // UTC ticks (UtcClock)
};

class GearResourceModel : public ResourceModel {
public:
    GearResourceModel() = default;
    explicit GearResourceModel(int rid) : ResourceModel(rid) {}
    void ReadFields(const nlohmann::ordered_json& j) override;
    void WriteFields(nlohmann::ordered_json& j) const override;

    std::int64_t uid = 0;
    int tier = 0;
    int level = 0;

protected:
    GearResourceModel(const GearResourceModel&) = default;
    GearResourceModel& operator=(const GearResourceModel&) = default;
};

template <class Self>
class GearResourceModelOf : public GearResourceModel {
public:
    using GearResourceModel::GearResourceModel;
    std::shared_ptr<ResourceModel> Copy() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

class WeaponResourceModel final : public GearResourceModelOf<WeaponResourceModel> {
public:
    using GearResourceModelOf::GearResourceModelOf;
};
class EquipmentResourceModel final : public GearResourceModelOf<EquipmentResourceModel> {
public:
    using GearResourceModelOf::GearResourceModelOf;
};
class LauncherResourceModel final : public GearResourceModelOf<LauncherResourceModel> {
public:
    using GearResourceModelOf::GearResourceModelOf;
};
class UltimateResourceModel final : public GearResourceModelOf<UltimateResourceModel> {
public:
    using GearResourceModelOf::GearResourceModelOf;
};

// A reward described only by a hint, an amount and a tier.
struct MysteryResource {
    int hint = 0;
    int amount = 0;
    int tier = 0;
};

struct ResourceBundle {
    int id = 0;
    std::vector<ResourceModelPtr> resources;  // empty entries for unknown ids
};

// Writes "rid" and the kind's own keys, never a category; null for none.
void to_json(nlohmann::ordered_json& j, const ResourceModel& model);
void to_json(nlohmann::ordered_json& j, const ResourceModelPtr& model);
void from_json(const nlohmann::ordered_json& j, MysteryResource& value);
void from_json(const nlohmann::ordered_json& j, ResourceBundle& value);

}  // namespace Quor::GameApi::DataObjects
