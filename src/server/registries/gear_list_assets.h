#pragma once
// Authored lists of the hero's weapons, launchers and ultimates. An entry
// names its definition's template and carries what the game reads of it;
// entries naming the same template share one definition object.

#include "engine/content/data_asset.h"
#include "server/equipment/item_visual_references.h"
#include "server/gear/authored_gear.h"

#include <memory>
#include <vector>

namespace Quor::Registries {

template <class Asset>
struct GearListEntry {
    int id = 0;
    std::shared_ptr<const Asset> definition;
    ItemVisualReferences visuals;
};

// An entry as content writes it: the definition inline, {"template": PATH, ...}.
template <class Asset>
struct AuthoredGearEntry {
    int id = 0;
    Asset definition;
    ItemVisualReferences visuals;
};

// The entries are made from the authored ones on first use (game thread), so
// that one template gives one definition object.
template <class Asset>
class GearListAsset : public Engine::DataAsset {
public:
    using Entry = GearListEntry<Asset>;
    GearListAsset() = default;
    explicit GearListAsset(std::vector<Entry> entries) : entries(std::move(entries)), built(true) {}

    const std::vector<Entry>& Entries() const;

protected:
    std::vector<AuthoredGearEntry<Asset>> authored;

private:
    mutable std::vector<Entry> entries;
    mutable bool built = false;
};

class PlayerWeaponListAsset : public GearListAsset<Weapons::WeaponAsset> {
public:
    using GearListAsset::GearListAsset;
    // {"weapons": [{"id", "weapon": {"template", "playerWeaponType", "weaponName", ...}, "visuals"}]}
    static void Describe(Engine::Content::TypeBuilder<PlayerWeaponListAsset>& type);
    const std::vector<Entry>& Weapons() const { return Entries(); }
};

class LauncherListAsset : public GearListAsset<Weapons::LauncherAsset> {
public:
    using GearListAsset::GearListAsset;
    // {"launchers": [{"id", "launcher": {...}, "visuals"}]}
    static void Describe(Engine::Content::TypeBuilder<LauncherListAsset>& type);
    const std::vector<Entry>& Launchers() const { return Entries(); }
};

class UltimateListAsset : public GearListAsset<Weapons::UltimateAsset> {
public:
    using GearListAsset::GearListAsset;
    // {"ultimates": [{"id", "ultimate": {...}, "visuals"}]}
    static void Describe(Engine::Content::TypeBuilder<UltimateListAsset>& type);
    const std::vector<Entry>& Ultimates() const { return Entries(); }
};

extern template class GearListAsset<Weapons::WeaponAsset>;
extern template class GearListAsset<Weapons::LauncherAsset>;
extern template class GearListAsset<Weapons::UltimateAsset>;

}  // namespace Quor::Registries
