#include "hero/player/visual_follow.h"

#include <algorithm>

namespace Quor::VisualFollow {

float Advance(float gap, float speed, float baseSpeed, float minSnapDelta, float minWalkDelta, float frameTime) {
    float snapLimit = minSnapDelta;
    // A base speed of 0 leaves the limit as authored rather than dividing by it.
    if (speed > baseSpeed && baseSpeed > 0.0f) snapLimit = minSnapDelta * speed / baseSpeed;
    if (gap > snapLimit) return gap;
    if (gap > minWalkDelta) return std::min(speed * frameTime, gap);
    return 0.0f;
}

}  // namespace Quor::VisualFollow
