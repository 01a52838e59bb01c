#pragma once
// The enemy walk of EnemyCurse (a template, so the walk inlines per curse).

#include "enemies/enemy_controller.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat::Curses {

template <class Visit>
void EnemyCurse::ForEachEnemy(Visit visit) const {
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay) return;
    // By index: a visit may show an icon or strike but never changes the list.
    const auto& enemies = gameplay->Enemies();
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (AI::EnemyController* enemy = enemies[i].Get()) visit(*enemy);
}

}  // namespace Quor::Combat::Curses
