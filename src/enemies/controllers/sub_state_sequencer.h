#pragma once
// SubStateSequencer: the timed sub-states every attack and move controller
// switches through. Each entry has its own timer style (counting up until it
// is past its duration, or down from its duration until it is at or below 0),
// optionally scales its duration by the controller's AttackSpeedModifier,
// and names the sub-state that follows it. The timer advances by the physics
// step once per Update and is reset when an entry is entered, never carried
// over. The last value of a sequence has no entry (no current sub-state).
//
// A tweened entry ends on the completion of the tween it starts instead of a
// timer. The completion still switches it after its state was left (the
// tween runs on), but a completion from an earlier stay in the entry does
// nothing. A tween can also end without its completion (a shockwave push
// takes the body over); so that no entry waits for ever, once the body is out
// of tween control with the completion not run, the next step goes on as the
// completion would.

#include "enemies/state_machine/state.h"

#include <cstdint>
#include <functional>
#include <memory>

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
    std::function<void()> onExit;   // whenever the entry is left
};

struct TweenedSubState {
    int value = 0;
    int next = 0;
    // Starts the tween, whose completion must call `complete`: on enter, or
    // with startOnFirstStep at the entry's first step.
    std::function<void(std::function<void()> complete)> start;
    bool startOnFirstStep = false;
    // Whether the body is still under tween control; absent reads true (the
    // entry then waits for the completion only).
    std::function<bool()> tweenRunning;
    std::function<void()> onStep;  // every step while current
    std::function<void()> onDone;  // on the completion (or going on without it), before the switch
    std::function<void()> onExit;  // whenever the entry is left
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
    void Add(TweenedSubState entry);
    // Enters the value (an unknown one leaves no current sub-state).
    void Begin(int value) { subStates.SetSubState(value); }
    // One physics step of the current sub-state.
    void Update() { subStates.Update(); }
    int Value() const { return subStates.SubStateValue(); }
    // Seconds in the current entry: its timer, or for a tweened one the
    // time since it was entered.
    float Timer() const { return timer; }
    // The entry's duration as it applies now (scaled when it scales).
    float EffectiveDuration(const TimedSubState& entry) const;

private:
    // Lets a completion outliving the sequencer (a tween on another object)
    // find that it is gone.
    struct Liveness {
        SubStateSequencer* owner;
    };

    void Enter(const TimedSubState& entry);
    void Step(const TimedSubState& entry);
    void Enter(const std::shared_ptr<const TweenedSubState>& entry);
    void Step(const std::shared_ptr<const TweenedSubState>& entry);
    void Start(const std::shared_ptr<const TweenedSubState>& entry);
    void Finish(const TweenedSubState& entry);

    States::SubStateSwitch& subStates;
    std::function<float()> attackSpeedModifier;
    float timer = 0.0f;
    // Counts entries entered, so a completion knows its own stay.
    std::uint64_t entryCount = 0;
    bool completionPending = false;
    bool tweenStarted = false;
    std::shared_ptr<Liveness> liveness = std::make_shared<Liveness>(Liveness{this});
};

}  // namespace Quor::AI::Controllers
