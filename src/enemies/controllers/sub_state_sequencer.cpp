#include "enemies/controllers/sub_state_sequencer.h"

#include "engine/runtime/time.h"

#include <memory>

namespace Quor::AI::Controllers {

SubStateSequencer::SubStateSequencer(States::SubStateSwitch& subStates, std::function<float()> attackSpeedModifier)
    : subStates(subStates), attackSpeedModifier(std::move(attackSpeedModifier)) {}

void SubStateSequencer::Add(TimedSubState entry) {
    const int value = entry.value;
    States::EnemySubState& slot = subStates.SubStateMap[value];
    // The table keeps its own copy of the entry; the lambdas read that copy.
    auto shared = std::make_shared<TimedSubState>(std::move(entry));
    slot.Enter = [this, shared] { Enter(*shared); };
    slot.Update = [this, shared] { Step(*shared); };
    slot.Exit = nullptr;
}

float SubStateSequencer::EffectiveDuration(const TimedSubState& entry) const {
    float seconds = entry.duration ? entry.duration() : 0.0f;
    if (entry.scaledByAttackSpeed && attackSpeedModifier) seconds *= attackSpeedModifier();
    return seconds;
}

void SubStateSequencer::Enter(const TimedSubState& entry) {
    timer = entry.style == TimerStyle::CountUp ? 0.0f : EffectiveDuration(entry);
    if (entry.onEnter) entry.onEnter();
}

void SubStateSequencer::Step(const TimedSubState& entry) {
    if (entry.onStep) entry.onStep();
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    bool expired = false;
    if (entry.style == TimerStyle::CountUp) {
        timer += step;
        expired = timer > EffectiveDuration(entry);
    } else {
        timer -= step;
        expired = timer <= 0.0f;
    }
    if (!expired || (entry.gate && !entry.gate())) return;
    if (entry.onDone) entry.onDone();
    // onDone may have switched already (a controller leaving early).
    if (subStates.SubStateValue() == entry.value) subStates.SetSubState(entry.next);
}

}  // namespace Quor::AI::Controllers
