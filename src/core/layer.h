#pragma once
// The physics layer numbers the scenes and object templates carry. Values 3,
// 6, 7, 17 to 19 and 22 to 29 are unnamed.

namespace Quor {

enum class Layer : int {
    Default = 0,
    TransparentFx = 1,
    IgnoreRaycast = 2,
    Water = 4,
    Ui = 5,
    Enemy = 8,
    FlyingEnemy = 9,
    Wall = 10,
    Player = 11,
    Pit = 12,
    Pickups = 13,
    EnemyCombatEffects = 14,
    PlayerCombatEffects = 15,
    Shield = 16,
    Destructible = 20,
    OuterWall = 21,
    TransparentOnTop = 30,
    Outline = 31,
};

}  // namespace Quor
