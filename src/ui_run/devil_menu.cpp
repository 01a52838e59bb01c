/*
 * Shows an ability with its price in maximum health and settles the bargain on a button press.
 * Awake connects the two buttons, Start picks the offer and works out the price, and the handlers
 * either pay and grant or just close. The price takes two forms from one config share: healthCost
 * in points for the texts, and a percent modifier for the payment. Both handlers test Closing()
 * first, so a press on a closing menu does nothing.
 */
#include "ui_run/devil_menu.h"

#include "abilities/offering/ability_selector.h"
#include "combat/health.h"
#include "engine/content/type_builder.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/npc_config.h"
#include "hero/player/player_controller.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/localization/localizer.h"
#include "server/data/combatant_attributes.h"
#include "server/data/stat_modifier.h"
#include "ui_run/ability_select_card.h"

#include <fmt/format.h>

namespace Quor::UI::NpcEncounters {

void DevilMenu::Awake() {
    // The handlers capture a Ref and test it on each press rather than trust a bare pointer. A
    // button that is not set is skipped, and its choice then has no click path here.
    Engine::Ref<DevilMenu> self(this);
    if (Engine::UI::Button* button = acceptButton.Get())
        acceptClick = button->OnClick.Subscribe([self] { if (DevilMenu* menu = self.Get()) menu->AbilityPicked(); });
    if (Engine::UI::Button* button = refuseButton.Get())
        refuseClick = button->OnClick.Subscribe([self] { if (DevilMenu* menu = self.Get()) menu->AbilityRefused(); });
}

void DevilMenu::OnDestroy() {
    acceptClick.Reset();
    refuseClick.Reset();
}

void DevilMenu::Start() {
    PauseGameplay();
    AbilitySelector* selector = gc ? gc->GetAbilitySelector() : nullptr;
    // No selector and an empty pool both give None, so the fallback below covers either case.
    offeredAbilityType = selector ? selector->GetValidDevilAbility() : Combat::CombatAbilityType::None;
    // An empty pool still offers something, even an ability the hero holds.
    if (offeredAbilityType == Combat::CombatAbilityType::None) offeredAbilityType = fallbackAbilityType;
    if (AbilitySelectCard* card = offeredAbilityIcon.Get()) card->Init(offeredAbilityType, 1);

    Combat::Health* health = HeroHealth();
    const int initialMax = health ? health->InitialMaxHealth() : 0;
    // The price is a share of the initial maximum, not of the current one, and the cast cuts it
    // toward zero: a share of 0.25 of 650 is 162.5, shown as 162.
    healthCost = static_cast<int>(Config().devilNormalizedHealthCost * static_cast<float>(initialMax));
    if (Engine::UI::TextLabel* text = healthLossText.Get())
        text->SetText(Localization::Localizer::GetLocalizedString("ui_npc_devil_loseHealth", std::to_string(healthCost)));
    if (Engine::UI::TextLabel* text = abilityText.Get())
        text->SetText(Localization::Localizer::GetLocalizedString("ui_npc_devil_acquireAbility"));
    if (Engine::UI::TextLabel* text = healthDiffText.Get()) {
        // The preview starts from the current maximum, which may differ from the initial one. With
        // an initial 600, a current 700 and a share of 0.25, the cost is 150 and the text runs
        // from 700 to 550.
        const int currentMax = health ? health->MaxHealth() : 0;
        text->SetText(fmt::format("{0} {1} {2}", currentMax, arrowIconTag, currentMax - healthCost));
    }
    BeginAnimationSequence(introSfx);
}

void DevilMenu::AbilityPicked() {
    if (Closing()) return;  // a second press must not pay twice
    // Payment and grant stand under one test, so neither happens without the other. With no hero
    // both are skipped, and the menu still plays its sound and closes.
    if (PlayerController* hero = Hero()) {
        GameApi::DataObjects::StatModifier cut;
        cut.statType = static_cast<int>(Combat::CombatantAttributes::MaxHealth);
        cut.modType = static_cast<int>(Combat::CombatantAttributeModType::Percent);
        // Turns the share into a negative percent: 0.25 becomes -25. The modifier carries this
        // percent, not the points in healthCost, so a change to the price must keep both in step.
        cut.amount = Config().devilNormalizedHealthCost * -100.0f;
        hero->GainStatModifier(cut);
        hero->GainAbility(offeredAbilityType);
    }
    PlaySfx(onAcceptSfx);
    Close();
}

// Leaves the hero untouched: no modifier and no ability, just the sound and the close.
void DevilMenu::AbilityRefused() {
    if (Closing()) return;
    PlaySfx(onRejectSfx);
    Close();
}

void DevilMenu::Describe(Engine::Content::TypeBuilder<DevilMenu>& type) {
    type.Field("offeredAbilityIcon", &DevilMenu::offeredAbilityIcon)
        .Field("fallbackAbilityType", &DevilMenu::fallbackAbilityType)
        .Field("healthLossText", &DevilMenu::healthLossText)
        .Field("healthDiffText", &DevilMenu::healthDiffText)
        .Field("abilityText", &DevilMenu::abilityText)
        .Field("acceptButton", &DevilMenu::acceptButton)
        .Field("refuseButton", &DevilMenu::refuseButton)
        .Field("onAcceptSfx", &DevilMenu::onAcceptSfx)
        .Field("onRejectSfx", &DevilMenu::onRejectSfx)
        .Field("introSfx", &DevilMenu::introSfx)
        .Field("arrowIconTag", &DevilMenu::arrowIconTag);
}

}  // namespace Quor::UI::NpcEncounters
