#pragma once
// IBossHost: what a Boss needs of the enemy it sits on. The enemies area
// implements it (EnemyController), so the boss marker stays below the
// enemies and the fighters that read its presence.

#include <string>

namespace Quor {

class IBossHost {
public:
    virtual ~IBossHost() = default;
    // The name shown in the boss header, in the current language.
    virtual std::string BossDisplayName() const = 0;
    // Starts the behaviour the intro held; an enemy without a state machine
    // does nothing.
    virtual void StartBossBehaviour() = 0;
};

}  // namespace Quor
