#pragma once
// The eases of the game's physics-body tweens. Custom follows an authored
// curve over [0, 1].

#include "engine/content/content_fwd.h"

#include <cstdint>

namespace Quor::Tween {

enum class EaseType : std::int32_t { Linear = 0, InOutQuint = 1, InExpo = 2, OutCirc = 3, OutBack = 4, Custom = -1 };

void DescribeEnum(Engine::Content::EnumNames<EaseType>& names);

}  // namespace Quor::Tween
