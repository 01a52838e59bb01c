/*
 * Listens for enemy staggers and deaths and adds a line to the caller's trace when a staggered
 * enemy dies by neither a finisher nor the chainsaw. Both handlers share the list of open windows:
 * a stagger adds an entry, a death takes it out, and a death without an entry is ignored.
 */
#include "bot_staggers.h"

#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace QuorApp::Autoplay {

// The lines and the room number are held by reference and the handlers capture this, so both must
// outlive the watch.
StaggerWatch::StaggerWatch(std::vector<std::string>& lines, const int& roomNow) : trace(lines), room(roomNow) {
    staggered = Quor::GameplayEvents::OnEnemyStaggered.Subscribe([this](Quor::AI::EnemyController* enemy) {
        if (enemy) OnStaggered(*enemy);
    });
    died = Quor::GameplayEvents::OnEnemyDeath.Subscribe([this](Quor::AI::EnemyController* enemy) {
        if (enemy) OnDeath(*enemy);
    });
}

void StaggerWatch::OnStaggered(Quor::AI::EnemyController& enemy) {
    // Clears refs whose enemy no longer resolves; otherwise only a reported death removes an
    // entry.
    open.erase(std::remove_if(open.begin(), open.end(), [](const auto& ref) { return !ref.Get(); }), open.end());
    open.push_back(&enemy);
}

void StaggerWatch::OnDeath(const Quor::AI::EnemyController& enemy) {
    const auto at = std::find_if(open.begin(), open.end(), [&](const auto& ref) { return ref.Get() == &enemy; });
    if (at == open.end()) return;
    // Erased before the finisher test, so the window closes however the enemy died.
    open.erase(at);
    const Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    const Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    // Finished by a finisher, or sawn by the chainsaw (which takes a staggered enemy at once).
    if (enemy.IsFenwoKill() || (hero && hero->IsChainsaw())) return;
    // Without a hero the distance reads -1.0 and the line is still written.
    const float distance = hero ? glm::distance(hero->GetTransform().Position(), enemy.GetTransform().Position()) : -1.0f;
    trace.push_back(fmt::format("room {0}: a finisher window lapsed {1:.1f} away", room, distance));
}

}  // namespace QuorApp::Autoplay
