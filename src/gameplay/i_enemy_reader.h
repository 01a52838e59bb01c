#pragma once
// IEnemyReader: what the gameplay flow reads of the enemies the event hub
// tells it about: a reference to keep across frames, the run experience an
// enemy drops, the finisher points it is worth, whether it is a boss and
// whether a finisher runs on it. The enemies sit above the flow, so their
// area implements this and hands it over when its content registers
// (AI::RegisterEnemiesContent).

#include "engine/object/interface_ref.h"

namespace Quor::AI {
class EnemyController;
}
namespace Quor::Combat {
class ICombatEnemy;
}

namespace Quor {

class IEnemyReader {
public:
    virtual ~IEnemyReader() = default;
    // A reference that reads as empty once the enemy is destroyed.
    virtual Engine::InterfaceRef<AI::EnemyController> Reference(AI::EnemyController& enemy) const = 0;
    // The enemy as the combat model sees it.
    virtual Combat::ICombatEnemy* CombatView(AI::EnemyController& enemy) const = 0;
    virtual int ExperienceDropped(const AI::EnemyController& enemy) const = 0;
    virtual int PointValue(const AI::EnemyController& enemy) const = 0;
    virtual bool IsBoss(const AI::EnemyController& enemy) const = 0;
    // A finisher runs on the enemy (its kill then counts more).
    virtual bool IsFenwoKill(const AI::EnemyController& enemy) const = 0;
};

}  // namespace Quor
