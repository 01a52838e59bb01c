/*
 * Maps each EaseType value to a newly allocated ease object that the caller owns, so a tween picks
 * its shape by value and samples it through one interface.
 */
#include "presentation/tween/easing_function_factory.h"

#include "engine/log/log.h"

namespace Quor::Tween {

std::unique_ptr<IEasingFunction<glm::vec3>> EasingFunctionFactory::GetEasingFunction(EaseType easeType) {
    switch (easeType) {
        case EaseType::Linear: return std::make_unique<Linear>();
        case EaseType::InOutQuint: return std::make_unique<InOutQuint>();
        case EaseType::InExpo: return std::make_unique<InExpo>();
        case EaseType::OutCirc: return std::make_unique<OutCirc>();
        case EaseType::OutBack: return std::make_unique<OutBack>();
        case EaseType::Custom: return std::make_unique<Custom>();
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    Engine::Log::Error("Unknown EaseType!");
    return nullptr;
}

}  // namespace Quor::Tween
