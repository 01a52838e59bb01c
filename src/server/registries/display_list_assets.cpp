#include "server/registries/display_list_assets.h"

#include "server/data/json_fields.h"
#include "server/equipment/authored_json.h"

namespace Quor::Registries {

using GameApi::DataObjects::JsonFields::Field;
using Json = AuthoredJson::Json;

namespace {

void ReadRecord(const Json& j, CurrencyDisplayData& value) {
    Field(j, "id", value.id);
    Field(j, "currencyName", value.currencyName);
    Field(j, "currencyNamePluralized", value.currencyNamePluralized);
    Field(j, "currencyDescription", value.currencyDescription);
    Field(j, "visuals", value.visuals);
    Field(j, "inlineIconTag", value.inlineIconTag);
    Field(j, "displayType", value.displayType);
    AuthoredJson::RefField(j, "currencySfx", value.currencySfx);
    Field(j, "isHidden", value.isHidden);
}

void ReadRecord(const Json& j, RarityDisplayData& value) {
    Field(j, "rarityTier", value.rarityTier);
    Field(j, "rarityName", value.rarityName);
    AuthoredJson::RefField(j, "rarityColorSprite", value.rarityColorSprite);
    auto gradient = j.find("textGradient");
    if (gradient == j.end() || !gradient->is_array()) return;
    for (const auto& key : *gradient) {
        if (!key.is_object()) continue;
        GradientKey gradientKey;
        Field(key, "time", gradientKey.time);
        Field(key, "color", gradientKey.color);
        value.textGradient.push_back(gradientKey);
    }
}

void ReadRecord(const Json& j, AttributeDisplayData& value) {
    Field(j, "attribute", value.attribute);
    Field(j, "attributeName", value.attributeName);
    AuthoredJson::RefField(j, "icon", value.icon);
}

template <class Record>
std::vector<std::shared_ptr<const Record>> LoadRecords(const std::string& path, const char* listKey) {
    std::vector<std::shared_ptr<const Record>> records;
    auto document = AuthoredJson::LoadFile(path);
    if (!document) return records;
    for (const auto& element : AuthoredJson::ListField(*document, listKey, path)) {
        if (!element.is_object()) continue;
        auto record = std::make_shared<Record>();
        ReadRecord(element, *record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

CurrencyListAsset CurrencyListAsset::LoadFromFile(const std::string& path) {
    return CurrencyListAsset(LoadRecords<CurrencyDisplayData>(path, "currencies"));
}

EnergyListAsset EnergyListAsset::LoadFromFile(const std::string& path) {
    return EnergyListAsset(LoadRecords<CurrencyDisplayData>(path, "energies"));
}

RarityListAsset RarityListAsset::LoadFromFile(const std::string& path) {
    return RarityListAsset(LoadRecords<RarityDisplayData>(path, "rarities"));
}

AttributeListAsset AttributeListAsset::LoadFromFile(const std::string& path) {
    return AttributeListAsset(LoadRecords<AttributeDisplayData>(path, "attributes"));
}

}  // namespace Quor::Registries
