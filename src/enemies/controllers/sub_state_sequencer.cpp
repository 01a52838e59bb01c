/*
 * Turns entries into Enter, Update and Exit functions in the controller's sub-state table, so that
 * the switch drives them and they tell the switch where to go next. Timed entries end in Step when
 * timer and gate allow it; tweened ones end in Finish, reached from the tween's completion or from
 * Step. Both kinds share one timer and entryCount, which goes up on every entry and shows code
 * that has just run a callback whether it is still in the same stay.
 */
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
    // A missing onExit still writes the slot, so replacing an entry does not leave the former
    // one's Exit behind.
    slot.Exit = shared->onExit ? std::function<void()>([shared] { shared->onExit(); }) : nullptr;
}

void SubStateSequencer::Add(TweenedSubState entry) {
    const int value = entry.value;
    States::EnemySubState& slot = subStates.SubStateMap[value];
    auto shared = std::make_shared<TweenedSubState>(std::move(entry));
    slot.Enter = [this, shared] { Enter(shared); };
    slot.Update = [this, shared] { Step(shared); };
    slot.Exit = shared->onExit ? std::function<void()>([shared] { shared->onExit(); }) : nullptr;
}

// A duration of 2 seconds with a modifier of 0.5 gives 1 second. CountDown reads this once on
// entry but CountUp on every step, so only CountUp follows a modifier that changes during the
// stay.
float SubStateSequencer::EffectiveDuration(const TimedSubState& entry) const {
    float seconds = entry.duration ? entry.duration() : 0.0f;
    if (entry.scaledByAttackSpeed && attackSpeedModifier) seconds *= attackSpeedModifier();
    return seconds;
}

void SubStateSequencer::Enter(const TimedSubState& entry) {
    ++entryCount;
    completionPending = false;
    timer = entry.style == TimerStyle::CountUp ? 0.0f : EffectiveDuration(entry);
    if (entry.onEnter) entry.onEnter();
}

void SubStateSequencer::Step(const TimedSubState& entry) {
    // The count is compared and not the value, because re-entering the same value would look like
    // no change.
    const std::uint64_t stay = entryCount;
    if (entry.onStep) entry.onStep();
    // onStep switched itself (a controller leaving early): the step is over.
    if (entryCount != stay) return;
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    bool expired = false;
    if (entry.style == TimerStyle::CountUp) {
        timer += step;
        expired = timer > EffectiveDuration(entry);
    } else {
        timer -= step;
        expired = timer <= 0.0f;
    }
    // The gate is asked only when the time is up, and then again on each step until it holds.
    if (!expired || (entry.gate && !entry.gate())) return;
    if (entry.onDone) entry.onDone();
    // onDone may have switched already (a controller leaving early).
    if (subStates.SubStateValue() == entry.value) subStates.SetSubState(entry.next);
}

void SubStateSequencer::Enter(const std::shared_ptr<const TweenedSubState>& entry) {
    ++entryCount;
    completionPending = true;
    tweenStarted = false;
    timer = 0.0f;
    if (!entry->startOnFirstStep) Start(entry);
}

void SubStateSequencer::Start(const std::shared_ptr<const TweenedSubState>& entry) {
    tweenStarted = true;
    const std::uint64_t stay = entryCount;
    if (!entry->start) return;
    // The completion may run after the sequencer is gone (a tween on another
    // object's tweener): it holds the entry and asks whether the owner lives.
    std::weak_ptr<Liveness> alive = liveness;
    // The completion counts only for the stay that started it, and only while that stay has not
    // been finished yet.
    entry->start([alive, entry, stay] {
        const std::shared_ptr<Liveness> live = alive.lock();
        if (!live) return;
        SubStateSequencer& sequencer = *live->owner;
        if (sequencer.entryCount != stay || !sequencer.completionPending) return;
        sequencer.Finish(*entry);
    });
}

void SubStateSequencer::Step(const std::shared_ptr<const TweenedSubState>& entry) {
    const std::uint64_t stay = entryCount;
    if (entry->onStep) entry->onStep();
    if (entryCount != stay || subStates.SubStateValue() != entry->value || !completionPending) return;
    timer += static_cast<float>(Engine::Time::FixedDeltaTime());
    // Returning after the start leaves the tweenRunning question to the next step, so a tween
    // begun here is not judged in the same step.
    if (!tweenStarted) {
        Start(entry);
        return;
    }
    if (!entry->tweenRunning || entry->tweenRunning()) return;
    // Out of tween control with the completion not run: the tween was stopped
    // from outside.
    Finish(*entry);
}

void SubStateSequencer::Finish(const TweenedSubState& entry) {
    // Cleared before onDone, so a completion that arrives while onDone runs cannot finish the
    // entry a second time.
    completionPending = false;
    if (entry.onDone) entry.onDone();
    if (subStates.SubStateValue() == entry.value) subStates.SetSubState(entry.next);
}

}  // namespace Quor::AI::Controllers
