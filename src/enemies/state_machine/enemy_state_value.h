#pragma once
// The kinds of enemy states; several states of one machine may share one.

#include <cstdint>
#include <string_view>

namespace Quor::AI::States {

enum class EnemyStateValue : std::int32_t {
    Undefined = 0,
    Idling = 1,
    Moving = 2,
    Attacking = 3,
    Hit = 4,
    Dead = 5,
    Stunned = 6,
    Staggered = 7,
    Stomp = 8,
};

std::string_view ToString(EnemyStateValue value);

}  // namespace Quor::AI::States
