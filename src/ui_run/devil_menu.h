#pragma once
// DevilMenu: the devil's bargain. It shows one run ability from the devil
// pool (or the fallback) and its price, a cut of the hero's maximum health
// for the rest of the run; accepting pays and grants it, refusing only
// closes. Either way the encounter ends.

#include "gameplay/combat_ability_type.h"
#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_run/npc_menu.h"

#include <string>

namespace Quor::UI {
class AbilitySelectCard;
}

namespace Quor::UI::NpcEncounters {

class DevilMenu : public NpcMenu {
public:
    // Bound to the accept and refuse buttons in content.
    void AbilityPicked();
    void AbilityRefused();

    Combat::CombatAbilityType OfferedAbilityType() const { return offeredAbilityType; }
    int HealthCost() const { return healthCost; }

    static void Describe(Engine::Content::TypeBuilder<DevilMenu>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    LevelPieces::NpcType MenuNpcType() const override { return LevelPieces::NpcType::Devil; }

private:
    Engine::Ref<AbilitySelectCard> offeredAbilityIcon;
    Combat::CombatAbilityType fallbackAbilityType = Combat::CombatAbilityType::DamageBoost;
    Combat::CombatAbilityType offeredAbilityType = Combat::CombatAbilityType::None;
    Engine::Ref<Engine::UI::TextLabel> healthLossText;
    Engine::Ref<Engine::UI::TextLabel> healthDiffText;
    Engine::Ref<Engine::UI::TextLabel> abilityText;
    // The accept and refuse buttons, bound to AbilityPicked and AbilityRefused.
    Engine::Ref<Engine::UI::Button> acceptButton;
    Engine::Ref<Engine::UI::Button> refuseButton;
    Engine::Subscription acceptClick;
    Engine::Subscription refuseClick;
    Audio::SfxConfig onAcceptSfx;
    Audio::SfxConfig onRejectSfx;
    Audio::SfxConfig introSfx;
    std::string arrowIconTag = "<sprite=7>";
    int healthCost = 0;
};

}  // namespace Quor::UI::NpcEncounters
