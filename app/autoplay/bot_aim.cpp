// The bot's aim: a hero that stands in sight of its nearest enemy and fires,
// yet does not hurt any enemy for a long while (its shots meet a corner on
// the way, which the sight line slips past), walks toward that enemy for a
// while to find an open line.

#include "autoplay_bot.h"

#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "gameplay/gameplay_controller.h"

namespace QuorApp::Autoplay {
namespace {

// Frames of standing without a wound dealt before the hero moves up, and
// frames it then walks.
constexpr int kVainStandFrames = 300;
constexpr int kCloseInFrames = 60;

// The enemies' health summed: it falls with every hit that lands.
long long EnemiesHealth() {
    const Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    long long total = 0;
    for (std::size_t i = 0; gameplay && i < gameplay->CombatEnemyCount(); ++i)
        if (Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i))
            if (const Quor::Combat::Health* health = enemy->GetHealth()) total += health->CurrentHealth();
    return total;
}

}  // namespace

bool AutoplayBot::StandingInVain() {
    if (closeInFrames > 0) {
        --closeInFrames;
        return true;
    }
    const long long health = EnemiesHealth();
    if (health < vainStandHealth || ++vainStandFrames <= kVainStandFrames) {
        if (health < vainStandHealth) vainStandFrames = 0;
        vainStandHealth = health;
        return false;
    }
    vainStandFrames = 0;
    vainStandHealth = health;
    closeInFrames = kCloseInFrames;
    return true;
}

}  // namespace QuorApp::Autoplay
