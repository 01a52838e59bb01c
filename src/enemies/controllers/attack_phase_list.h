#pragma once
// AttackPhaseList: where a boss attack stands in its list of later phases,
// one data asset per phase change, applied forward only. The attack's own
// authored fields are its first phase's; each phase change hands out the
// next entry.

#include <memory>
#include <vector>

namespace Quor::AI::Controllers {

// Logs "Phase {index} is out of range of Phases.".
void LogPhaseOutOfRange(int index);

class AttackPhaseList {
public:
    // The entry for this phase change, and the index moves on; nullptr (the
    // out-of-range error logged, nothing moved) once every entry is used. An
    // entry whose asset failed to load is passed over as used.
    template <class Phase>
    const Phase* Next(const std::vector<std::shared_ptr<Phase>>& phases) {
        if (phaseIndex < 0 || static_cast<std::size_t>(phaseIndex) >= phases.size()) {
            LogPhaseOutOfRange(phaseIndex);
            return nullptr;
        }
        const Phase* phase = phases[static_cast<std::size_t>(phaseIndex)].get();
        ++phaseIndex;
        return phase;
    }
    int PhaseIndex() const { return phaseIndex; }

private:
    int phaseIndex = 0;
};

}  // namespace Quor::AI::Controllers
