#pragma once
// Whose health and fighter a pickup effect works on: the touching collider's
// own object, unless that object carries no Health and is one of the hero's
// ("Player"-tagged) objects, such as the hero's separate physics body, whose
// touch stands for the run's hero.

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Quor::Pickups {

Engine::GameObject& ToucherOf(Engine::Collider& other);

}  // namespace Quor::Pickups
