#pragma once
// Authored display records of currencies, energies, rarity tiers and attributes.

#include "server/data/combatant_attributes.h"
#include "server/equipment/item_visual_references.h"

#include <string>
#include <vector>

namespace Quor::Registries {

enum class PriceDisplayType : int { Cost = 1, OwnedCostRatio = 2 };

struct CurrencyDisplayData {
    int id = 0;  // the resource id
    std::string currencyName;
    std::string currencyNamePluralized;
    std::string currencyDescription;
    ItemVisualReferences visuals;
    std::string inlineIconTag;  // inline sprite tag put in front of amounts
    PriceDisplayType displayType = PriceDisplayType::Cost;
    SfxRef currencySfx;
    bool isHidden = false;
};

struct GradientKey {
    float time = 0.0f;
    Color color;
};

struct RarityDisplayData {
    int rarityTier = 0;
    std::string rarityName;
    SpriteRef rarityColorSprite;
    std::vector<GradientKey> textGradient;
};

struct AttributeDisplayData {
    Combat::CombatantAttributes attribute = Combat::CombatantAttributes::None;
    std::string attributeName;
    SpriteRef icon;
};

}  // namespace Quor::Registries
