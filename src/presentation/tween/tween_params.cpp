/*
 * Lists the fields of the move and jump parameters that content can set by name. The end actions
 * are not among them, so they have to be set in code.
 */
#include "presentation/tween/tween_params.h"

#include "engine/content/type_builder.h"

namespace Quor::Tween {

void MoveTweenParams::Describe(Engine::Content::TypeBuilder<MoveTweenParams>& type) {
    type.Field("targetPosition", &MoveTweenParams::targetPosition)
        .Field("duration", &MoveTweenParams::duration)
        .Field("easeType", &MoveTweenParams::easeType)
        .Field("curve", &MoveTweenParams::curve);
}

// Rise and fall each have their own duration, ease and curve, so the two halves can be shaped
// separately.
void JumpTweenParams::Describe(Engine::Content::TypeBuilder<JumpTweenParams>& type) {
    type.Field("jumpTargetPosition", &JumpTweenParams::jumpTargetPosition)
        .Field("jumpHeight", &JumpTweenParams::jumpHeight)
        .Field("jumpDuration", &JumpTweenParams::jumpDuration)
        .Field("fallDuration", &JumpTweenParams::fallDuration)
        .Field("jumpEaseType", &JumpTweenParams::jumpEaseType)
        .Field("jumpCustomCurve", &JumpTweenParams::jumpCustomCurve)
        .Field("fallEaseType", &JumpTweenParams::fallEaseType)
        .Field("fallCustomCurve", &JumpTweenParams::fallCustomCurve);
}

}  // namespace Quor::Tween
