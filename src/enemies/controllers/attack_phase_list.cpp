/*
 * Reports an unusable phase index, so the template header needs no logging include.
 */
#include "enemies/controllers/attack_phase_list.h"

#include "engine/log/log.h"

namespace Quor::AI::Controllers {

void LogPhaseOutOfRange(int index) {
    Engine::Log::Error("Phase {0} is out of range of Phases.", index);
}

}  // namespace Quor::AI::Controllers
