#pragma once
// Engine tweens: move one position axis of an object's transform, or of a
// physics body, to a value over a duration, with an ease, loops and an end
// callback. Transform tweens advance each frame after Update on scaled game
// time; body tweens advance by the step length in the physics step, after
// the world has stepped, through the body's kinematic move (reached during
// the next step), all axes of one body joined into one move per step. With
// time scale 0 neither advances.
//
// A tween's start is read when it is created. It ends when its last loop is
// done (landing exactly on the end value: the target, or the start after an
// even number of yoyo legs), and then calls onComplete once. A tween whose
// target is destroyed is killed, without onComplete; Kill kills one by
// handle. A killed tween calls its onKill once, and its handle reads as
// gone. A tween whose target is disabled (inactive in the hierarchy) when
// it would advance is killed the same way.
//
//   Engine::Tweens::MoveAxis(body, Engine::TweenAxis::Y, height, time * 0.5f,
//                            {.ease = Engine::Ease::OutQuint, .loops = 2, .loopType = Engine::LoopType::Yoyo});
//
// Interface tweens change an object's local scale or local position (also
// in a jump: arcs of a given height on the way), each frame after Update;
// with `unscaledTime` they run on real time, so they play while the game's
// time scale is 0 (a paused screen). A `delay` holds a tween back for that
// many seconds of its own time base; a delayed tween reads its start when
// the delay has passed.
//
//   Engine::Tweens::ScaleTo(banner, glm::vec3(1.0f), 0.1f, {.ease = Engine::Ease::InBounce, .unscaledTime = true});
//
// Rotation tweens turn the local rotation about z (a wheel, a pointer), as
// interface tweens, each frame and on either time base.
//
// Value tweens drive a float or a vector from one value to another through
// a function (a camera's size, a rig's position), each frame after Update,
// bound to an object: killed when it is destroyed or switched off. Any
// tween may shape its progress by an AnimationCurve instead of an ease, and
// hear of its being killed through onKill:
//
//   Engine::Tweens::Value(cameraObject, size, size * 0.65f, 1.75f, [camera](float v) { ... },
//                         {.curve = zoomCurve, .onComplete = end, .onKill = end});
//
// A path tween moves an object from where it stands through waypoints along
// a Catmull-Rom curve (one run, no loops), advanced in the physics step:
//
//   Engine::Tweens::Path(object, {bend, aim}, distance / speed, {.lookAhead = step, .onComplete = land});

#include "engine/anim/animation_curve.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class GameObject;
class Rigidbody;

struct TweenTag;
using TweenHandle = Handle<TweenTag>;

enum class TweenAxis { X, Y, Z };

// Restart: every loop runs start to end. Yoyo: odd loops run back from the
// end to the start (the ease played backwards).
enum class LoopType { Restart, Yoyo };

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    // Legs to run; -1 runs until killed; 0 counts as 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Called once when the tween ends by itself (not when killed).
    std::function<void()> onComplete = {};
    // Interface tweens only: advance on unscaled (real) time.
    bool unscaledTime = false;
    // Seconds before the tween starts moving (negative counts as 0).
    float delay = 0.0f;
    // Called after every advance that moved the target (the last one too).
    std::function<void()> onUpdate = {};
    // Shapes the progress in place of the ease when it has keys: the share
    // covered at progress p is the curve's value at p.
    std::optional<AnimationCurve> curve = std::nullopt;
    // Called once when the tween is killed: by Kill, or when its object is
    // gone or switched off. Not when it ends by itself, nor at a runtime reset.
    std::function<void()> onKill = {};
};

struct PathOptions {
    Ease ease = Ease::Linear;
    // Samples per span of the curve in its length table: the share of the way
    // covered is measured along the curve, so more samples give a more even speed.
    int resolution = 5;
    // Seconds of the tween's own time ahead of it at which the object faces
    // along the path; 0 leaves its rotation alone.
    float lookAhead = 0.0f;
    // Called once when the end is reached (not when killed).
    std::function<void()> onComplete = {};
};

class Tweens {
public:
    // Tweens the world position's axis of the object's transform to `to`
    // over `duration` seconds (0 or less: the end is reached at the first update).
    static TweenHandle MoveAxis(GameObject& target, TweenAxis axis, float to, float duration,
                                TweenOptions options = {});
    // As above, moving the body in the physics step by kinematic moves.
    static TweenHandle MoveAxis(Rigidbody& body, TweenAxis axis, float to, float duration, TweenOptions options = {});

    // Tweens the object's local scale / local position to `to`.
    static TweenHandle ScaleTo(GameObject& target, glm::vec3 to, float duration, TweenOptions options = {});
    static TweenHandle LocalMoveTo(GameObject& target, glm::vec3 to, float duration, TweenOptions options = {});
    // Turns the local rotation by `degrees` about the local z axis (beyond a
    // full turn as asked), added to the rotation it has when it starts.
    static TweenHandle LocalRotateZBy(GameObject& target, float degrees, float duration, TweenOptions options = {});
    // Shakes the local rotation about z: swings toward `degrees` and back
    // `vibrato` times, fading out, and ends where it started. Elasticity 0
    // swings only toward `degrees`; 1 swings as far past the start the other
    // way. The ease is ignored.
    static TweenHandle PunchRotationZ(GameObject& target, float degrees, float duration, int vibrato, float elasticity,
                                      TweenOptions options = {});

    // Moves the local position to `to` while the local y rises and falls in
    // `jumps` arcs of height `power` above the straight way (0 or fewer jumps:
    // one); the ease shapes the progress along the way.
    static TweenHandle LocalJump(GameObject& target, glm::vec3 to, float power, int jumps, float duration,
                                 TweenOptions options = {});

    // Drives a value from `from` to `to` over `duration` seconds through
    // apply (0 or less: the end value at the first update), bound to `link`.
    static TweenHandle Value(GameObject& link, float from, float to, float duration,
                             std::function<void(float)> apply, TweenOptions options = {});
    static TweenHandle Value(GameObject& link, glm::vec3 from, glm::vec3 to, float duration,
                             std::function<void(glm::vec3)> apply, TweenOptions options = {});

    // Moves the object's transform from its position through the waypoints
    // along a Catmull-Rom curve over `duration` seconds, in the physics step by
    // its length; an enabled Rigidbody on the object is moved with it. Ends
    // exactly on the last waypoint (at once for a duration of 0 or less, or no
    // waypoints).
    static TweenHandle Path(GameObject& target, std::vector<glm::vec3> waypoints, float duration,
                            PathOptions options = {});

    // True until the tween has ended, been killed or lost its target.
    static bool IsActive(TweenHandle handle);
    // Ends the tween where it is, without its end callback (its onKill runs);
    // false when it was already gone (a stale or empty handle is fine).
    static bool Kill(TweenHandle handle);
    // The number of live tweens (tests).
    static int ActiveCount();
};

}  // namespace Engine
