/*
 * Gives each enemy state value its enumerator's spelling, as a view of a string literal that stays
 * valid for the whole run.
 */
#include "enemies/state_machine/enemy_state_value.h"

namespace Quor::AI::States {

std::string_view ToString(EnemyStateValue value) {
    switch (value) {
        case EnemyStateValue::Undefined: return "Undefined";
        case EnemyStateValue::Idling: return "Idling";
        case EnemyStateValue::Moving: return "Moving";
        case EnemyStateValue::Attacking: return "Attacking";
        case EnemyStateValue::Hit: return "Hit";
        case EnemyStateValue::Dead: return "Dead";
        case EnemyStateValue::Stunned: return "Stunned";
        case EnemyStateValue::Staggered: return "Staggered";
        case EnemyStateValue::Stomp: return "Stomp";
    }
    // Reached only by a number cast to the enum without a matching enumerator, such as 9.
    return "Unknown";
}

}  // namespace Quor::AI::States
