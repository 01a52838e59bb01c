/*
 * Binds the weapon, launcher and ultimate lists to their content keys and builds their run-time
 * entries. Content fills authored, where each entry carries its definition inline; the first
 * Entries() call converts these and merges definitions that name the same template. The three
 * lists share one template implementation, which is instantiated here for each asset type.
 */
#include "server/registries/gear_list_assets.h"

#include "engine/content/type_builder.h"
#include "server/equipment/equipment_list_asset.h"

#include <map>
#include <string>

namespace Quor::Weapons {

// The authored definitions, as the gear lists write them inline.
void Describe(Engine::Content::TypeBuilder<WeaponAsset>& type) {
    // The key "template" fills templatePath, the text by which Entries() decides which definitions
    // to share.
    type.Field("template", &WeaponAsset::templatePath)
        .Field("playerWeaponType", &WeaponAsset::playerWeaponType)
        .Field("weaponName", &WeaponAsset::weaponName)
        .Field("weaponDescription", &WeaponAsset::weaponDescription)
        .Field("tag", &WeaponAsset::tag);
}

void Describe(Engine::Content::TypeBuilder<LauncherAsset>& type) {
    type.Field("template", &LauncherAsset::templatePath)
        .Field("playerLauncherType", &LauncherAsset::playerLauncherType)
        .Field("launcherName", &LauncherAsset::launcherName)
        .Field("launcherDescription", &LauncherAsset::launcherDescription)
        .Field("tag", &LauncherAsset::tag);
}

void Describe(Engine::Content::TypeBuilder<UltimateAsset>& type) {
    type.Field("template", &UltimateAsset::templatePath)
        .Field("ultimateType", &UltimateAsset::ultimateType)
        .Field("ultimateName", &UltimateAsset::ultimateName)
        .Field("ultimateDescription", &UltimateAsset::ultimateDescription)
        .Field("tag", &UltimateAsset::tag);
}

}  // namespace Quor::Weapons

namespace Quor::Registries {

namespace {

// The three gear kinds have the same entry layout apart from the key of the inline definition, so
// that key is the parameter.
template <class Asset>
void DescribeEntry(Engine::Content::TypeBuilder<AuthoredGearEntry<Asset>>& type, const char* definitionKey) {
    type.Field("id", &AuthoredGearEntry<Asset>::id)
        .Field(definitionKey, &AuthoredGearEntry<Asset>::definition)
        .Field("visuals", &AuthoredGearEntry<Asset>::visuals);
}

}  // namespace

void Describe(Engine::Content::TypeBuilder<AuthoredGearEntry<Weapons::WeaponAsset>>& type) {
    DescribeEntry(type, "weapon");
}
void Describe(Engine::Content::TypeBuilder<AuthoredGearEntry<Weapons::LauncherAsset>>& type) {
    DescribeEntry(type, "launcher");
}
void Describe(Engine::Content::TypeBuilder<AuthoredGearEntry<Weapons::UltimateAsset>>& type) {
    DescribeEntry(type, "ultimate");
}

// With authored templates A, B, A, the third entry reuses the first one's object. Its own inline
// definition is then ignored, while its id and visuals are kept.
template <class Asset>
const std::vector<GearListEntry<Asset>>& GearListAsset<Asset>::Entries() const {
    if (built) return entries;
    built = true;
    std::map<std::string, std::shared_ptr<const Asset>> byTemplate;  // one object per template
    entries.reserve(authored.size());
    for (const auto& source : authored) {
        // A reference into the map, so assigning to shared below also records the object for later
        // entries with this path.
        auto& shared = byTemplate[source.definition.templatePath];
        // An empty path names no template, so such entries each get their own object. Replacing
        // the map's pointer leaves earlier entries intact, as they hold their own.
        if (!shared || source.definition.templatePath.empty()) shared = std::make_shared<const Asset>(source.definition);
        entries.push_back(Entry{source.id, shared, source.visuals});
    }
    return entries;
}

// Entries() is defined only in this source file, and the header declares these instantiations
// extern. Another asset type needs a line in both places, or its users fail to link.
template class GearListAsset<Weapons::WeaponAsset>;
template class GearListAsset<Weapons::LauncherAsset>;
template class GearListAsset<Weapons::UltimateAsset>;

void PlayerWeaponListAsset::Describe(Engine::Content::TypeBuilder<PlayerWeaponListAsset>& type) {
    type.Field("weapons", &PlayerWeaponListAsset::authored);
}

void LauncherListAsset::Describe(Engine::Content::TypeBuilder<LauncherListAsset>& type) {
    type.Field("launchers", &LauncherListAsset::authored);
}

void UltimateListAsset::Describe(Engine::Content::TypeBuilder<UltimateListAsset>& type) {
    type.Field("ultimates", &UltimateListAsset::authored);
}

}  // namespace Quor::Registries
