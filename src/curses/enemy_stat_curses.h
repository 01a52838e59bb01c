#pragma once
// The stat curses: each raises one attribute of every enemy's fighter by a
// Percent step per tier. Setting the tier applies the difference to the
// live enemies (with the buff icon and strike on a gain); a later enemy gets
// step × tier at its spawn.

#include "curses/enemy_curse.h"
#include "server/data/combatant_attributes.h"

namespace Quor::Combat::Curses {

class EnemyStatCurse : public EnemyCurse {
public:
    void Apply() override;
    void Remove() override;
    void ApplyToNewCombatant(Combatant& combatant) override;
    void SetTier(int value) override;

    CombatantAttributes Attribute() const { return attribute; }

protected:
    // step and sfx are members of the config the curse reads.
    EnemyStatCurse(CurseType type, std::shared_ptr<const CurseConfig> config, CombatantAttributes attribute,
                   float CurseConfig::*step, Audio::SfxConfig CurseConfig::*sfx, const char* trackerName);

private:
    float Step() const { return Config().*step; }

    CombatantAttributes attribute;
    float CurseConfig::*step;
    Audio::SfxConfig CurseConfig::*sfx;
    const char* trackerName;
};

class IncreaseEnemyDamageCurse final : public EnemyStatCurse {
public:
    explicit IncreaseEnemyDamageCurse(std::shared_ptr<const CurseConfig> config);
};

class IncreaseEnemyAttackSpeedCurse final : public EnemyStatCurse {
public:
    explicit IncreaseEnemyAttackSpeedCurse(std::shared_ptr<const CurseConfig> config);
};

class IncreaseEnemyMoveSpeedCurse final : public EnemyStatCurse {
public:
    explicit IncreaseEnemyMoveSpeedCurse(std::shared_ptr<const CurseConfig> config);
};

}  // namespace Quor::Combat::Curses
