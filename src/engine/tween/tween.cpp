#include "engine/tween/tween.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct TweenSlot {
    std::uint32_t generation = 0;
    bool live = false;
    bool onBody = false;
    Ref<GameObject> object;
    Ref<Rigidbody> body;
    TweenAxis axis = TweenAxis::X;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    TweenOptions options;
};

float& AxisOf(glm::vec3& v, TweenAxis axis) { return v[static_cast<int>(axis)]; }

// The live tweens in slots whose index and generation make their handles;
// advanced by two frame-loop systems, one per time base.
class TweenRunner {
public:
    static TweenRunner& Get() {
        static TweenRunner runner;
        runner.Install();
        return runner;
    }

    TweenHandle Add(TweenSlot slot) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        const std::uint32_t generation = slots[index].generation + 1;
        slot.generation = generation;
        slot.live = true;
        if (slot.options.loops == 0) slot.options.loops = 1;
        slots[index] = std::move(slot);
        order.push_back(index);
        return TweenHandle{index, generation};
    }

    TweenSlot* Find(TweenHandle handle) {
        if (handle.index >= slots.size()) return nullptr;
        TweenSlot& slot = slots[handle.index];
        return slot.live && slot.generation == handle.generation && handle.generation != 0 ? &slot : nullptr;
    }

    void End(std::uint32_t index) {
        TweenSlot& slot = slots[index];
        if (!slot.live) return;
        slot.live = false;
        slot.object.Reset();
        slot.body.Reset();
        slot.options.onComplete = nullptr;
    }

    // Drops ended tweens from the order and frees their slots; only here, so a
    // slot is never reused while the order still names it.
    void Compact() {
        std::erase_if(order, [this](std::uint32_t index) {
            if (slots[index].live) return false;
            freeSlots.push_back(index);
            return true;
        });
    }

    int LiveCount() const {
        int count = 0;
        for (const TweenSlot& slot : slots) count += slot.live ? 1 : 0;
        return count;
    }

private:
    void Install() {
        if (installed) return;
        installed = true;
        Runtime::Get().AddSystem(FramePhase::AfterUpdate,
                                 [this] { Advance(false, static_cast<float>(Time::DeltaTime())); });
        Runtime::Get().AddSystem(FramePhase::FixedUpdateAfterComponents,
                                 [this] { Advance(true, static_cast<float>(Time::FixedDeltaTime())); });
        Runtime::Get().AddResetHook("engine.tween", [this] { Clear(); });
    }

    void Clear() {
        // Generations survive so handles from before stay stale.
        for (std::uint32_t i = 0; i < slots.size(); ++i) End(i);
        Compact();
    }

    // The value of a tween after `elapsed` seconds, and whether it has ended.
    static float ValueAt(const TweenSlot& slot, bool& ended) {
        const int loops = slot.options.loops;
        if (slot.duration <= 0.0f) {
            ended = loops >= 0;
            const bool backLeg = slot.options.loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
            return backLeg ? slot.from : slot.to;
        }
        double legs = slot.elapsed / slot.duration;
        ended = loops >= 0 && legs >= loops;
        if (ended) legs = loops;
        int leg = static_cast<int>(legs);
        float p = static_cast<float>(legs - leg);
        if (ended || (p == 0.0f && leg > 0)) {  // a leg boundary counts as the end of the leg before
            --leg;
            p = 1.0f;
        }
        const bool back = slot.options.loopType == LoopType::Yoyo && leg % 2 == 1;
        const float share = Evaluate(slot.options.ease, back ? 1.0f - p : p);
        return slot.from + (slot.to - slot.from) * share;
    }

    void Advance(bool physicsStep, float delta) {
        if (advancing) return;  // a callback that runs frames cannot re-enter a pass
        advancing = true;
        struct BodyMove {
            Rigidbody* body;
            glm::vec3 position;
        };
        std::vector<BodyMove> moves;
        std::vector<std::uint32_t> finished;
        // Tweens made by a callback during this pass wait for the next one.
        const std::size_t count = order.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = order[i];
            TweenSlot& slot = slots[index];
            if (!slot.live || slot.onBody != physicsStep) continue;
            GameObject* object = slot.object.Get();
            Rigidbody* body = slot.body.Get();
            if (!object || (slot.onBody && !body)) {  // the target is gone: end without a word
                End(index);
                continue;
            }
            slot.elapsed += delta;
            bool ended = false;
            const float value = ValueAt(slot, ended);
            if (slot.onBody) {
                auto move = std::find_if(moves.begin(), moves.end(), [&](const BodyMove& m) { return m.body == body; });
                if (move == moves.end()) move = moves.insert(moves.end(), BodyMove{body, body->Position()});
                AxisOf(move->position, slot.axis) = value;
            } else {
                glm::vec3 position = object->GetTransform().Position();
                AxisOf(position, slot.axis) = value;
                object->GetTransform().SetPosition(position);
            }
            if (ended) finished.push_back(index);
        }
        for (const BodyMove& move : moves) move.body->MovePosition(move.position);
        // Callbacks last, so one that kills or adds tweens sees this pass done.
        for (std::uint32_t index : finished) {
            TweenSlot& slot = slots[index];
            if (!slot.live) continue;
            std::function<void()> onComplete = std::move(slot.options.onComplete);
            End(index);
            if (onComplete) onComplete();
        }
        Compact();
        advancing = false;
    }

    std::vector<TweenSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> order;  // live slots in creation order
    bool installed = false;
    bool advancing = false;
};

}  // namespace

TweenHandle Tweens::MoveAxis(GameObject& target, TweenAxis axis, float to, float duration, TweenOptions options) {
    TweenSlot slot;
    slot.object = target.GetRef();
    slot.axis = axis;
    glm::vec3 position = target.GetTransform().Position();
    slot.from = AxisOf(position, axis);
    slot.to = to;
    slot.duration = duration;
    slot.options = std::move(options);
    return TweenRunner::Get().Add(std::move(slot));
}

TweenHandle Tweens::MoveAxis(Rigidbody& body, TweenAxis axis, float to, float duration, TweenOptions options) {
    TweenSlot slot;
    slot.onBody = true;
    slot.object = body.GetGameObject().GetRef();
    slot.body = Ref<Rigidbody>(body);
    slot.axis = axis;
    glm::vec3 position = body.Position();
    slot.from = AxisOf(position, axis);
    slot.to = to;
    slot.duration = duration;
    slot.options = std::move(options);
    return TweenRunner::Get().Add(std::move(slot));
}

bool Tweens::IsActive(TweenHandle handle) { return TweenRunner::Get().Find(handle) != nullptr; }

bool Tweens::Kill(TweenHandle handle) {
    TweenRunner& runner = TweenRunner::Get();
    if (!runner.Find(handle)) return false;
    runner.End(handle.index);
    return true;
}

int Tweens::ActiveCount() { return TweenRunner::Get().LiveCount(); }

}  // namespace Engine
