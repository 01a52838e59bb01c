/*
 * Plays timelines of steps held in one table of reusable slots, which the handle class at the
 * bottom reaches by index and generation. Appending lays steps end to end, so their starts never
 * decrease and a pass can stop at the first step that is not due. Once a frame after Update, a
 * pass adds the frame's time to the playing sequences, moves the targets and collects the
 * callbacks that came due. Those run after the steps have been walked, because they may append,
 * create or kill sequences and so move or clear that storage.
 */
#include "engine/tween/tween_sequence.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

namespace {

enum class StepKind { Scale, LocalMove, Callback };

struct Step {
    StepKind kind = StepKind::Callback;
    Ref<GameObject> target;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    // Seconds on the sequence's timeline: the sum of the durations of the steps before it.
    float start = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    // Set by the first Apply, which also fills `from`; until then `from` holds no reading of the
    // target.
    bool begun = false;
    bool done = false;
};

struct SequenceSlot {
    // Raised on each reuse, so handles to an earlier sequence in this slot stop matching. The
    // first sequence gets 1, which leaves 0 for an empty handle.
    std::uint32_t generation = 0;
    bool live = false;
    // Kept apart from `link`, since a null link alone could mean that none was given or that the
    // object is gone.
    bool linked = false;
    Ref<GameObject> link;
    bool unscaled = false;
    bool playing = true;
    double elapsed = 0.0;
    float duration = 0.0f;
    std::vector<Step> steps;
};

class SequenceRunner {
public:
    static SequenceRunner& Get() {
        static SequenceRunner runner;
        runner.Install();
        return runner;
    }

    TweenSequenceHandle Add(const TweenSequenceOptions& options) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        SequenceSlot& slot = slots[index];
        const std::uint32_t generation = slot.generation + 1;
        // A fresh slot drops what the previous sequence left, such as its elapsed time and
        // duration, which End does not reset.
        slot = SequenceSlot{};
        slot.generation = generation;
        slot.live = true;
        slot.linked = options.link != nullptr;
        if (options.link) slot.link = options.link->GetRef();
        slot.unscaled = options.unscaledTime;
        slot.playing = !options.paused;
        return TweenSequenceHandle{index, generation};
    }

    SequenceSlot* Find(TweenSequenceHandle handle) {
        if (handle.index >= slots.size() || handle.generation == 0) return nullptr;
        SequenceSlot& slot = slots[handle.index];
        return slot.live && slot.generation == handle.generation ? &slot : nullptr;
    }

    // Does nothing on a slot that is not live, so an index cannot enter the free lists twice.
    // During a pass the index waits in pendingFree, so a callback that creates a sequence is not
    // given a slot the pass is still handling.
    void End(std::uint32_t index) {
        SequenceSlot& slot = slots[index];
        if (!slot.live) return;
        slot.live = false;
        slot.steps.clear();
        slot.link.Reset();
        if (!advancing) freeSlots.push_back(index);
        else pendingFree.push_back(index);
    }

    int LiveCount() const {
        int count = 0;
        for (const SequenceSlot& slot : slots) count += slot.live ? 1 : 0;
        return count;
    }

private:
    // Reached on each Get but registers once. The lambdas keep `this`, whose address holds because
    // the runner is a function-local static.
    void Install() {
        if (installed) return;
        installed = true;
        Runtime::Get().AddSystem(FramePhase::AfterUpdate, [this] { Advance(); });
        Runtime::Get().AddResetHook("engine.tween_sequence", [this] {
            for (std::uint32_t i = 0; i < slots.size(); ++i) End(i);
        });
    }

    // Reads the start value at the first call, after earlier steps have been applied, so two
    // scales of one object chain: the second starts where the first left it. A step that a long
    // frame jumps over entirely still passes here once, with share 1.
    static void Apply(Step& step, float share) {
        GameObject* object = step.target.Get();
        if (!object) return;
        Transform& transform = object->GetTransform();
        if (!step.begun) {
            step.begun = true;
            step.from = step.kind == StepKind::Scale ? transform.LocalScale() : transform.LocalPosition();
        }
        const glm::vec3 value = step.from + (step.to - step.from) * Evaluate(step.ease, share);
        if (step.kind == StepKind::Scale) transform.SetLocalScale(value);
        else transform.SetLocalPosition(value);
    }

    // Moves one sequence to its new time; gives the callbacks that came due, in order.
    static std::vector<std::function<void()>> AdvanceSlot(SequenceSlot& slot, double delta) {
        std::vector<std::function<void()>> due;
        slot.elapsed += delta;
        constexpr double kEndTolerance = 1e-6;  // frame-time sums miss ends by rounding
        // One long frame may finish a step and enter the next. With steps of 0.35 s and 0.2 s,
        // going from 0.30 to 0.40 finishes the first with share 1, then gives the second (0.40 -
        // 0.35) / 0.2 = 0.25.
        for (Step& step : slot.steps) {
            if (step.done) continue;
            if (slot.elapsed + kEndTolerance < step.start) break;  // later steps have not begun
            const double end = static_cast<double>(step.start) + step.duration;
            const bool finished = slot.elapsed + kEndTolerance >= end;
            const bool hasTarget = step.kind != StepKind::Callback;
            if (hasTarget && !step.target.Get()) {
                // Its object is gone: the step is dropped without its callback.
                if (finished) step.done = true;
                if (!finished) break;
                continue;
            }
            if (hasTarget) {
                const float share = finished || step.duration <= 0.0f
                                        ? 1.0f
                                        : static_cast<float>((slot.elapsed - step.start) / step.duration);
                Apply(step, share);
            }
            if (!finished) break;
            step.done = true;
            // Moved out of the step, so the callback survives a Kill that clears the steps while
            // it runs.
            if (step.onComplete) due.push_back(std::move(step.onComplete));
        }
        return due;
    }

    void Advance() {
        if (advancing) return;  // a callback that runs frames cannot re-enter a pass
        advancing = true;
        // Slots appended by callbacks during this pass lie beyond the count and first advance in
        // the next one.
        const std::size_t count = slots.size();
        for (std::uint32_t index = 0; index < count; ++index) {
            SequenceSlot& slot = slots[index];
            if (!slot.live) continue;
            // Tested before the playing flag, so a paused sequence also ends with its object.
            if (slot.linked && !slot.link.Get()) {
                End(index);
                continue;
            }
            if (!slot.playing) continue;
            const double delta = slot.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            const std::uint32_t generation = slot.generation;
            std::vector<std::function<void()>> due = AdvanceSlot(slot, delta);
            // Worked out before the callbacks, which may grow `slots` and leave the `slot`
            // reference dangling. An empty step list counts as complete, so a playing sequence
            // without steps ends at its first pass.
            const bool complete = std::all_of(slot.steps.begin(), slot.steps.end(), [](const Step& s) { return s.done; });
            const float total = slot.duration;
            // Ends before its last callbacks run: inside them the handle already reads as gone,
            // and an append through it does nothing.
            if (complete && slot.elapsed + 1e-6 >= total) End(index);
            for (auto& callback : due) {
                // A callback may kill its sequence; what follows it then stays undone.
                SequenceSlot& now = slots[index];
                // A complete sequence skips this test, because the End above would otherwise look
                // like a kill and swallow its last callbacks.
                if (!complete && (!now.live || now.generation != generation)) break;
                callback();
            }
        }
        advancing = false;
        for (std::uint32_t index : pendingFree) freeSlots.push_back(index);
        pendingFree.clear();
    }

    std::vector<SequenceSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> pendingFree;
    bool installed = false;
    bool advancing = false;
};

}  // namespace

TweenSequence TweenSequence::Create(TweenSequenceOptions options) {
    return TweenSequence(SequenceRunner::Get().Add(options));
}

namespace {

// Drops the step, callback included, when the sequence is gone. A negative duration becomes 0,
// which keeps the starts in order: steps of 0.35, -1 and 0.2 s start at 0, 0.35 and 0.35, for a
// total of 0.55.
void AppendStep(TweenSequenceHandle handle, Step step) {
    SequenceSlot* slot = SequenceRunner::Get().Find(handle);
    if (!slot) return;
    step.duration = std::max(0.0f, step.duration);
    step.start = slot->duration;
    slot->duration += step.duration;
    slot->steps.push_back(std::move(step));
}

Step MakeStep(StepKind kind, GameObject& target, glm::vec3 to, float duration, Ease ease,
              std::function<void()> onComplete) {
    Step step;
    step.kind = kind;
    step.target = target.GetRef();
    step.to = to;
    step.duration = duration;
    step.ease = ease;
    step.onComplete = std::move(onComplete);
    return step;
}

}  // namespace

TweenSequence& TweenSequence::AppendScale(GameObject& target, glm::vec3 to, float duration, Ease ease,
                                          std::function<void()> onComplete) {
    AppendStep(handle, MakeStep(StepKind::Scale, target, to, duration, ease, std::move(onComplete)));
    return *this;
}

TweenSequence& TweenSequence::AppendLocalMove(GameObject& target, glm::vec3 to, float duration, Ease ease,
                                              std::function<void()> onComplete) {
    AppendStep(handle, MakeStep(StepKind::LocalMove, target, to, duration, ease, std::move(onComplete)));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    Step step;
    step.onComplete = std::move(callback);
    AppendStep(handle, std::move(step));
    return *this;
}

// Goes on from the kept elapsed time without rewinding, as time does not add up while paused.
void TweenSequence::Play() {
    if (SequenceSlot* slot = SequenceRunner::Get().Find(handle)) slot->playing = true;
}

void TweenSequence::Pause() {
    if (SequenceSlot* slot = SequenceRunner::Get().Find(handle)) slot->playing = false;
}

void TweenSequence::Kill() {
    // Find checks the generation first; End takes a bare index and would end whichever sequence
    // now lives in the slot.
    if (SequenceRunner::Get().Find(handle)) SequenceRunner::Get().End(handle.index);
}

bool TweenSequence::IsActive() const { return SequenceRunner::Get().Find(handle) != nullptr; }

bool TweenSequence::IsPlaying() const {
    SequenceSlot* slot = SequenceRunner::Get().Find(handle);
    return slot && slot->playing;
}

float TweenSequence::Duration() const {
    SequenceSlot* slot = SequenceRunner::Get().Find(handle);
    return slot ? slot->duration : 0.0f;
}

float TweenSequence::Elapsed() const {
    SequenceSlot* slot = SequenceRunner::Get().Find(handle);
    return slot ? static_cast<float>(slot->elapsed) : 0.0f;
}

int TweenSequence::StepCount() const {
    SequenceSlot* slot = SequenceRunner::Get().Find(handle);
    // Finished steps stay in the list until the sequence ends, so the count does not shrink as it
    // plays.
    return slot ? static_cast<int>(slot->steps.size()) : 0;
}

int TweenSequence::ActiveCount() { return SequenceRunner::Get().LiveCount(); }

}  // namespace Engine
