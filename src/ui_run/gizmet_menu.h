#pragma once
// GizmetMenu: the robot's prize wheel. Six sections, one per outcome, laid
// out in random order; the prize is drawn when the menu starts. The spin
// button turns the wheel (on real time: the game is paused) so that it stops
// on the drawn section; then the prize is granted, the win announced, and the
// menu closes itself closeDelay real seconds later.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "gameplay/combat_ability_type.h"
#include "server/equipment/item_visual_references.h"
#include "ui_run/npc_menu.h"
#include "ui_run/prize_wheel_section.h"

#include <memory>
#include <vector>

namespace Engine {
class Routine;
}

namespace Quor::UI::NpcEncounters {

class GizmetMenu : public NpcMenu {
public:
    static constexpr int SectionCount = 6;
    static constexpr float SectionLayoutDegrees = 60.0f;

    // Bound to the spin button.
    void Spin();
    // Turns the wheel so that it stops with section targetSection under the pointer.
    void SpinWheel(int targetSection, float duration, int totalRotations, Engine::Ease ease, bool reverse);

    // The wheel's angle about z in [0, 360).
    float WheelAngle() const;
    // The turn the last spin asked for (degrees, signed).
    float LastSpinDegrees() const { return lastSpinDegrees; }
    int TargetIndex() const { return targetIndex; }
    int ActiveIndex() const { return activeIndex; }
    float DegreesPerSection() const { return degreesPerSection; }
    const std::vector<Engine::Ref<PrizeWheelSection>>& Sections() const { return prizeWheelSections; }
    Combat::CombatAbilityType MinorAbility() const { return minorAbility; }
    Combat::CombatAbilityType MajorAbility() const { return majorAbility; }
    bool Won() const { return won; }
    Engine::GameObject* Wheel() const { return wheel.Get(); }

    static void Describe(Engine::Content::TypeBuilder<GizmetMenu>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    LevelPieces::NpcType MenuNpcType() const override { return LevelPieces::NpcType::Gizmet; }

private:
    void BuildWheel();
    Registries::SpriteRef GetSpriteForOutcome(GizmetWheelOutcomes outcome) const;
    void WheelUpdate();
    void OnSpinComplete();
    void GrantPrize(GizmetWheelOutcomes outcome);
    Engine::Routine CloseAfterDelay();

    Engine::TemplateRef wheelSectionRef;
    Registries::SpriteRef healSprite;
    Registries::SpriteRef minorXpSprite;
    Registries::SpriteRef majorXpSprite;
    int completeRevolutions = 4;
    float spinDuration = 2.0f;
    Engine::Ease easingType = Engine::Ease::OutCubic;
    bool reverseSpin = false;
    int numberOfSections = 6;
    float closeDelay = 1.0f;
    Engine::TemplateRef onWinEffect;
    Engine::Ref<Engine::GameObject> wheel;
    Engine::Ref<Engine::UI::Button> spinButton;
    Engine::Ref<Engine::UI::TextLabel> onWinText;
    Audio::SfxConfig onHighlightSfx;
    Audio::SfxConfig onSpinSfx;
    Audio::SfxConfig onWinPrizeSfx;
    Audio::SfxConfig introSfx;
    Engine::Ref<Engine::GameObject> staticOverlayHighlight;
    Engine::Ref<Engine::GameObject> staticOverlayHighlightParent;
    float overlayPunchAmount = -45.0f;
    int overlayPunchVibrateAmount = 5;
    float overlayPunchElasticity = 0.0f;
    Combat::CombatAbilityType minorAbility = Combat::CombatAbilityType::None;
    Combat::CombatAbilityType majorAbility = Combat::CombatAbilityType::None;
    int targetIndex = 0;
    int activeIndex = -1;
    float degreesPerSection = 60.0f;
    std::vector<Engine::Ref<PrizeWheelSection>> prizeWheelSections;
    float lastSpinDegrees = 0.0f;
    bool spun = false;
    bool won = false;
    Engine::Subscription spinClick;
};

}  // namespace Quor::UI::NpcEncounters
