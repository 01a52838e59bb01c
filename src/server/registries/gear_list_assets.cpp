#include "server/registries/gear_list_assets.h"

#include "server/data/json_fields.h"
#include "server/equipment/authored_json.h"

#include <map>

namespace Quor::Registries {

using GameApi::DataObjects::JsonFields::Field;
using Json = AuthoredJson::Json;

namespace {

void ReadAsset(const Json& j, Weapons::WeaponAsset& asset) {
    Field(j, "playerWeaponType", asset.playerWeaponType);
    Field(j, "weaponName", asset.weaponName);
    Field(j, "weaponDescription", asset.weaponDescription);
    Field(j, "tag", asset.tag);
}

void ReadAsset(const Json& j, Weapons::LauncherAsset& asset) {
    Field(j, "playerLauncherType", asset.playerLauncherType);
    Field(j, "launcherName", asset.launcherName);
    Field(j, "launcherDescription", asset.launcherDescription);
    Field(j, "tag", asset.tag);
}

void ReadAsset(const Json& j, Weapons::UltimateAsset& asset) {
    Field(j, "ultimateType", asset.ultimateType);
    Field(j, "ultimateName", asset.ultimateName);
    Field(j, "ultimateDescription", asset.ultimateDescription);
    Field(j, "tag", asset.tag);
}

template <class Asset>
std::vector<GearListEntry<Asset>> LoadEntries(const std::string& path, const char* listKey, const char* definitionKey) {
    std::vector<GearListEntry<Asset>> entries;
    auto document = AuthoredJson::LoadFile(path);
    if (!document) return entries;
    std::map<std::string, std::shared_ptr<const Asset>> byTemplate;  // one object per template
    for (const auto& element : AuthoredJson::ListField(*document, listKey, path)) {
        if (!element.is_object()) continue;
        GearListEntry<Asset> entry;
        Field(element, "id", entry.id);
        Field(element, "visuals", entry.visuals);
        auto definition = element.find(definitionKey);
        if (definition != element.end() && definition->is_object()) {
            std::string templatePath;
            AuthoredJson::RefField(*definition, "template", templatePath);
            auto& shared = byTemplate[templatePath];
            if (!shared || templatePath.empty()) {
                auto asset = std::make_shared<Asset>();
                asset->templatePath = templatePath;
                ReadAsset(*definition, *asset);
                shared = std::move(asset);
            }
            entry.definition = shared;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

PlayerWeaponListAsset PlayerWeaponListAsset::LoadFromFile(const std::string& path) {
    return PlayerWeaponListAsset(LoadEntries<Weapons::WeaponAsset>(path, "weapons", "weapon"));
}

LauncherListAsset LauncherListAsset::LoadFromFile(const std::string& path) {
    return LauncherListAsset(LoadEntries<Weapons::LauncherAsset>(path, "launchers", "launcher"));
}

UltimateListAsset UltimateListAsset::LoadFromFile(const std::string& path) {
    return UltimateListAsset(LoadEntries<Weapons::UltimateAsset>(path, "ultimates", "ultimate"));
}

}  // namespace Quor::Registries
