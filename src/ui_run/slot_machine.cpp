/*
 * Runs a level-up pick from the draw to the grant. Init draws the offer and builds the cards, a
 * routine then lifts the columns to their start height, and StartSpinning drops them. The landing
 * of the last column leads to FinishedSpin, which opens the front cards, and the first click after
 * that goes through OnClick to the listeners and the choice services. The flags done and
 * abilityGranted guard the last two steps, so each takes effect once per machine.
 */
#include "ui_run/slot_machine.h"

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/i_level_up_choice_services.h"

#include <string>
#include <utility>

namespace Quor::UI {

using Combat::CombatAbilityType;

// A function-local static, so the group exists before the static events in the class that register
// with it, whatever the initialisation order. The reset hook is added once, on the first call, and
// clears the listeners of those shared events.
Engine::EventGroup& SlotMachine::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("SlotMachine", [] { events.ClearAll(); }), true);
    return events;
}

void SlotMachine::Init(TooltipCallback updateTooltip, ShowTooltipCallback showTooltip) {
    if (!slotButton) Engine::Log::Warning("slot button ref is null!");
    ILevelUpChoiceServices& services = CurrentLevelUpChoiceServices();
    offered = services.GetLevelUpAbilitySet(OfferedCount, true);
    clickableOptions.clear();
    // Bounded by both counts, as the authored column list may be shorter or longer than the offer.
    for (std::size_t c = 0; c < columns.size() && c < static_cast<std::size_t>(OfferedCount); ++c) {
        Engine::GameObject* column = columns[c].Get();
        // A fresh draw per column for the symbols that spin past.
        const std::vector<CombatAbilityType> filler = services.GetLevelUpAbilitySet(FillerCount, true);
        if (!column || !slotButton) continue;
        // Card 0 is the offer and cards 1 to 12 the filler, so a column gets 13 cards.
        for (int i = 0; i <= FillerCount; ++i) {
            Engine::GameObject& card = Engine::Instantiate(*slotButton, &column->GetTransform());
            card.SetName(i == 0 ? std::string("FrontCard") : "Card" + std::to_string(i));
            card.GetTransform().SetLocalScale(glm::vec3(1.0f));
            // Wraps to a huge value for card 0, where it is not used; card 1 takes filler[0]. If
            // the services return fewer abilities than asked for, the remaining cards show None.
            const std::size_t pick = static_cast<std::size_t>(i - 1);
            const CombatAbilityType shown = i == 0 ? (c < offered.size() ? offered[c] : CombatAbilityType::None)
                                                   : (pick < filler.size() ? filler[pick] : CombatAbilityType::None);
            auto* button = card.GetComponent<Engine::UI::Button>();
            if (button) button->SetInteractable(false);
            // Only front cards are remembered, so FinishedSpin leaves the filler cards
            // unclickable.
            if (i == 0 && button) clickableOptions.emplace_back(button);
            if (auto* selectCard = card.GetComponent<AbilitySelectCard>()) {
                selectCard->Init(
                    shown, static_cast<int>(c),
                    [self = Engine::Ref<SlotMachine>(this)](CombatAbilityType type) {
                        if (SlotMachine* machine = self.Get()) machine->OnClick(type);
                    },
                    updateTooltip, showTooltip);
            }
        }
    }
    // A routine is started only on an enabled machine; otherwise OnEnable starts it later.
    if (IsActiveAndEnabled()) StartRoutine(PlaceColumnsAtEndOfFrame());
    else placeColumnsPending = true;
}

void SlotMachine::OnEnable() {
    if (!placeColumnsPending) return;
    placeColumnsPending = false;
    StartRoutine(PlaceColumnsAtEndOfFrame());
}

float SlotMachine::ColumnHeight(const Engine::GameObject& column) const {
    return static_cast<float>(column.GetTransform().ChildCount()) * btnHeight;
}

Engine::Routine SlotMachine::PlaceColumnsAtEndOfFrame() {
    // Taken before the wait, because the machine may be destroyed by the end of the frame; after
    // it, only the checked pointer is used.
    Engine::Ref<SlotMachine> self(this);
    co_await Engine::EndOfFrame{};  // the layout has run by then
    SlotMachine* machine = self.Get();
    if (!machine) co_return;
    for (const auto& ref : machine->columns) {
        Engine::GameObject* column = ref.Get();
        if (!column) continue;
        glm::vec3 at = column->GetTransform().LocalPosition();
        // With 13 cards of height 100 the column starts at 650 - 100 = 550. StartSpinning lands it
        // at -650, a drop of 1200, or twelve cards.
        at.y = machine->ColumnHeight(*column) * 0.5f - machine->btnHeight;
        column->GetTransform().SetLocalPosition(at);
    }
}

void SlotMachine::StartSpinning() {
    Engine::GameObject* last = nullptr;
    // Finds the last column that still exists. The delays rise with the index, so this one also
    // lands last, and its tween alone carries the completion callback.
    for (std::size_t c = 0; c < columns.size() && c < static_cast<std::size_t>(OfferedCount); ++c)
        if (columns[c].Get()) last = columns[c].Get();
    if (!last) {
        FinishedSpin();  // nothing to spin: the offer is open at once
        return;
    }
    for (std::size_t c = 0; c < columns.size() && c < static_cast<std::size_t>(OfferedCount); ++c) {
        Engine::GameObject* column = columns[c].Get();
        if (!column) continue;
        glm::vec3 landing = column->GetTransform().LocalPosition();
        landing.y = -ColumnHeight(*column) * 0.5f;
        // With all three columns the spin ends 0.25 + 1.0 = 1.25 seconds after the start.
        Engine::TweenOptions options{.ease = Engine::Ease::InCubic, .unscaledTime = true, .delay = ColumnDropDelays[c]};
        if (column == last) {
            options.onComplete = [self = Engine::Ref<SlotMachine>(this)] {
                if (SlotMachine* machine = self.Get()) machine->FinishedSpin();
            };
        }
        Engine::Tweens::LocalJump(*column, landing, JumpPower, 1, DropDuration, std::move(options));
    }
}

void SlotMachine::FinishedSpin() {
    if (done) return;
    for (const auto& ref : clickableOptions)
        if (Engine::UI::Button* button = ref.Get()) button->SetInteractable(true);
    // Set before the event, so a listener that reacts by picking at once gets past the check in
    // OnClick.
    done = true;
    SpinFinished.Raise();
}

void SlotMachine::OnClick(CombatAbilityType type) {
    if (!done || abilityGranted) return;
    abilityGranted = true;  // first: a listener that clicks again is ignored
    // Listeners of both events run before the services grant the ability, so they cannot yet count
    // on the hero having it.
    onPlayerSelectLevelUpAbility.Raise(type);
    AbilitySelected.Raise(type);
    CurrentLevelUpChoiceServices().GainAbility(type);
}

void SlotMachine::Describe(Engine::Content::TypeBuilder<SlotMachine>& type) {
    type.Field("slotButton", &SlotMachine::slotButton)
        .Field("columns", &SlotMachine::columns)
        .Field("btnHeight", &SlotMachine::btnHeight);
}

}  // namespace Quor::UI
