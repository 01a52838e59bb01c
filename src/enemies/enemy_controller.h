#pragma once
// EnemyController: the root component of every enemy. Only the values the
// gameplay flow reads are here so far: the experience it drops, the finisher
// points it is worth and whether it is a boss; the enemy's body, weapons and
// behaviour arrive with the enemy area itself.

#include "engine/object/component.h"

namespace Quor::AI {

class EnemyController : public Engine::Component {
public:
    // Run experience granted on death.
    int ExperienceDropped() const { return experienceDropped; }
    // Finisher points and ultimate charge of a kill, from the enemy's record.
    int PointValue() const { return pointValue; }
    // The enemy carries a boss component.
    bool IsBoss() const { return isBoss; }

    // Set up from content or the enemy's record.
    void SetExperienceDropped(int value) { experienceDropped = value; }
    void SetPointValue(int value) { pointValue = value; }
    void SetIsBoss(bool value) { isBoss = value; }

private:
    int experienceDropped = 5;
    int pointValue = 0;
    bool isBoss = false;
};

}  // namespace Quor::AI
