#pragma once
// FenwoKillTimerIndicator: the ring under a staggered enemy that empties as
// its finisher window runs out. It shows only while the enemy is staggered.

#include "ui_run/indicators/player_indicator.h"

namespace Engine::UI {
class Image;
}

namespace Quor::AI {
class EnemyController;
}

namespace Quor::Combat {

class FenwoKillTimerIndicator : public PlayerIndicator {
public:
    Engine::UI::Image* Fill() const { return fill.Get(); }
    AI::EnemyController* Enemy() const { return enemy.Get(); }

    static void Describe(Engine::Content::TypeBuilder<FenwoKillTimerIndicator>& type);

protected:
    void DoAwake() override;
    void DoUpdate() override;

private:
    Engine::Ref<Engine::UI::Image> fill;
    Engine::Ref<AI::EnemyController> enemy;
};

}  // namespace Quor::Combat
