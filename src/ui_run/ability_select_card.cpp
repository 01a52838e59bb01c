/*
 * Holds what one ability choice shows and turns pointer events into callbacks. An Init overload
 * fills in name, description and frame, either from CombatAbilityData or from given texts; the
 * click comes from the Button on the same object. PointerDown starts a timer, Update advances it,
 * and PointerClick uses it to tell a tap from a long press. PointerEnter and PointerExit drive the
 * tooltip callbacks.
 */
#include "ui_run/ability_select_card.h"

#include "combat/combat_ability_data.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"

#include <string>
#include <utility>

namespace Quor::UI {

void AbilitySelectCard::Awake() { BindButton(); }

void AbilitySelectCard::BindButton() {
    // Awake and two of the Init overloads call this in either order; the flag keeps one click from
    // being delivered twice. Without a Button the flag stays false, so a later call tries again.
    if (bound) return;
    auto* button = GetGameObject().GetComponent<Engine::UI::Button>();
    if (!button) return;
    bound = true;
    click = button->OnClick.Subscribe([self = Engine::Ref<AbilitySelectCard>(this)] {
        if (AbilitySelectCard* card = self.Get()) card->PointerClick();
    });
}

void AbilitySelectCard::Init(Combat::CombatAbilityType ability, int index, ClickCallback onClick, EnterCallback onEnter,
                             DisplayCallback display) {
    BindButton();
    type = ability;
    onClickCallback = std::move(onClick);
    onEnterCallback = std::move(onEnter);
    displayCallback = std::move(display);
    selectionIndex = index;
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    abilityName = data ? data->GetDisplayName(ability) : std::string();
    description = data ? data->GetDisplayDescription(ability) : std::string();
    // Without ability data this is false, so the card gets the Brakk frame along with empty texts.
    const bool needsWeapon = data && data->GetRequiredWeaponType(ability) != Weapons::PlayerWeaponType::None;
    frame = needsWeapon ? Frame::Weapon : Frame::Brakk;
}

void AbilitySelectCard::Init(std::string name, std::string tooltip, int toolTipIndex, AbilityCardType cardType,
                             ClickCallback onClick) {
    BindButton();
    abilityName = std::move(name);
    SetCardType(cardType);
    selectionIndex = toolTipIndex;
    description = std::move(tooltip);
    embeddedToolTipUsed = true;
    onClickCallback = std::move(onClick);
}

void AbilitySelectCard::Init(Combat::CombatAbilityType ability, int toolTipIndex) {
    type = ability;
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    abilityName = data ? data->GetDisplayName(ability) : std::string();
    description = data ? data->GetDisplayDescription(ability) : std::string();
    SetCardType(data ? data->GetCardCategory(ability) : AbilityCardType::None);
    selectionIndex = toolTipIndex;
    embeddedToolTipUsed = true;
    // Display only: a callback left from an earlier Init is dropped, so a click does nothing.
    onClickCallback = nullptr;
}

void AbilitySelectCard::SetCardType(AbilityCardType cardType) {
    switch (cardType) {
        case AbilityCardType::None:
        case AbilityCardType::Offensive: frame = Frame::Brakk; return;
        case AbilityCardType::Defensive: frame = Frame::Healing; return;
        case AbilityCardType::Weapon: frame = Frame::Weapon; return;
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    throw Engine::ProgrammingError("Specified argument was out of the range of valid values. (Parameter 'type')");
}

void AbilitySelectCard::PointerDown() {
    isPressed = true;
    pressedDuration = 0.0f;
}

void AbilitySelectCard::Update() {
    // Real time: the choice is shown while the game is paused.
    if (isPressed) pressedDuration += static_cast<float>(Engine::Time::UnscaledDeltaTime());
}

void AbilitySelectCard::PointerClick() {
    // With a threshold of 0.5 seconds, a press held for 0.7 is swallowed here, while exactly 0.5
    // still counts as a click. A short press leaves its duration in place; the next PointerDown
    // zeroes it.
    if (pressedDuration > longPressThreshold) {
        isPressed = false;
        pressedDuration = 0.0f;
        return;  // a long press only showed the tooltip
    }
    isPressed = false;
    if (onClickCallback) {
        // Copied: the callback may close the screen that owns this card.
        ClickCallback callback = onClickCallback;
        callback(type);
    }
}

void AbilitySelectCard::PointerEnter() {
    if (onEnterCallback) onEnterCallback(abilityName, description);
    if (displayCallback) displayCallback(true);
}

void AbilitySelectCard::PointerExit() {
    // Stops the timer when the pointer leaves, so time spent outside the card does not count
    // towards a long press.
    isPressed = false;
    if (displayCallback) displayCallback(false);
}

void AbilitySelectCard::Describe(Engine::Content::TypeBuilder<AbilitySelectCard>& type) {
    type.Field("selectionIndex", &AbilitySelectCard::selectionIndex)
        .Field("longPressThreshold", &AbilitySelectCard::longPressThreshold);
}

}  // namespace Quor::UI
