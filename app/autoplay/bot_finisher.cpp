// The bot's finishers: it walks the hero into a staggered enemy it can reach
// before the enemy's finisher window closes (the hero starts the move itself
// once it moves within the enemy's finisher distance), and while berserk into
// the nearest enemy that is no boss (a berserk hero finishes any such enemy it
// walks into); it traces each finisher that ends with its enemy dead.

#include "autoplay_bot.h"

#include "combat/combatant.h"
#include "combat/i_combat_enemy.h"
#include "enemies/enemy_controller.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <limits>

namespace QuorApp::Autoplay {
namespace {

// The finisher window of the shipped enemies, and the hero's run: a
// staggered enemy is gone for when the way there (straight, times the detour
// share) takes longer than what is left of its window less the margin. The
// run speed is under the hero's own 8, for the turns and the path's corners.
constexpr float kStaggerWindowSeconds = 3.0f;
constexpr float kHeroRunSpeed = 6.5f;
constexpr float kDetourShare = 1.2f;
constexpr float kWindowMarginSeconds = 0.2f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool AutoplayBot::WalkIntoStaggered(const Quor::PlayerController& hero) {
    if (hero.IsFenwoKill() || hero.IsChainsaw()) return false;
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    if (!gameplay) return false;
    const Quor::Combat::Combatant* fighter = hero.GetCombatant();
    const bool berserk = fighter && fighter->IsBerserk();
    const glm::vec3 at = hero.GetTransform().Position();
    const Quor::AI::EnemyController* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        auto* enemy = dynamic_cast<Quor::AI::EnemyController*>(gameplay->CombatEnemyAt(i));
        // Asked without the pick: the pick draws from the game's random stream.
        if (!enemy || enemy->IsFenwoKill() || !enemy->OffersFenwoKill()) continue;
        const bool staggered = enemy->IsStaggered();
        if (!staggered && (!berserk || enemy->IsBoss() || !enemy->IsTargetable())) continue;
        const float distance = glm::length(Flat(enemy->GetTransform().Position() - at));
        if (staggered && !InFinisherWindow(*enemy, distance)) continue;
        if (distance >= best) continue;
        best = distance;
        chosen = enemy;
    }
    if (!chosen) return false;
    const glm::vec3 target = chosen->GetTransform().Position();
    // Close enough to finish: keep the stick pushed straight at it (a path's
    // corner this near may point past it, and a still hero starts nothing).
    if (best < chosen->FenwoKillDistance()) {
        const glm::vec3 toward = Flat(target - at);
        Steer(glm::length(toward) > 1e-3f ? toward : Flat(hero.GetTransform().Forward()));
    } else {
        WalkToward(target);
    }
    return true;
}

bool AutoplayBot::InFinisherWindow(const Quor::AI::EnemyController& enemy, float distance) {
    const float left = enemy.NormalizedStagger() * kStaggerWindowSeconds - kWindowMarginSeconds;
    const float way = std::max(0.0f, distance - enemy.FenwoKillDistance()) * kDetourShare;
    return way <= left * kHeroRunSpeed;
}

void AutoplayBot::NoteFinisherDeath(const Quor::AI::EnemyController& enemy) {
    if (enemy.IsFenwoKill()) ++finisherDeaths;
}

void AutoplayBot::TraceFinisher(const Quor::PlayerController* hero) {
    const bool running = hero && hero->IsFenwoKill();
    if (running && !finisherRunning) finisherDeathsAtStart = finisherDeaths;
    // The hero's finisher has ended: one line when its enemy died in it.
    if (!running && finisherRunning && hero && finisherDeaths > finisherDeathsAtStart)
        trace.push_back(fmt::format("room {0}: finisher kill", room));
    finisherRunning = running;
}

}  // namespace QuorApp::Autoplay
