/*
 * Defines what the catalogue says about each resource, as opposed to the models, which are
 * instances of one. Concrete classes share id and tag through Resource, gear adds slot, token and
 * stat tables, and weapons and launchers also mix in GunValues. Each concrete class fixes its
 * category in code. ResourceData flattens any of them to id, tag and a stored category, the form
 * that the resource map keeps for typing models.
 */
#pragma once
// Catalogue definitions: one record per resource id.

#include "server/data/resource_category.h"
#include "server/data/stat_modifier.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Resources {

class Resource {
public:
    Resource() = default;
    Resource(int id, std::string tag) : id(id), tag(std::move(tag)) {}
    virtual ~Resource() = default;
    virtual ResourceCategory Category() const = 0;

    int id = 0;
    std::string tag;

protected:
    // Protected to prevent slicing through the base, while the final classes stay copyable and
    // movable for use in vectors. Declaring the destructor would otherwise suppress the moves.
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
    Resource(Resource&&) = default;
    Resource& operator=(Resource&&) = default;
};

class CurrencyResource final : public Resource {
public:
    using Resource::Resource;
    ResourceCategory Category() const override { return ResourceCategory::Currency; }
};

class EnergyResource final : public Resource {
public:
    using Resource::Resource;
    ResourceCategory Category() const override { return ResourceCategory::Energy; }

    int regenCap = 0;      // amount up to which regeneration refills
    int regenMinutes = 0;  // minutes per regenerated point
};

// A separate type from GearTierStats despite the equal layout, so the compiler keeps level and
// tier tables apart.
struct GearLevelStats {
    std::vector<StatModifier> modifiers;
};

struct GearTierStats {
    std::vector<StatModifier> modifiers;
};

// Still abstract, as it does not override Category(); only the concrete gear kinds can be created.
class GearResource : public Resource {
public:
    using Resource::Resource;

    int equipSlot = 0;        // the GearType the item fits
    int upgradeTokenId = 0;   // currency consumed by upgrades
    // Level n is at index n - 1, so level 3 is entry 2. A default gear model has level 0 and tier
    // 0, which have no entry in either list.
    std::vector<GearLevelStats> levels;  // entry 0 = level 1
    std::vector<GearTierStats> tiers;    // entry 0 = tier 1
};

// The gun values shared by weapons and launchers.
struct GunValues {
    // The zero defaults also stand for missing keys, so an absent value and a written zero look
    // the same afterwards.
    float range = 0.0f;
    float speed = 0.0f;
    float splashDamage = 0.0f;
    float splashRadius = 0.0f;
    float splashKnockback = 0.0f;
    bool splashThroughWall = false;
    float shotRate = 0.0f;
    int numProjectiles = 0;
};

// The inherited constructor sets id and tag only; the gun values start at their defaults.
// GunValues has no virtual destructor, so own such objects through Resource or their own type.
class WeaponResource final : public GearResource, public GunValues {
public:
    using GearResource::GearResource;
    ResourceCategory Category() const override { return ResourceCategory::Weapon; }
};

class LauncherResource final : public GearResource, public GunValues {
public:
    using GearResource::GearResource;
    ResourceCategory Category() const override { return ResourceCategory::Launcher; }
};

class EquipmentResource final : public GearResource {
public:
    using GearResource::GearResource;
    ResourceCategory Category() const override { return ResourceCategory::Equipment; }
};

class UltimateResource final : public GearResource {
public:
    using GearResource::GearResource;
    ResourceCategory Category() const override { return ResourceCategory::Ultimate; }

    std::vector<BaseAttribute> baseAttributes;
};

// The kind-free view used by the catalogue's first pass.
struct ResourceData {
    // Needed by the map's operator[], which creates an empty entry before it is assigned.
    ResourceData() = default;
    ResourceData(int id, std::string tag, ResourceCategory category)
        : id(id), tag(std::move(tag)), category(category) {}
    // Asks the virtual Category(), so the stored category matches the object's real class.
    explicit ResourceData(const Resource& resource)
        : id(resource.id), tag(resource.tag), category(resource.Category()) {}

    int id = 0;
    std::string tag;
    // A resource left at Undefined has no standard factory in ResourceModelConverter, so models
    // with its id read as none.
    ResourceCategory category = ResourceCategory::Undefined;
};

// These overloads stand in the namespace of their types because the JSON library finds them by
// argument-dependent lookup.
void from_json(const nlohmann::ordered_json& j, GearLevelStats& value);
void from_json(const nlohmann::ordered_json& j, GearTierStats& value);
void from_json(const nlohmann::ordered_json& j, CurrencyResource& value);
void from_json(const nlohmann::ordered_json& j, EnergyResource& value);
void from_json(const nlohmann::ordered_json& j, WeaponResource& value);
void from_json(const nlohmann::ordered_json& j, LauncherResource& value);
void from_json(const nlohmann::ordered_json& j, EquipmentResource& value);
void from_json(const nlohmann::ordered_json& j, UltimateResource& value);
void from_json(const nlohmann::ordered_json& j, ResourceData& value);

}  // namespace Quor::GameApi::DataObjects::Resources
