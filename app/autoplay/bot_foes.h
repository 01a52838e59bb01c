#pragma once
// The bot's account of the enemies it meets: each kind once per run as it
// first stands in the room, and each shield broken while its bearer lives.
// Read from the gameplay controller's enemy list after every frame; it never
// steers the hero.

#include "engine/object/ref.h"

#include <set>
#include <string>
#include <vector>

namespace Quor::AI {
class EnemyController;
}
namespace Quor::Combat {
class ShieldController;
}

namespace QuorApp::Autoplay {

class FoeWatch {
public:
    // Room is the bot's room count of the current run (a lower count than
    // the last one starts a new run); lines go to trace.
    void Watch(int room, std::vector<std::string>& trace);

private:
    struct Shielded {
        Engine::Ref<Quor::AI::EnemyController> bearer;
        Engine::Ref<Quor::Combat::ShieldController> shield;
        std::string kind;
    };
    std::set<std::string> met;
    std::vector<Shielded> shielded;
    int lastRoom = 0;
};

}  // namespace QuorApp::Autoplay
