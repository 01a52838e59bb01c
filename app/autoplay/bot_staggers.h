#pragma once
// The bot's account of the finisher windows: it keeps each enemy staggered in
// the room and traces each window that closed with the enemy dead without a
// finisher (the hero came too late, or was busy). Finisher windows are rare,
// so a lapsed one says the bot played below its best.
// Fed by the gameplay notifications; it never steers the hero.

#include "engine/event/subscription.h"
#include "engine/object/ref.h"

#include <string>
#include <vector>

namespace Quor::AI {
class EnemyController;
}

namespace QuorApp::Autoplay {

class StaggerWatch {
public:
    // Lines go to trace, naming room as it reads at the time.
    StaggerWatch(std::vector<std::string>& trace, const int& room);

private:
    void OnStaggered(Quor::AI::EnemyController& enemy);
    void OnDeath(const Quor::AI::EnemyController& enemy);

    std::vector<std::string>& trace;
    const int& room;
    std::vector<Engine::Ref<Quor::AI::EnemyController>> open;
    Engine::Subscription staggered;
    Engine::Subscription died;
};

}  // namespace QuorApp::Autoplay
