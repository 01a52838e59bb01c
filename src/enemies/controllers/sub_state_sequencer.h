#pragma once
// SubStateSequencer: the timed sub-states every attack and move controller
// switches through. Each entry has its own timer style (counting up until it
// is past its duration, or down from its duration until it is at or below 0),
// optionally scales its duration by the controller's AttackSpeedModifier,
// and names the sub-state that follows it. The timer advances by the physics
// step once per Update and is reset when an entry is entered, never carried
// over. The last value of a sequence has no entry (no current sub-state).

#include "enemies/state_machine/state.h"

#include <functional>

namespace Quor::AI::Controllers {

enum class TimerStyle {
    CountUp,    // from 0; done on the first step at which timer > duration
    CountDown,  // from duration; done on the first step at which timer <= 0
};

struct TimedSubState {
    int value = 0;
    int next = 0;
    TimerStyle style = TimerStyle::CountDown;
    std::function<float()> duration;  // seconds; absent reads 0
    bool scaledByAttackSpeed = false;
    std::function<void()> onEnter;  // after the timer is set
    std::function<void()> onStep;   // every step, before the timer advances
    std::function<bool()> gate;     // must hold as well for the entry to end
    std::function<void()> onDone;   // when the entry ends, before the switch
};

class SubStateSequencer {
public:
    // The switch is the controller's own; the modifier is read whenever a
    // scaled duration is.
    SubStateSequencer(States::SubStateSwitch& subStates, std::function<float()> attackSpeedModifier);
    SubStateSequencer(const SubStateSequencer&) = delete;
    SubStateSequencer& operator=(const SubStateSequencer&) = delete;

    // Adds (or replaces) the entry for its value in the switch's table.
    void Add(TimedSubState entry);
    // Enters the value (an unknown one leaves no current sub-state).
    void Begin(int value) { subStates.SetSubState(value); }
    // One physics step of the current sub-state.
    void Update() { subStates.Update(); }
    int Value() const { return subStates.SubStateValue(); }
    float Timer() const { return timer; }
    // The entry's duration as it applies now (scaled when it scales).
    float EffectiveDuration(const TimedSubState& entry) const;

private:
    void Enter(const TimedSubState& entry);
    void Step(const TimedSubState& entry);

    States::SubStateSwitch& subStates;
    std::function<float()> attackSpeedModifier;
    float timer = 0.0f;
};

}  // namespace Quor::AI::Controllers
