#pragma once
// Who dealt a hit (the side of the attacker). The values travel in run
// records, so they never change.

namespace Quor::Combat {

enum class DamageSource : int {
    None = 0,
    Player = 1,
    Enemy = 2,
    Environment = 3,
    Debug = 4,
};

}  // namespace Quor::Combat
