/*
 * Turns a resource model into a small icon object under a parent, using the catalogue registries
 * installed through UseIconRegistries. Creation maps the model's kind and rid to a template path,
 * loads and copies that template, then hands the model to the copy's IconBase. The icon's own Init
 * casts the model again and fills its picture and amount label, asking the same registries for the
 * picture. The source must therefore be installed both when an icon is created and when it is
 * initialised.
 */
#include "ui/framework/icon_factory.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/localization/localizer.h"
#include "server/data/resource_models.h"
#include "server/equipment/equipment_base.h"
#include "server/registries/currency_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"
#include "ui/framework/i_icon_registries.h"

#include <string>

namespace Quor::UI {

using namespace GameApi::DataObjects;

namespace {

// Not owned and shared by the factory and the icons; null means no source is installed, so each
// reader checks it first.
const IIconRegistries* iconRegistries = nullptr;

// Shared by the currency and energy registries, which return the same display type. The result is
// a bare pointer that keeps nothing alive, so callers read it at once and store none of it.
template <class Registry>
const Registries::CurrencyDisplayData* DisplayOf(const Registry* registry, int rid) {
    return registry ? registry->GetCurrencyDisplayData(rid).get() : nullptr;
}

// The simple-icon template of the model's catalogue entry; empty when the
// kind has none or the registries do not know the resource.
std::string SimpleIconTemplateOf(const ResourceModel& model, const IIconRegistries& registries) {
    const int rid = model.rid;
    // The first matching kind decides: an unknown rid returns an empty path from inside its branch
    // and never falls through to the next kind.
    if (dynamic_cast<const CurrencyResourceModel*>(&model)) {
        const auto* data = DisplayOf(registries.Currencies(), rid);
        return data ? data->visuals.simpleIconPrefab : std::string{};
    }
    if (dynamic_cast<const EnergyResourceModel*>(&model)) {
        const auto* data = DisplayOf(registries.Energies(), rid);
        return data ? data->visuals.simpleIconPrefab : std::string{};
    }
    if (dynamic_cast<const WeaponResourceModel*>(&model)) {
        // The registry itself may be null before the catalogue arrives, so it is tested before the
        // lookup and the result is tested again for an unknown rid.
        auto weapon = registries.Weapons() ? registries.Weapons()->GetWeapon(rid) : nullptr;
        return weapon ? weapon->itemVisuals.simpleIconPrefab : std::string{};
    }
    if (dynamic_cast<const LauncherResourceModel*>(&model)) {
        auto launcher = registries.Launchers() ? registries.Launchers()->GetLauncher(rid) : nullptr;
        return launcher ? launcher->itemVisuals.simpleIconPrefab : std::string{};
    }
    if (dynamic_cast<const EquipmentResourceModel*>(&model)) {
        auto equipment = registries.Equipment() ? registries.Equipment()->GetEquipment(rid) : nullptr;
        return equipment ? equipment->SimpleIconPrefab() : std::string{};
    }
    if (dynamic_cast<const UltimateResourceModel*>(&model)) {
        auto ultimate = registries.Ultimates() ? registries.Ultimates()->GetUltimate(rid) : nullptr;
        return ultimate ? ultimate->itemVisuals.simpleIconPrefab : std::string{};
    }
    return {};
}

// Init can be called on an icon that the factory did not make, so the source is checked here again
// and not assumed from CreateSimpleIcon.
const Registries::CurrencyDisplayData* CurrencyDisplay(int rid) {
    return iconRegistries ? DisplayOf(iconRegistries->Currencies(), rid) : nullptr;
}

const Registries::CurrencyDisplayData* EnergyDisplay(int rid) {
    return iconRegistries ? DisplayOf(iconRegistries->Energies(), rid) : nullptr;
}

// Without an image or an entry the picture stays as the template authored it.
void ShowIcon(Engine::UI::Image* image, const Registries::CurrencyDisplayData* data) {
    if (image && data) image->SetSprite(data->visuals.icon);
}

}  // namespace

// Icons read the source only during Init, so replacing it does not change icons already filled.
void UseIconRegistries(const IIconRegistries* source) { iconRegistries = source; }
const IIconRegistries* CurrentIconRegistries() { return iconRegistries; }

void IconFactory::Describe(Engine::Content::TypeBuilder<IconFactory>& type) {
    type.Field("mysteryItemTemplate", &IconFactory::mysteryItemTemplate);
}

void IconFactory::Awake() {
    if (!mysteryItemTemplate)
        Engine::Log::Error("mysteryItemTemplate is not set on the IconFactory of {0}", GetGameObject().Name());
}

Engine::GameObject* IconFactory::CreateSimpleIcon(const ResourceModel* model, Engine::GameObject& parent) {
    // Checked before the dereferences below, since SimpleIconTemplateOf takes both by reference.
    if (!model || !iconRegistries) return nullptr;
    const std::string path = SimpleIconTemplateOf(*model, *iconRegistries);
    if (path.empty()) return nullptr;
    Engine::TemplateRef source = Engine::Content::LoadTemplate(path);
    Engine::GameObject* copy = source ? Engine::Instantiate(source, &parent.GetTransform()) : nullptr;
    if (!copy) return nullptr;
    // Init comes after the copy exists and is optional: a template without an IconBase is still
    // returned, showing its authored content.
    if (IconBase* icon = copy->GetComponent<IconBase>()) icon->Init(model);
    return copy;
}

Engine::GameObject* IconFactory::CreateSimpleIcon(const MysteryResource* resource, Engine::GameObject& parent) {
    // Without the template a hidden reward shows nothing rather than a broken copy.
    if (!resource || !mysteryItemTemplate) return nullptr;
    return Engine::Instantiate(mysteryItemTemplate, &parent.GetTransform());
}

void SimpleCurrencyIcon::Describe(Engine::Content::TypeBuilder<SimpleCurrencyIcon>& type) {
    // image is a protected member of IconBase, so it has to be named through the derived class;
    // &IconBase::image would not compile here.
    type.Field("image", &SimpleCurrencyIcon::image).Field("amount", &SimpleCurrencyIcon::amount);
}

void SimpleCurrencyIcon::Init(const ResourceModel* resource) {
    const auto* currency = dynamic_cast<const CurrencyResourceModel*>(resource);
    if (!currency) return;
    // The amount does not depend on the catalogue, so a currency with an unknown rid still shows
    // its number beside the authored picture.
    UpdateAmount(currency->amount);
    ShowIcon(image.Get(), CurrencyDisplay(currency->rid));
}

void SimpleCurrencyIcon::UpdateAmount(std::int64_t newAmount) {
    if (Engine::UI::TextLabel* label = amount.Get())
        label->SetText(Localization::Localizer::GetLocalizedString("ui_storeMenu_amount", newAmount));
}

void SimpleEnergyIcon::Describe(Engine::Content::TypeBuilder<SimpleEnergyIcon>& type) {
    type.Field("image", &SimpleEnergyIcon::image).Field("amount", &SimpleEnergyIcon::amount);
}

void SimpleEnergyIcon::Init(const ResourceModel* resource) {
    const auto* energy = dynamic_cast<const EnergyResourceModel*>(resource);
    if (!energy) return;
    if (Engine::UI::TextLabel* label = amount.Get())
        label->SetText(Localization::Localizer::GetLocalizedString("ui_storeMenu_amount", energy->amount));
    ShowIcon(image.Get(), EnergyDisplay(energy->rid));
}

void SimpleUpgradeTokenIcon::Describe(Engine::Content::TypeBuilder<SimpleUpgradeTokenIcon>& type) {
    type.Field("image", &SimpleUpgradeTokenIcon::image).Field("amount", &SimpleUpgradeTokenIcon::amount);
}

void SimpleUpgradeTokenIcon::Init(const ResourceModel* resource) {
    const auto* currency = dynamic_cast<const CurrencyResourceModel*>(resource);
    if (!currency) return;
    ShowIcon(image.Get(), CurrencyDisplay(currency->rid));
    // The number goes in without the localised amount format: 1500 shows as "1500".
    if (Engine::UI::TextLabel* label = amount.Get()) label->SetText(std::to_string(currency->amount));
}

}  // namespace Quor::UI
