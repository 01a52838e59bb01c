#pragma once
// Authored lists of the hero's weapons, launchers and ultimates. An entry
// names its definition's template and carries what the game reads of it;
// entries naming the same template share one definition object.

#include "server/equipment/item_visual_references.h"
#include "weapons/gear/authored_gear.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::Registries {

template <class Asset>
struct GearListEntry {
    int id = 0;
    std::shared_ptr<const Asset> definition;
    ItemVisualReferences visuals;
};

class PlayerWeaponListAsset {
public:
    using Entry = GearListEntry<Weapons::WeaponAsset>;
    PlayerWeaponListAsset() = default;
    explicit PlayerWeaponListAsset(std::vector<Entry> weapons) : weapons(std::move(weapons)) {}
    // {"weapons": [{"id", "weapon": {"template", "playerWeaponType", "weaponName", ...}, "visuals"}]}
    static PlayerWeaponListAsset LoadFromFile(const std::string& path);
    const std::vector<Entry>& Weapons() const { return weapons; }

private:
    std::vector<Entry> weapons;
};

class LauncherListAsset {
public:
    using Entry = GearListEntry<Weapons::LauncherAsset>;
    LauncherListAsset() = default;
    explicit LauncherListAsset(std::vector<Entry> launchers) : launchers(std::move(launchers)) {}
    // {"launchers": [{"id", "launcher": {...}, "visuals"}]}
    static LauncherListAsset LoadFromFile(const std::string& path);
    const std::vector<Entry>& Launchers() const { return launchers; }

private:
    std::vector<Entry> launchers;
};

class UltimateListAsset {
public:
    using Entry = GearListEntry<Weapons::UltimateAsset>;
    UltimateListAsset() = default;
    explicit UltimateListAsset(std::vector<Entry> ultimates) : ultimates(std::move(ultimates)) {}
    // {"ultimates": [{"id", "ultimate": {...}, "visuals"}]}
    static UltimateListAsset LoadFromFile(const std::string& path);
    const std::vector<Entry>& Ultimates() const { return ultimates; }

private:
    std::vector<Entry> ultimates;
};

}  // namespace Quor::Registries
