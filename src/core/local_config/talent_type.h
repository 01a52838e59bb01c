#pragma once
// The kinds of talent a player can own.

namespace Quor::Talents {

enum class TalentType : int {
    None = 0,
    MaxHpBoost = 1,
    AttackBoost = 2,
    HealingPickupBoost = 3,
    ArmorPickupBoost = 4,
    DamageResistance = 5,
    LevelUpHeal = 6,
    EquipmentBoost = 7,
    TimeRewardBoost = 8,
    StartingAbility = 9,
    SuitBoost = 10,
};

}  // namespace Quor::Talents
