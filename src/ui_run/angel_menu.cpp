/*
 * Fills two cards when the menu starts, a heal and an ability, and applies the one clicked first.
 * Start reads the heal share from the config before it fills the cards, since the heal card's
 * tooltip is worked out from that share. The cards' callbacks lead back to HealPicked and
 * AbilityPicked, which share the blessingGranted flag: the first call sets it and later calls
 * return at once.
 */
#include "ui_run/angel_menu.h"

#include "abilities/offering/ability_selector.h"
#include "combat/health.h"
#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/npc_config.h"
#include "hero/player/player_controller.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/localization/localizer.h"
#include "ui_run/ability_select_card.h"

#include <string>

namespace Quor::UI::NpcEncounters {

void DescribeEnum(Engine::Content::EnumNames<AngelMenu::HealType>& names);
void DescribeEnum(Engine::Content::EnumNames<AngelMenu::HealType>& names) {
    names.Add("Health", AngelMenu::HealType::Health).Add("Armour", AngelMenu::HealType::Armour);
}

void AngelMenu::Start() {
    PauseGameplay();
    normalizedHealAmount = Config().angelNormalizedHealValue;
    FillHealCard();
    FillAbilityCard();
    BeginAnimationSequence(introSfx);
}

void AngelMenu::FillHealCard() {
    const bool health = type == HealType::Health;
    Combat::Health* heroHealth = HeroHealth();
    // Without a hero health the maximum is 0 and the card is still filled, with an amount of 0.
    // Otherwise a share of 0.4 of a maximum of 333 is 133.2, shown as 133.
    const int maximum = heroHealth ? (health ? heroHealth->MaxHealth() : heroHealth->MaxArmor()) : 0;
    // Shown cut toward zero; the heal itself rounds on the initial maximum.
    const int shown = static_cast<int>(normalizedHealAmount * static_cast<float>(maximum));
    std::string name = Localization::Localizer::GetLocalizedString(health ? "ui_npc_angel_healName"
                                                                          : "ui_npc_angel_recoverArmorName");
    std::string tip = Localization::Localizer::GetLocalizedString(
        health ? "ui_npc_angel_healTip" : "ui_npc_angel_recoverArmorTip", std::to_string(shown));
    AbilitySelectCard* card = healOption.Get();
    if (!card) return;
    // A health heal gets the healing frame, an armour heal the hero's frame. The callback ignores
    // the type it is handed, as a heal is no ability, and asks the Ref for the menu at click time,
    // so it does nothing once the Ref yields none.
    card->Init(std::move(name), std::move(tip), 2, health ? AbilityCardType::Defensive : AbilityCardType::Offensive,
               [self = Engine::Ref<AngelMenu>(this)](Combat::CombatAbilityType) {
                   if (AngelMenu* menu = self.Get()) menu->HealPicked();
               });
}

void AngelMenu::FillAbilityCard() {
    AbilitySelector* selector = gc ? gc->GetAbilitySelector() : nullptr;
    // A missing selector and an empty pool both end as None, which the fallback then replaces.
    offeredAbility = selector ? selector->GetValidAngelAbility() : Combat::CombatAbilityType::None;
    // An empty pool still offers something, even an ability the hero holds.
    if (offeredAbility == Combat::CombatAbilityType::None) offeredAbility = fallbackAbilityType;
    AbilitySelectCard* card = abilityOption.Get();
    if (!card) return;
    card->Init(offeredAbility, 0, [self = Engine::Ref<AngelMenu>(this)](Combat::CombatAbilityType ability) {
        if (AngelMenu* menu = self.Get()) menu->AbilityPicked(ability);
    });
    card->SetEmbeddedToolTipUsed(true);
}

void AngelMenu::HealPicked() {
    if (blessingGranted) return;
    // Set before the blessing is applied, so a second click on either card finds it spent even
    // while the first is still being handled.
    blessingGranted = true;
    if (Combat::Health* health = HeroHealth()) {
        // The gain is passed as a share, not as the points in the tooltip. Without a hero health
        // nothing is gained, but the sound and the close still follow.
        if (type == HealType::Armour) health->NormalizedArmorGain(normalizedHealAmount);
        else health->NormalizedHeal(normalizedHealAmount, true);
    }
    PlaySfx(playerHealedSfx);
    Close();
}

void AngelMenu::AbilityPicked(Combat::CombatAbilityType ability) {
    if (blessingGranted) return;
    blessingGranted = true;
    // The ability comes from the card's click, not from offeredAbility. The menu closes even when
    // there is no hero to receive it.
    if (PlayerController* hero = Hero()) hero->GainAbility(ability);
    Close();
}

void AngelMenu::Describe(Engine::Content::TypeBuilder<AngelMenu>& type) {
    type.Field("fallbackAbilityType", &AngelMenu::fallbackAbilityType)
        .Field("abilityOption", &AngelMenu::abilityOption)
        .Field("healOption", &AngelMenu::healOption)
        .Field("healType", &AngelMenu::type)  // "type" names the component in content
        .Field("playerHealedSfx", &AngelMenu::playerHealedSfx)
        .Field("introSfx", &AngelMenu::introSfx);
}

}  // namespace Quor::UI::NpcEncounters
