#pragma once
// Eases of the engine's tweens: each maps progress p in [0, 1] (clamped) to
// the share of the way covered, 0 at p = 0 and 1 at p = 1 (Back eases pass
// beyond on the way). Authored by name: "Linear", "InQuad", "OutQuint", ...

#include "engine/content/content_fwd.h"

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The eased share at progress p (clamped to [0, 1]; NaN counts as 0).
float Evaluate(Ease ease, float p);

void DescribeEnum(Content::EnumNames<Ease>& names);

}  // namespace Engine
