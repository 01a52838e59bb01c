/*
 * Fills the gear icons from resource models or from ready gear. A resource model carries no
 * picture, so the weapon and equipment icons look up its definition by rid in the current icon
 * registries, join it with a copy of the model in a short-lived item, and read sprites and tier
 * from that item. The gear tile is handed a finished item, or takes a currency's or energy's icon
 * from its display record. If a registry or definition is missing, the weapon and equipment icons
 * return before they touch picture, badge or rarity.
 */
#include "ui/framework/gear_icons.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/localization/localizer.h"
#include "server/data/resource_models.h"
#include "server/equipment/equipment_item.h"
#include "server/gear/launcher_item.h"
#include "server/gear/player_weapon_item.h"
#include "server/gear/ultimate_item.h"
#include "server/registries/currency_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"
#include "ui/framework/i_icon_registries.h"

#include <memory>

namespace Quor::UI {

using namespace GameApi::DataObjects;

namespace {

// The items are views over a model they may change, so each icon hands them
// its own copy of the resource it shows.
template <class Model>
std::shared_ptr<Model> CopyOf(const Model& model) {
    return std::make_shared<Model>(model);
}

// Empty when the resource has no display record.
template <class Registry>
std::string DisplayIconOf(const Registry* registry, int rid) {
    // A null registry and an unknown rid both end in the empty string, so callers have one case to
    // test.
    auto data = registry ? registry->GetCurrencyDisplayData(rid) : nullptr;
    return data ? data->visuals.icon : std::string{};
}

}  // namespace

void ShowRarity(const std::vector<Engine::Ref<Engine::GameObject>>& tiers, const Equipment::IFusible* fusible) {
    // Tier 3 gives index 2, so of five objects the third is switched on and the other four off.
    // Tier 0 gives -1, which matches no element because the comparison below is made in int.
    const int index = fusible ? fusible->Tier() - 1 : 0;
    // An unset reference is skipped but still takes up its index, so the list has to stay in tier
    // order.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (Engine::GameObject* tier = tiers[i].Get()) tier->SetActive(static_cast<int>(i) == index);
}

void SimpleWeaponIcon::Describe(Engine::Content::TypeBuilder<SimpleWeaponIcon>& type) {
    type.Field("image", &SimpleWeaponIcon::image)
        .Field("typeImage", &SimpleWeaponIcon::typeImage)
        .Field("itemRarityTiers", &SimpleWeaponIcon::itemRarityTiers)
        .Field("level", &SimpleWeaponIcon::level);
}

void SimpleWeaponIcon::Init(const ResourceModel* resource) {
    // The level label is hidden before any check, so it stays hidden even when the resource turns
    // out not to be a weapon.
    if (Engine::UI::TextLabel* label = level.Get()) label->GetGameObject().SetActive(false);
    // dynamic_cast gives null for a null resource as well as for another kind, so the one test of
    // weapon below covers both.
    const auto* weapon = dynamic_cast<const WeaponResourceModel*>(resource);
    const IIconRegistries* registries = CurrentIconRegistries();
    if (!weapon || !registries || !registries->Weapons()) return;
    auto definition = registries->Weapons()->GetWeapon(weapon->rid);
    if (!definition) return;
    // The item lives only until Init returns; rarity and sprites are read from it here and no
    // reference to it is kept.
    const Weapons::PlayerWeaponItem item(definition, CopyOf(*weapon));
    SetRarity(&item);
    if (Engine::UI::Image* badge = typeImage.Get()) badge->SetSprite(item.TypeSprite());
    if (Engine::UI::Image* picture = image.Get()) picture->SetSprite(item.Sprite());
}

void SimpleEquipmentIcon::Describe(Engine::Content::TypeBuilder<SimpleEquipmentIcon>& type) {
    type.Field("image", &SimpleEquipmentIcon::image)
        .Field("typeImage", &SimpleEquipmentIcon::typeImage)
        .Field("itemRarityTiers", &SimpleEquipmentIcon::itemRarityTiers);
}

// The runtime type of the resource picks the registry and the item class; the rid alone would not
// do, as it is looked up in a different registry for each kind. A resource that matches none of
// the three casts falls through and changes nothing.
void SimpleEquipmentIcon::Init(const ResourceModel* resource) {
    const IIconRegistries* registries = CurrentIconRegistries();
    if (!resource || !registries) return;
    const int rid = resource->rid;
    if (const auto* launcher = dynamic_cast<const LauncherResourceModel*>(resource)) {
        auto definition = registries->Launchers() ? registries->Launchers()->GetLauncher(rid) : nullptr;
        if (!definition) return;
        const Weapons::Launchers::LauncherItem item(definition, CopyOf(*launcher));
        // The same item is passed twice, once through each interface: Show takes the tier from the
        // first and the sprites from the second, so one method serves all three kinds.
        Show(item, item);
    } else if (const auto* equipment = dynamic_cast<const EquipmentResourceModel*>(resource)) {
        auto definition = registries->Equipment() ? registries->Equipment()->GetEquipment(rid) : nullptr;
        if (!definition) return;
        const Equipment::EquipmentItem item(definition, CopyOf(*equipment));
        Show(item, item);
    } else if (const auto* ultimate = dynamic_cast<const UltimateResourceModel*>(resource)) {
        auto definition = registries->Ultimates() ? registries->Ultimates()->GetUltimate(rid) : nullptr;
        if (!definition) return;
        const Weapons::Ultimates::UltimateItem item(definition, CopyOf(*ultimate));
        Show(item, item);
    }
}

// Both references point to a local of Init, so nothing here may keep them after the call.
void SimpleEquipmentIcon::Show(const Equipment::IFusible& fusible, const Equipment::IEquippable& item) {
    SetRarity(&fusible);
    if (Engine::UI::Image* badge = typeImage.Get())
        badge->SetSprite(item.TypeSprite());
    else
        Engine::Log::Error("typeImage is not set on the SimpleEquipmentIcon of {0}", GetGameObject().Name());
    if (Engine::UI::Image* picture = image.Get()) picture->SetSprite(item.Sprite());
}

void SimpleGearIcon::Describe(Engine::Content::TypeBuilder<SimpleGearIcon>& type) {
    type.Field("gearImage", &SimpleGearIcon::gearImage)
        .Field("typeImage", &SimpleGearIcon::typeImage)
        .Field("itemRarityTiers", &SimpleGearIcon::itemRarityTiers)
        .Field("amountText", &SimpleGearIcon::amountText);
}

void SimpleGearIcon::Init(const Equipment::IEquippable& gear) {
    if (Engine::UI::Image* badge = typeImage.Get()) badge->SetSprite(gear.TypeSprite());
    if (Engine::UI::Image* picture = gearImage.Get()) picture->SetSprite(gear.Sprite());
    // Gear that is not fusible makes this cast null, and ShowRarity then shows element 0.
    SetRarity(dynamic_cast<const Equipment::IFusible*>(&gear));
}

void SimpleGearIcon::Init(const CurrencyResourceModel& currency) {
    const IIconRegistries* registries = CurrentIconRegistries();
    // Without registries the icon is empty but the amount still goes through, so the tile shows
    // the right number over the picture it already had.
    ShowResource(registries ? DisplayIconOf(registries->Currencies(), currency.rid) : std::string{}, currency.amount);
}

void SimpleGearIcon::Init(const EnergyResourceModel& energy) {
    const IIconRegistries* registries = CurrentIconRegistries();
    ShowResource(registries ? DisplayIconOf(registries->Energies(), energy.rid) : std::string{}, energy.amount);
}

// Shared end of the currency and energy forms. It leaves the rarity objects as they are, since
// neither form has a tier.
void SimpleGearIcon::ShowResource(const std::string& icon, std::int64_t amount) {
    if (Engine::UI::Image* badge = typeImage.Get()) badge->GetGameObject().SetActive(false);
    // An empty icon means no display record was found; the image then keeps its present sprite
    // instead of being given an empty name.
    if (Engine::UI::Image* picture = gearImage.Get(); picture && !icon.empty()) picture->SetSprite(icon);
    if (Engine::UI::TextLabel* label = amountText.Get())
        label->SetText(Localization::Localizer::GetLocalizedString("ui_storeMenu_amount", amount));
}

}  // namespace Quor::UI
