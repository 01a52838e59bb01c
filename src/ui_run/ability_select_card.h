#pragma once
// AbilitySelectCard: the card of one run ability: its name, the frame of its
// category and its description in a tooltip. It reports a click with the
// ability's type and tells a long press (which only shows the tooltip) from
// a click; presses are timed on unscaled time, so the card works while the
// game is paused. Clicks come through the toolkit's Button on the same
// object (the click path); pointer presses, enters and exits come from the
// pointer (or the Pointer* calls).

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_handlers.h"
#include "gameplay/ability_card_type.h"
#include "gameplay/combat_ability_type.h"

#include <functional>
#include <string>

namespace Quor::UI {

// The card category the ability data assigns; picks the frame.
using AbilityCardType = Combat::AbilityCardType;

class AbilitySelectCard : public Engine::Component,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IPointerEnterHandler,
                          public Engine::UI::IPointerExitHandler {
public:
    enum class Frame : int { Brakk, Healing, Weapon };
    using ClickCallback = std::function<void(Combat::CombatAbilityType)>;
    using EnterCallback = std::function<void(const std::string& name, const std::string& description)>;
    using DisplayCallback = std::function<void(bool)>;

    // Fills the card from the ability data: name, description (the tooltip
    // of slot selectionIndex) and the frame (weapon abilities get the weapon
    // frame); the callbacks are stored, each may be empty.
    void Init(Combat::CombatAbilityType ability, int selectionIndex, ClickCallback onClick,
              EnterCallback onEnter = {}, DisplayCallback display = {});
    // An offer that is not an ability (the angel's heal): explicit name and
    // tooltip in slot toolTipIndex, the frame of cardType, its own tooltip.
    void Init(std::string name, std::string tooltip, int toolTipIndex, AbilityCardType cardType,
              ClickCallback onClick);
    // Display only (the devil's offer): the ability's name, frame and
    // description in slot toolTipIndex, its own tooltip, no click.
    void Init(Combat::CombatAbilityType ability, int toolTipIndex);
    // Whether the card shows its own tooltip slot instead of the host's.
    bool EmbeddedToolTipUsed() const { return embeddedToolTipUsed; }
    void SetEmbeddedToolTipUsed(bool value) { embeddedToolTipUsed = value; }
    // None and Offensive: the hero's frame; Defensive: the healing frame;
    // Weapon: the weapon frame. Any other value is a programming error.
    void SetCardType(AbilityCardType cardType);

    void PointerDown();
    // A click: ignored after a long press, else the click callback with the type.
    void PointerClick();
    void PointerEnter();
    void PointerExit();
    void OnPointerDown() override { PointerDown(); }
    void OnPointerEnter() override { PointerEnter(); }
    void OnPointerExit() override { PointerExit(); }

    Combat::CombatAbilityType Type() const { return type; }
    const std::string& AbilityName() const { return abilityName; }
    const std::string& Description() const { return description; }
    int SelectionIndex() const { return selectionIndex; }
    Frame CardFrame() const { return frame; }
    bool IsPressed() const { return isPressed; }
    float PressedDuration() const { return pressedDuration; }
    float LongPressThreshold() const { return longPressThreshold; }

    static void Describe(Engine::Content::TypeBuilder<AbilitySelectCard>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void BindButton();

    Combat::CombatAbilityType type = Combat::CombatAbilityType::None;
    std::string abilityName;
    std::string description;
    int selectionIndex = 0;
    Frame frame = Frame::Brakk;
    ClickCallback onClickCallback;
    EnterCallback onEnterCallback;
    DisplayCallback displayCallback;
    float pressedDuration = 0.0f;
    float longPressThreshold = 0.5f;
    bool isPressed = false;
    Engine::Subscription click;
    bool bound = false;
    bool embeddedToolTipUsed = false;
};

}  // namespace Quor::UI
