#pragma once
// How far the visible hero moves towards its physics body in one frame: it
// jumps onto the body beyond the snap limit (which grows with a speed above
// the base speed), walks towards it at the body's effective speed beyond the
// walk threshold, and otherwise stays.

namespace Quor::VisualFollow {

// The distance to move along the gap this frame; the whole gap means a snap.
// speed: the effective speed (MovementSpeed × the fraction the body moved).
float Advance(float gap, float speed, float baseSpeed, float minSnapDelta, float minWalkDelta, float frameTime);

}  // namespace Quor::VisualFollow
