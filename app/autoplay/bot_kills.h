#pragma once
// KillTally: the kinds of the enemies killed in one room, for the trace line
// "room N: killed grunt x3, swiper x2" (kinds in name order).

#include <map>
#include <string>

namespace Quor::AI {
class EnemyController;
}

namespace QuorApp::Autoplay {

// An enemy's kind: its template's name, without the copy's suffix.
std::string EnemyKind(const Quor::AI::EnemyController& enemy);

class KillTally {
public:
    void Note(const std::string& kind) { ++kills[kind]; }
    void Clear() { kills.clear(); }
    // "room N: killed a xK, b xL"; "room N: killed none" for a room without kills.
    std::string Line(int room) const;

private:
    std::map<std::string, int> kills;
};

}  // namespace QuorApp::Autoplay
