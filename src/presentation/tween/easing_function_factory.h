#pragma once
// Makes the ease function of an EaseType.

#include "presentation/tween/ease_type.h"
#include "presentation/tween/easing_functions.h"

#include <memory>

namespace Quor::Tween {

class EasingFunctionFactory {
public:
    // A new function of the type (a Custom one without a curve until SetCurve);
    // any other value logs "Unknown EaseType!" and gives nullptr.
    static std::unique_ptr<IEasingFunction<glm::vec3>> GetEasingFunction(EaseType easeType);
};

}  // namespace Quor::Tween
