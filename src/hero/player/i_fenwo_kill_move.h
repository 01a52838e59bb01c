#pragma once
// The finisher's two sides as the hero sees them. The enemies sit above the
// hero, so their area implements both: IFenwoKillEnemy on the enemy's
// controller, IFenwoKillMove on the authored move it hands out.

#include <functional>
#include <memory>

namespace Quor::Combat {
class ICombatEnemy;
}

namespace Quor {

class PlayerController;

// One authored finisher move, started on an enemy and advanced by the hero
// each frame until it calls its finish.
class IFenwoKillMove {
public:
    virtual ~IFenwoKillMove() = default;
    virtual void StartFenwoKill(PlayerController& player, Combat::ICombatEnemy& enemy,
                                std::function<void()> impactCallback, std::function<void()> finishCallback) = 0;
    // One frame of the move.
    virtual void UpdateTime() = 0;
    // Forgets hero, enemy and callbacks of a move cut off before its finish.
    virtual void Abort() = 0;
};

class IFenwoKillEnemy {
public:
    virtual bool IsBoss() const = 0;
    // How near the hero must come to finish the enemy.
    virtual float FenwoKillDistance() const = 0;
    // Opens the finisher window at once and empties the health.
    virtual void InstantStagger() = 0;
    // One of the enemy's finisher moves, or nullptr when it has none.
    virtual std::shared_ptr<IFenwoKillMove> TakeFenwoKill() = 0;

protected:
    ~IFenwoKillEnemy() = default;
};

}  // namespace Quor
