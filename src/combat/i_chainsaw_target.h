#pragma once
// IChainsawTarget: the enemy's side of the hero's chainsaw. The enemies area
// implements it (EnemyController) beside ICombatEnemy, so the hero stays
// below it and finds it on the enemy's object.

namespace Quor::Combat {

class IChainsawTarget {
public:
    virtual ~IChainsawTarget() = default;
    // Held by the saw: stunned until released.
    virtual void StartChainsaw() = 0;
    virtual void EndChainsaw() = 0;
    // A staggered enemy the saw reaches is finished off at once.
    virtual void FinishFenwoKill() = 0;
};

}  // namespace Quor::Combat
