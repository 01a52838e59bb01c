/*
 * Tells the content system how to fill the display records and the list assets that hold them, by
 * pairing a field name with a member. The strings are the names used on the data side, so renaming
 * a member in code is harmless as long as its string stays the same.
 */
#include "server/registries/display_list_assets.h"

#include "engine/content/type_builder.h"
#include "server/equipment/equipment_list_asset.h"

namespace Quor::Registries {

// The displayType enumeration has values 1 and 2 and none for 0; a record built in code starts as
// Cost.
void Describe(Engine::Content::TypeBuilder<CurrencyDisplayData>& type) {
    type.Field("id", &CurrencyDisplayData::id)
        .Field("currencyName", &CurrencyDisplayData::currencyName)
        .Field("currencyNamePluralized", &CurrencyDisplayData::currencyNamePluralized)
        .Field("currencyDescription", &CurrencyDisplayData::currencyDescription)
        .Field("visuals", &CurrencyDisplayData::visuals)
        .Field("inlineIconTag", &CurrencyDisplayData::inlineIconTag)
        .Field("displayType", &CurrencyDisplayData::displayType)
        .Field("currencySfx", &CurrencyDisplayData::currencySfx)
        .Field("isHidden", &CurrencyDisplayData::isHidden);
}

// Needed by RarityDisplayData, whose textGradient is a list of these keys.
void Describe(Engine::Content::TypeBuilder<GradientKey>& type) {
    type.Field("time", &GradientKey::time).Field("color", &GradientKey::color);
}

void Describe(Engine::Content::TypeBuilder<RarityDisplayData>& type) {
    type.Field("rarityTier", &RarityDisplayData::rarityTier)
        .Field("rarityName", &RarityDisplayData::rarityName)
        .Field("rarityColorSprite", &RarityDisplayData::rarityColorSprite)
        .Field("textGradient", &RarityDisplayData::textGradient);
}

void Describe(Engine::Content::TypeBuilder<AttributeDisplayData>& type) {
    type.Field("attribute", &AttributeDisplayData::attribute)
        .Field("attributeName", &AttributeDisplayData::attributeName)
        .Field("icon", &AttributeDisplayData::icon);
}

// A list asset describes a single field, its list of records. The member is called authored in all
// four assets, while the field name differs from one to the next, here "currencies".
void CurrencyListAsset::Describe(Engine::Content::TypeBuilder<CurrencyListAsset>& type) {
    type.Field("currencies", &CurrencyListAsset::authored);
}

void EnergyListAsset::Describe(Engine::Content::TypeBuilder<EnergyListAsset>& type) {
    type.Field("energies", &EnergyListAsset::authored);
}

void RarityListAsset::Describe(Engine::Content::TypeBuilder<RarityListAsset>& type) {
    type.Field("rarities", &RarityListAsset::authored);
}

// These are the records AttributeRegistry indexes by their attribute field; one that leaves it out
// keeps the default, None.
void AttributeListAsset::Describe(Engine::Content::TypeBuilder<AttributeListAsset>& type) {
    type.Field("attributes", &AttributeListAsset::authored);
}

}  // namespace Quor::Registries
