#pragma once
// What the two charges share: the set-up guards (a hero, a body), the
// tracking sub-state that faces the hero until it ends, and the charge's
// tween with its clamped duration.

#include "enemies/controllers/sub_state_sequencer.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Engine {
class GameObject;
}
namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

// The hero, when the enemy has one to charge at and a body to charge with;
// else nullptr after logging what is missing ("Failed to find the
// PlayerController", "No RigidbodyMover found on " + the enemy's name).
Engine::GameObject* FindChargeHero(const Engine::GameObject& enemy, const RigidbodyMover* body);
// Turns the body to face the hero on the ground plane.
void FaceHero(RigidbodyMover* body, const Engine::GameObject* hero);
// Counts up past trackTime (scaled by attack speed), facing the hero each step.
TimedSubState ChargeTracking(int value, int next, std::function<float()> trackTime, std::function<void()> face);
// A charge's length at the weapon's speed, clamped; a weapon without speed
// takes the longest charge rather than dividing by 0.
float ClampedChargeDuration(float length, float speed, float minimum, float maximum);
// Tweens the body to the destination; `complete` runs at the tween's end.
// Nothing happens without a tweener.
void TweenCharge(RigidbodyMover& body, Tween::Tweener* runner, glm::vec3 destination, float duration,
                 Tween::EaseType ease, std::function<void()> complete);
// Whether the body is still under tween control (false without a body).
bool BodyTweenRunning(const RigidbodyMover* body);

}  // namespace Quor::AI::Controllers
