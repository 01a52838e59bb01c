// The bot's choice among the level-up cards: the finisher-minded pick first
// (berserk makes every enemy walked into a finisher; a higher stagger chance
// opens more finisher windows), then what keeps the hero standing (an extra
// life, more maximum health), else the first card as it is dealt.

#include "autoplay_bot.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "gameplay/combat_ability_type.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/level_up_slot_screen.h"
#include "ui_run/slot_machine.h"

#include <algorithm>
#include <array>

namespace QuorApp::Autoplay {
namespace {

using Quor::Combat::CombatAbilityType;

// Best first; a kind not listed ranks after all of these.
constexpr std::array kPreferred{CombatAbilityType::Berserk, CombatAbilityType::Stagger, CombatAbilityType::ExtraLife,
                                CombatAbilityType::MaxHealthIncrease};

std::size_t RankOf(CombatAbilityType type) {
    return static_cast<std::size_t>(std::find(kPreferred.begin(), kPreferred.end(), type) - kPreferred.begin());
}

}  // namespace

Quor::UI::AbilitySelectCard* AutoplayBot::ChooseCard(Quor::UI::LevelUpSlotScreen& screen) {
    std::vector<Quor::UI::AbilitySelectCard*> cards;
    screen.GetGameObject().GetComponentsInChildren<Quor::UI::AbilitySelectCard>(cards);
    // Only the offered cards take a click; the machine's fillers spin past.
    const Quor::UI::SlotMachine* machine = screen.GetSlotMachine();
    auto offered = [machine](Quor::UI::AbilitySelectCard& card) {
        if (!machine) return true;
        const auto* button = card.GetGameObject().GetComponent<Engine::UI::Button>();
        const auto& options = machine->ClickableOptions();
        return std::any_of(options.begin(), options.end(), [button](const auto& ref) { return ref.Get() == button; });
    };
    Quor::UI::AbilitySelectCard* chosen = nullptr;
    for (Quor::UI::AbilitySelectCard* card : cards) {
        if (!card || !offered(*card)) continue;
        if (!chosen) {
            chosen = card;
            continue;
        }
        const std::size_t rank = RankOf(card->Type());
        const std::size_t best = RankOf(chosen->Type());
        if (rank < best || (rank == best && card->SelectionIndex() < chosen->SelectionIndex())) chosen = card;
    }
    return chosen;
}

}  // namespace QuorApp::Autoplay
