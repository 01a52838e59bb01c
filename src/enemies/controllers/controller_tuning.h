#pragma once
// The authored tuning of the basic controllers, with their defaults; each
// controller reads its struct from its "tuning" field.

#include "engine/content/content_fwd.h"

namespace Quor::AI::Controllers {

struct BasicAttackTuning {
    // Degrees per second before the fighter's movement-speed modifier.
    float turnSpeedInDegrees = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<BasicAttackTuning>& type);
};

struct BasicIdleTuning {
    // Seconds of game time before the idle asks to be left.
    float idleTime = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<BasicIdleTuning>& type);
};

}  // namespace Quor::AI::Controllers
