/*
 * Mirrors an enemy's stagger state onto a floor ring each update. The enemy and the ring image are
 * references filled in from content through the described fields, and a missing or destroyed enemy
 * counts as not staggered.
 */
#include "ui_run/indicators/fenwo_kill_timer_indicator.h"

#include "enemies/enemy_controller.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"

namespace Quor::Combat {

void FenwoKillTimerIndicator::DoAwake() {
    PlayerIndicator::DoAwake();
    if (!enemy) Engine::Log::Warning("Fenwo Kill timer {0} has no enemy", Name());
}

void FenwoKillTimerIndicator::DoUpdate() {
    const AI::EnemyController* owner = enemy.Get();
    const bool staggered = owner && owner->IsStaggered();
    ShowCanvas(staggered);
    // The canvas is switched before this return so that hiding takes effect; facing and fill are
    // refreshed only while the ring shows.
    if (!staggered) return;
    PlayerIndicator::DoUpdate();
    if (Engine::UI::Image* ring = fill.Get()) ring->SetFillAmount(owner->NormalizedStagger());
}

void FenwoKillTimerIndicator::Describe(Engine::Content::TypeBuilder<FenwoKillTimerIndicator>& type) {
    type.Inherit<PlayerIndicator>()
        .Field("fill", &FenwoKillTimerIndicator::fill)
        .Field("enemy", &FenwoKillTimerIndicator::enemy);
}

}  // namespace Quor::Combat
