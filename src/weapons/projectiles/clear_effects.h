#pragma once
// What projectiles and mortar shells share when the room flow ends them:
// the clear effect and sound, and the hand-back to the object pool.

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Audio {
struct SfxConfig;
}

namespace Quor::Combat::ClearEffects {

enum class Kind { Projectile, Mortar };

// Leases the object's own clear effect at its position, else the game's
// default of the kind when that is set; plays its own clear sound on it,
// else the default one when set.
void Play(Engine::GameObject& object, Kind kind, const Engine::TemplateRef& ownVfx = nullptr,
          const Audio::SfxConfig* ownSfx = nullptr);
// Hands the object back to the pool (it goes inactive until its next lease).
void ReturnToPool(Engine::GameObject& object);

}  // namespace Quor::Combat::ClearEffects
