#pragma once
// The bot's account of the finisher windows: each enemy staggered in the
// room, and each window that closed with the enemy dead without a finisher
// (the hero came too late, or was busy). A lapsed window costs the run's
// finisher points too, so the count says how well the bot goes for them.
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
    // Lines go to trace, naming the room that roomOf gives at the time.
    StaggerWatch(std::vector<std::string>& trace, const int& room);

    int Staggers() const { return staggers; }
    int Lapsed() const { return lapsed; }

private:
    void OnStaggered(Quor::AI::EnemyController& enemy);
    void OnDeath(const Quor::AI::EnemyController& enemy);

    std::vector<std::string>& trace;
    const int& room;
    std::vector<Engine::Ref<Quor::AI::EnemyController>> open;
    int staggers = 0;
    int lapsed = 0;
    Engine::Subscription staggered;
    Engine::Subscription died;
};

}  // namespace QuorApp::Autoplay
