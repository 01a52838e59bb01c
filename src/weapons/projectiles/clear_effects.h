#pragma once
// What projectiles and mortar shells share when the room flow ends them:
// the clear effect and sound, and the hand-back to the object pool.

namespace Engine {
class GameObject;
}

namespace Quor::Combat::ClearEffects {

enum class Kind { Projectile, Mortar };

// Shows the game's default clear effect of the kind at the object and plays
// its clear sound on it, each when it is set.
void Play(Engine::GameObject& object, Kind kind);
// Hands the object back to the pool (it goes inactive until its next lease).
void ReturnToPool(Engine::GameObject& object);

}  // namespace Quor::Combat::ClearEffects
