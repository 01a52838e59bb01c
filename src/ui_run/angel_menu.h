#pragma once
// AngelMenu: the angel's blessing. Two cards, a heal (of health or of armour,
// by the template's type) and a run ability from the angel pool (or the
// fallback when the pool yields nothing); the first card clicked wins, the
// menu closes and the encounter ends.

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"
#include "ui_run/npc_menu.h"

#include <string>

namespace Quor::UI {
class AbilitySelectCard;
}

namespace Quor::UI::NpcEncounters {

class AngelMenu : public NpcMenu {
public:
    enum class HealType : int { Health = 1, Armour = 2 };

    void HealPicked();
    void AbilityPicked(Combat::CombatAbilityType ability);

    bool BlessingGranted() const { return blessingGranted; }
    float NormalizedHealAmount() const { return normalizedHealAmount; }
    Combat::CombatAbilityType OfferedAbility() const { return offeredAbility; }
    AbilitySelectCard* HealOption() const { return healOption.Get(); }
    AbilitySelectCard* AbilityOption() const { return abilityOption.Get(); }

    static void Describe(Engine::Content::TypeBuilder<AngelMenu>& type);

protected:
    void Start() override;
    LevelPieces::NpcType MenuNpcType() const override { return LevelPieces::NpcType::Angel; }

private:
    void FillHealCard();
    void FillAbilityCard();

    Combat::CombatAbilityType fallbackAbilityType = Combat::CombatAbilityType::DamageBoostMinor;
    Engine::Ref<AbilitySelectCard> abilityOption;
    Engine::Ref<AbilitySelectCard> healOption;
    float normalizedHealAmount = 0.4f;
    HealType type = HealType::Armour;
    Audio::SfxConfig playerHealedSfx;
    Audio::SfxConfig introSfx;
    bool blessingGranted = false;
    Combat::CombatAbilityType offeredAbility = Combat::CombatAbilityType::None;
};

}  // namespace Quor::UI::NpcEncounters
