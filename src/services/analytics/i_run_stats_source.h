#pragma once
// IRunStatsSource: what the run statistics read of the hero and the enemies
// that the event hub names. Those areas sit above the statistics, so the
// in-run side implements this and installs it (GameplayAnalytics::UseSource).

#include "engine/event/subscription.h"

#include <functional>
#include <vector>

namespace Quor {
class PlayerController;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::Analytics {

class IRunStatsSource {
public:
    // The weapon a kill counts for: the hero's active weapon when it dies.
    enum class KillWeapon : int { None = 0, Primary = 1, Secondary = 2 };

    struct HeroHandlers {
        // Each hit the hero's health reports, with its total damage (0 when dodged).
        std::function<void(int totalDamage)> damageTaken;
        std::function<void()> swappedToPrimary;
        std::function<void()> swappedToSecondary;
        std::function<void()> firedPrimary;
        std::function<void()> firedSecondary;
    };

    virtual ~IRunStatsSource() = default;

    // Subscribes the handlers to the hero's hit notice and its four weapon notices.
    virtual std::vector<Engine::Subscription> WatchHero(PlayerController& hero, HeroHandlers handlers) const = 0;
    // Subscribes to the enemy's hit notice: whether the hit came from the
    // hero (its source is Player) and its total damage. Empty when the enemy
    // has no health.
    virtual Engine::Subscription WatchEnemy(AI::EnemyController& enemy,
                                            std::function<void(bool fromPlayer, int totalDamage)> handler) const = 0;
    // The enemy's final blow exists and its source is Player.
    virtual bool KilledByPlayer(AI::EnemyController& enemy) const = 0;
    // Which of the current hero's weapons is active: primary when the active
    // weapon has the primary weapon's id, else secondary when the hero has a
    // secondary weapon of that id, else none (also without a hero).
    virtual KillWeapon ActiveKillWeapon() const = 0;
    // Whether the gameplay is paused (no gameplay controller: false).
    virtual bool IsGameplayPaused() const = 0;
};

}  // namespace Quor::Analytics
