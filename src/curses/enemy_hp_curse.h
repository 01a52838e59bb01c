#pragma once
// IncreaseEnemyHpCurse: raises every enemy's maximum health by a share h of
// its starting maximum. A gain of any size raises the live enemies by one h
// (with the buff icon and strike), a loss lowers them by one h keeping their
// current health; Apply raises them by h once more, so enemies present at
// the first gain get 2 × h. Later enemies get h × tier at their spawn, and
// Remove leaves the enemies their raised health.

#include "curses/enemy_curse.h"

namespace Quor::Combat::Curses {

class IncreaseEnemyHpCurse final : public EnemyCurse {
public:
    explicit IncreaseEnemyHpCurse(std::shared_ptr<const CurseConfig> config);

    void Apply() override;
    void Remove() override;
    void ApplyToNewCombatant(Combatant& combatant) override;
    void SetTier(int value) override;
};

}  // namespace Quor::Combat::Curses
