#pragma once
// The eases the hero's own moves use (the jump arc, the intro drop), by the
// names content gives them. An unknown name reads as linear.

#include <string_view>

namespace Quor::Easing {

// The eased fraction of t in [0, 1].
float Evaluate(std::string_view ease, float t);

}  // namespace Quor::Easing
