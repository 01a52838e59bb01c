#pragma once
// The simple icons of gear: a weapon, the other gear kinds (launcher, armour,
// ultimate) and the content-only gear tile that also shows a currency or an
// energy. Each shows one rarity object of its itemRarityTiers (element 0 is
// tier 1) and ignores, without a log, a resource of another kind.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/framework/icon_factory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::Equipment {
class IEquippable;
class IFusible;
}  // namespace Quor::Equipment

namespace Quor::GameApi::DataObjects {
class CurrencyResourceModel;
class EnergyResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::UI {

// Shows the rarity object at the item's tier − 1 (0 for an item that is not
// fusible) and hides every other; a tier outside the list hides them all.
void ShowRarity(const std::vector<Engine::Ref<Engine::GameObject>>& tiers, const Equipment::IFusible* fusible);

// A weapon: picture, type badge and rarity; never a level.
class SimpleWeaponIcon : public IconBase {
public:
    void Init(const GameApi::DataObjects::ResourceModel* resource) override;
    void SetRarity(const Equipment::IFusible* fusible) { ShowRarity(itemRarityTiers, fusible); }
    static void Describe(Engine::Content::TypeBuilder<SimpleWeaponIcon>& type);

private:
    Engine::Ref<Engine::UI::Image> typeImage;
    std::vector<Engine::Ref<Engine::GameObject>> itemRarityTiers;
    Engine::Ref<Engine::UI::TextLabel> level;
};

// A launcher, an armour piece or an ultimate: picture, type badge and rarity.
// Its type badge is required: without it the icon says so and shows the rest.
class SimpleEquipmentIcon : public IconBase {
public:
    void Init(const GameApi::DataObjects::ResourceModel* resource) override;
    void SetRarity(const Equipment::IFusible* fusible) { ShowRarity(itemRarityTiers, fusible); }
    static void Describe(Engine::Content::TypeBuilder<SimpleEquipmentIcon>& type);

private:
    void Show(const Equipment::IFusible& fusible, const Equipment::IEquippable& item);

    Engine::Ref<Engine::UI::Image> typeImage;
    std::vector<Engine::Ref<Engine::GameObject>> itemRarityTiers;
};

// A gear tile authored in content: an owned piece of gear, or a currency or
// an energy with its localised amount (then without a type badge).
class SimpleGearIcon : public Engine::Component {
public:
    void Init(const Equipment::IEquippable& gear);
    void Init(const GameApi::DataObjects::CurrencyResourceModel& currency);
    void Init(const GameApi::DataObjects::EnergyResourceModel& energy);
    void SetRarity(const Equipment::IFusible* fusible) { ShowRarity(itemRarityTiers, fusible); }
    static void Describe(Engine::Content::TypeBuilder<SimpleGearIcon>& type);

private:
    void ShowResource(const std::string& icon, std::int64_t amount);

    Engine::Ref<Engine::UI::Image> gearImage;
    Engine::Ref<Engine::UI::Image> typeImage;
    std::vector<Engine::Ref<Engine::GameObject>> itemRarityTiers;
    Engine::Ref<Engine::UI::TextLabel> amountText;
};

}  // namespace Quor::UI
