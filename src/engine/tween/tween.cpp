/*
 * Moves objects, bodies and plain values from a start to an end over time. Each Tweens function
 * fills a slot with its target, start, end and options and gives it to the single runner, which
 * returns a handle made of slot index and generation. The runner advances frame tweens after
 * Update and body and path tweens in the fixed step: it adds the time, turns it into an eased
 * share and applies that share by kind. Functions supplied by callers run after the loop over the
 * slots, since they may add or kill tweens. Ended slots are freed at the end of a pass.
 */
#include "engine/tween/tween.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A Catmull-Rom curve through points, with mirrored end controls, and its
// length table for stepping along it by distance.
struct PathCurve {
    // Build must run after points and resolution are set and before AtShare is used.
    std::vector<glm::vec3> points;   // the start, then the waypoints
    // One entry more than there are samples, starting with 0: three points at resolution 5 make 2
    // spans and 11 entries.
    std::vector<float> lengths;      // cumulative length at each sample, `resolution` per span
    int resolution = 5;

    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through its points; p0 and p3 only
    // bend it.
    static glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
    }
    std::size_t Spans() const { return points.size() > 1 ? points.size() - 1 : 0; }
    // Needs at least two points, which At checks first. One step outside the list it reflects the
    // neighbour through the end point: with points at x = 0 and x = 2, index -1 gives x = -2.
    glm::vec3 Control(std::ptrdiff_t i) const {
        const auto last = static_cast<std::ptrdiff_t>(points.size()) - 1;
        if (i < 0) return points[0] - (points[1] - points[0]);
        if (i > last) return points[static_cast<std::size_t>(last)] +
                             (points[static_cast<std::size_t>(last)] - points[static_cast<std::size_t>(last - 1)]);
        return points[static_cast<std::size_t>(i)];
    }
    // The point at parameter u in [0, Spans()].
    glm::vec3 At(float u) const {
        if (Spans() == 0) return points.empty() ? glm::vec3(0.0f) : points[0];
        const auto spans = static_cast<float>(Spans());
        u = std::clamp(u, 0.0f, spans);
        auto span = static_cast<std::ptrdiff_t>(u);
        // At u = Spans() the cast names a span past the last one; stepping back makes t = 1, which
        // is the last point.
        if (span >= static_cast<std::ptrdiff_t>(Spans())) span = static_cast<std::ptrdiff_t>(Spans()) - 1;
        const float t = u - static_cast<float>(span);
        return CatmullRom(Control(span - 1), Control(span), Control(span + 1), Control(span + 2), t);
    }
    void Build() {
        lengths.assign(1, 0.0f);
        const int samples = std::max(1, resolution) * static_cast<int>(Spans());
        glm::vec3 previous = At(0.0f);
        for (int i = 1; i <= samples; ++i) {
            const glm::vec3 next = At(static_cast<float>(i) / static_cast<float>(std::max(1, resolution)));
            lengths.push_back(lengths.back() + glm::distance(previous, next));
            previous = next;
        }
    }
    // The point at the share of the curve's length (clamped to [0, 1]).
    glm::vec3 AtShare(float share) const {
        if (Spans() == 0) return At(0.0f);
        // Shares beyond the ends stop at the end points, so a Back ease does not overshoot on a
        // path.
        if (!(share < 1.0f)) return points.back();
        if (!(share > 0.0f) || lengths.back() <= 0.0f) return points.front();
        const float wanted = share * lengths.back();
        // The first length is 0 and wanted is below the last one, so the search ends neither at
        // the beginning nor past the end, and both sample and sample + 1 exist.
        auto above = std::upper_bound(lengths.begin(), lengths.end(), wanted);
        const auto sample = static_cast<std::size_t>(above - lengths.begin()) - 1;
        const float gap = lengths[sample + 1] - lengths[sample];
        const float within = gap > 0.0f ? (wanted - lengths[sample]) / gap : 0.0f;
        const float perSpan = static_cast<float>(std::max(1, resolution));
        return At((static_cast<float>(sample) + within) / perSpan);
    }
};

// What a transform tween drives: one world axis (or a body's), a path, or a
// local vector of an interface tween.
enum class TweenKind { Axis, Path, LocalScale, LocalPosition, LocalJump, RotateZ, PunchZ, FloatValue, VectorValue };

// Everything one tween needs, for all kinds together; kind decides which of the start and end
// fields are read. Fields that a kind does not use keep their defaults.
struct TweenSlot {
    // Raised by one each time the slot is filled, so an old handle to a reused slot no longer
    // matches.
    std::uint32_t generation = 0;
    bool live = false;
    TweenKind kind = TweenKind::Axis;
    glm::vec3 fromVector{0.0f};
    glm::vec3 toVector{0.0f};
    float jumpPower = 0.0f;
    int jumps = 1;
    // The rotation before the tween; each step turns from here, so rounding does not build up over
    // the steps.
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float degrees = 0.0f;
    int vibrato = 1;
    float elasticity = 0.0f;
    // False only while a delayed tween has not yet read its start.
    bool started = true;
    bool onBody = false;
    // Picks the pass that advances this tween: the fixed step when true, the frame when false.
    bool inPhysicsStep = false;
    bool onPath = false;
    PathCurve path;
    float lookAhead = 0.0f;
    // Value tweens move nothing on this object, but they too are killed when it is gone or
    // inactive.
    Ref<GameObject> object;
    Ref<Rigidbody> body;
    TweenAxis axis = TweenAxis::X;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    // Seconds since the start over all loops, negative during the delay.
    double elapsed = 0.0;
    TweenOptions options;
    std::function<void(float)> applyFloat;
    std::function<void(glm::vec3)> applyVector;
};

// Returns a reference, so callers can write the component as well as read it. The cast needs the
// axes numbered in the order of the vector's components.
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

    // Takes a freed slot if there is one, otherwise grows the list, which can move every slot:
    // references into slots must not be used after a call that may add a tween. The new tween does
    // not move until the next pass that advances it.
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
        // Zero loops means one; a negative count stays and runs without end.
        if (slot.options.loops == 0) slot.options.loops = 1;
        // Time counts up from minus the delay, and what passes zero belongs to the first leg: a
        // 0.5 s delay with 0.2 s steps gives -0.3, -0.1, then 0.1.
        if (slot.options.delay > 0.0f) {
            slot.elapsed = -static_cast<double>(slot.options.delay);
            slot.started = false;
        }
        slots[index] = std::move(slot);
        order.push_back(index);
        return TweenHandle{index, generation};
    }

    // Null for an index out of range, an ended tween or a handle from an earlier use of the slot.
    // Generation 0 matches nothing, as the first use of a slot gets 1.
    TweenSlot* Find(TweenHandle handle) {
        if (handle.index >= slots.size()) return nullptr;
        TweenSlot& slot = slots[handle.index];
        return slot.live && slot.generation == handle.generation && handle.generation != 0 ? &slot : nullptr;
    }

    // Runs no callback: callers that want one move it out beforehand. The index stays in the order
    // until Compact, and a second call does nothing.
    void End(std::uint32_t index) {
        TweenSlot& slot = slots[index];
        if (!slot.live) return;
        slot.live = false;
        slot.object.Reset();
        slot.body.Reset();
        slot.options.onComplete = nullptr;
        slot.options.onKill = nullptr;
        slot.applyFloat = nullptr;
        slot.applyVector = nullptr;
    }

    // Ends a live tween as killed and gives its kill callback, for the caller
    // to run once nothing refers into the slots any more.
    std::function<void()> KillSlot(std::uint32_t index) {
        // Moved out before End, which clears it.
        std::function<void()> onKill = std::move(slots[index].options.onKill);
        End(index);
        return onKill;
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
        // The world's step first, whatever was used first: body tweens then
        // always run after it, and the body reaches each move in the next step.
        Physics::Install();
        // Two systems share the slots: this one takes frame tweens with the frame's delta, the
        // next takes body and path tweens with the fixed delta.
        Runtime::Get().AddSystem(FramePhase::AfterUpdate, [this] { Advance(false, Time::DeltaTime()); });
        Runtime::Get().AddSystem(FramePhase::FixedUpdateAfterComponents,
                                 [this] { Advance(true, Time::FixedDeltaTime()); });
        Runtime::Get().AddResetHook("engine.tween", [this] { Clear(); });
    }

    // Ends everything without running completion or kill callbacks.
    void Clear() {
        // Generations survive so handles from before stay stale.
        for (std::uint32_t i = 0; i < slots.size(); ++i) End(i);
        Compact();
    }

    // The eased share of the way after `elapsed` seconds, and whether the tween has ended then.
    static float ShareAt(const TweenSlot& slot, double elapsed, bool& ended) {
        const int loops = slot.options.loops;
        // Without a duration a finite tween ends in its first step after any delay, at the far
        // end, or at the start when an even number of Yoyo loops brings it back.
        if (slot.duration <= 0.0f) {
            ended = loops >= 0;
            const bool backLeg = slot.options.loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
            return backLeg ? 0.0f : 1.0f;
        }
        // A frame-time sum misses the end by rounding (ten 0.02 s steps are
        // not quite 0.2 s); within a microsecond counts as there.
        constexpr double kEndTolerance = 1e-6;
        double legs = elapsed / slot.duration;
        ended = loops >= 0 && elapsed + kEndTolerance >= static_cast<double>(slot.duration) * loops;
        if (ended) legs = loops;
        int leg = static_cast<int>(legs);
        float p = static_cast<float>(legs - leg);
        // Without this step a looping tween that lands exactly on a boundary would show the start
        // of the next leg and skip the end value.
        if (ended || (p == 0.0f && leg > 0)) {  // a leg boundary counts as the end of the leg before
            --leg;
            p = 1.0f;
        }
        const bool back = slot.options.loopType == LoopType::Yoyo && leg % 2 == 1;
        return Shape(slot.options, back ? 1.0f - p : p);
    }

    // A curve with at least one key replaces the ease.
    static float Shape(const TweenOptions& options, float p) {
        if (options.curve && options.curve->Length() > 0) return options.curve->Evaluate(p);
        return Evaluate(options.ease, p);
    }

    // A delayed tween's start: where its target stands once the delay is over.
    static void ReadStart(TweenSlot& slot, GameObject& object) {
        slot.started = true;
        Transform& transform = object.GetTransform();
        switch (slot.kind) {
            case TweenKind::LocalScale: slot.fromVector = transform.LocalScale(); break;
            case TweenKind::LocalPosition:
            case TweenKind::LocalJump: slot.fromVector = transform.LocalPosition(); break;
            case TweenKind::Axis: {
                glm::vec3 position = slot.onBody && slot.body.Get() ? slot.body.Get()->Position() : transform.Position();
                slot.from = AxisOf(position, slot.axis);
                break;
            }
            case TweenKind::RotateZ:
            case TweenKind::PunchZ: slot.fromRotation = transform.LocalRotation(); break;
            case TweenKind::Path:  // a path starts where the object stood when it was made
            case TweenKind::FloatValue:
            case TweenKind::VectorValue: break;  // values start where they were asked to
        }
    }

    // The punch's offset at progress p: vibrato swings under a linear fade,
    // the swings away from the punch scaled by the elasticity.
    static float PunchOffset(const TweenSlot& slot, float p) {
        if (p >= 1.0f) return 0.0f;
        float swing = std::sin(p * 3.14159265f * static_cast<float>(slot.vibrato));
        if (swing < 0.0f) swing *= slot.elasticity;
        return slot.degrees * swing * (1.0f - p);
    }

    static void ApplyRotation(const TweenSlot& slot, GameObject& object, float share, double elapsed) {
        float angle = slot.degrees * share;
        // A punch takes its progress from the time and not from the share, so ease and curve do
        // not affect it.
        if (slot.kind == TweenKind::PunchZ) {
            const float p = slot.duration > 0.0f ? static_cast<float>(elapsed / slot.duration) : 1.0f;
            angle = PunchOffset(slot, std::clamp(p, 0.0f, 1.0f));
        }
        // Multiplying on the right turns about the object's own z axis. The angle is scaled before
        // it becomes a rotation, so 720 degrees makes two full turns.
        object.GetTransform().SetLocalRotation(slot.fromRotation *
                                               glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
    }

    static void ApplyLocal(const TweenSlot& slot, GameObject& object, float share) {
        // The share is not clamped, so a Back ease carries the value beyond its target and
        // returns.
        const glm::vec3 value = slot.fromVector + (slot.toVector - slot.fromVector) * share;
        Transform& transform = object.GetTransform();
        if (slot.kind == TweenKind::LocalScale) {
            transform.SetLocalScale(value);
            return;
        }
        glm::vec3 position = value;
        if (slot.kind == TweenKind::LocalJump && share > 0.0f && share < 1.0f) {
            // Each jump is a parabola over its share of the way, 0 at both ends.
            const float along = share * static_cast<float>(slot.jumps);
            const float within = along - std::floor(along);
            position.y += slot.jumpPower * 4.0f * within * (1.0f - within);
        }
        transform.SetLocalPosition(position);
    }

    // One step along a path: the transform (and its body) to the point of
    // the share, turned to face the point lookAhead seconds further on.
    static void MoveAlongPath(TweenSlot& slot, GameObject& object, float share) {
        Transform& transform = object.GetTransform();
        const glm::vec3 at = slot.path.AtShare(share);
        transform.SetPosition(at);
        if (slot.lookAhead > 0.0f) {
            bool aheadEnded = false;
            const float aheadShare = ShareAt(slot, slot.elapsed + slot.lookAhead, aheadEnded);
            const glm::vec3 ahead = slot.path.AtShare(aheadShare);
            const glm::vec3 along = ahead - at;
            // Near the end both points meet and give no direction, so the object keeps its last
            // facing.
            if (glm::length(along) > 1e-5f) {
                const glm::vec3 forward = glm::normalize(along);
                // A nearly vertical direction cannot use y as its up vector, since the two would
                // be parallel; z takes its place.
                transform.LookAt(at + forward, std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
            }
        }
        // Comes after LookAt, so the body is given the new facing too.
        if (auto* body = object.GetComponent<Rigidbody>(); body && body->Enabled()) {
            body->MovePosition(at);
            body->MoveRotation(transform.Rotation());
        }
    }

    // One pass over the tweens of one time base. The loop steps the slots and only collects the
    // callbacks; they run afterwards in the order value functions, kill, update, complete. Compact
    // comes last, so the indices collected in updated and finished still name the same tweens
    // while callbacks add new ones.
    void Advance(bool physicsStep, double delta) {
        if (advancing) return;  // a callback that runs frames cannot re-enter a pass
        advancing = true;
        // Gathers the axes of one body, so that separate x and z tweens end in a single
        // MovePosition instead of two competing ones.
        struct BodyMove {
            Rigidbody* body;
            glm::vec3 position;
        };
        std::vector<BodyMove> moves;
        std::vector<std::uint32_t> finished;
        std::vector<std::uint32_t> updated;
        std::vector<std::function<void()>> killed;
        // Value tweens apply after the pass, as their functions may make tweens.
        std::vector<std::function<void()>> applied;
        // Tweens made by a callback during this pass wait for the next one.
        const std::size_t count = order.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = order[i];
            TweenSlot& slot = slots[index];
            if (!slot.live || slot.inPhysicsStep != physicsStep) continue;
            GameObject* object = slot.object.Get();
            Rigidbody* body = slot.body.Get();
            // The target is gone or switched off: killed.
            if (!object || !object->ActiveInHierarchy() || (slot.onBody && !body)) {
                if (std::function<void()> onKill = KillSlot(index)) killed.push_back(std::move(onKill));
                continue;
            }
            // Unscaled time applies to frame tweens only; the fixed step uses its own delta
            // whatever the option says.
            slot.elapsed += slot.options.unscaledTime && !physicsStep ? Time::UnscaledDeltaTime() : delta;
            if (slot.elapsed < 0.0) continue;  // still in its delay
            if (!slot.started) ReadStart(slot, *object);
            bool ended = false;
            const float share = ShareAt(slot, slot.elapsed, ended);
            const float value = slot.from + (slot.to - slot.from) * share;
            if (slot.kind == TweenKind::FloatValue) {
                // Copies the function and the value, so the call does not depend on the slot,
                // which may move when another function adds a tween.
                applied.push_back([apply = slot.applyFloat, value] { apply(value); });
            } else if (slot.kind == TweenKind::VectorValue) {
                const glm::vec3 vector = slot.fromVector + (slot.toVector - slot.fromVector) * share;
                applied.push_back([apply = slot.applyVector, vector] { apply(vector); });
            } else if (slot.kind == TweenKind::LocalScale || slot.kind == TweenKind::LocalPosition ||
                slot.kind == TweenKind::LocalJump) {
                ApplyLocal(slot, *object, share);
            } else if (slot.kind == TweenKind::RotateZ || slot.kind == TweenKind::PunchZ) {
                // An ended punch is given exactly its duration, so its offset is 0 and the object
                // is back at its starting rotation even if the summed time fell slightly short.
                ApplyRotation(slot, *object, share, ended ? slot.duration : slot.elapsed);
            } else if (slot.onPath) {
                MoveAlongPath(slot, *object, share);
            } else if (slot.onBody) {
                auto move = std::find_if(moves.begin(), moves.end(), [&](const BodyMove& m) { return m.body == body; });
                // Starts from the body's current position, so axes without a tween stay as they
                // are.
                if (move == moves.end()) move = moves.insert(moves.end(), BodyMove{body, body->Position()});
                AxisOf(move->position, slot.axis) = value;
            } else {
                // Read afresh for each tween, so tweens on different axes of one object add up
                // instead of undoing each other.
                glm::vec3 position = object->GetTransform().Position();
                AxisOf(position, slot.axis) = value;
                object->GetTransform().SetPosition(position);
            }
            if (ended) finished.push_back(index);
            if (slot.options.onUpdate) updated.push_back(index);
        }
        for (const auto& apply : applied) apply();
        for (const auto& onKill : killed) onKill();
        // Update callbacks before the end callbacks, after the pass has moved everything.
        for (std::uint32_t index : updated) {
            // An earlier callback may have killed this tween. The function is copied because it
            // may kill its own tween, or add one and move the slots, while it runs.
            if (!slots[index].live || !slots[index].options.onUpdate) continue;
            std::function<void()> onUpdate = slots[index].options.onUpdate;
            onUpdate();
        }
        for (const BodyMove& move : moves) move.body->MovePosition(move.position);
        // Callbacks last, so one that kills or adds tweens sees this pass done.
        for (std::uint32_t index : finished) {
            TweenSlot& slot = slots[index];
            if (!slot.live) continue;
            // Taken out before End clears it. Ending first means that IsActive is already false
            // inside the callback, and the slot is not touched after the call, which may have
            // moved it. The kill callback is dropped, so a completed tween does not run it.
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

namespace {

// Shared by scale and local moves. The start is read now; for a delayed tween ReadStart replaces
// it.
TweenHandle AddLocal(GameObject& target, TweenKind kind, glm::vec3 to, float duration, TweenOptions options) {
    TweenSlot slot;
    slot.kind = kind;
    slot.object = target.GetRef();
    slot.fromVector = kind == TweenKind::LocalScale ? target.GetTransform().LocalScale() : target.GetTransform().LocalPosition();
    slot.toVector = to;
    slot.duration = duration;
    slot.options = std::move(options);
    return TweenRunner::Get().Add(std::move(slot));
}

// A turn about the local z axis from the rotation the target has now.
TweenSlot RotationSlot(GameObject& target, TweenKind kind, float degrees, float duration, TweenOptions options) {
    TweenSlot slot;
    slot.kind = kind;
    slot.object = target.GetRef();
    slot.fromRotation = target.GetTransform().LocalRotation();
    slot.degrees = degrees;
    slot.duration = duration;
    slot.options = std::move(options);
    return slot;
}

}  // namespace

TweenHandle Tweens::ScaleTo(GameObject& target, glm::vec3 to, float duration, TweenOptions options) {
    return AddLocal(target, TweenKind::LocalScale, to, duration, std::move(options));
}

TweenHandle Tweens::LocalMoveTo(GameObject& target, glm::vec3 to, float duration, TweenOptions options) {
    return AddLocal(target, TweenKind::LocalPosition, to, duration, std::move(options));
}

TweenHandle Tweens::LocalRotateZBy(GameObject& target, float degrees, float duration, TweenOptions options) {
    return TweenRunner::Get().Add(RotationSlot(target, TweenKind::RotateZ, degrees, duration, std::move(options)));
}

TweenHandle Tweens::PunchRotationZ(GameObject& target, float degrees, float duration, int vibrato, float elasticity,
                                   TweenOptions options) {
    TweenSlot slot = RotationSlot(target, TweenKind::PunchZ, degrees, duration, std::move(options));
    slot.vibrato = std::max(1, vibrato);
    slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // One loop only, whatever the options say: PunchOffset takes its progress from the whole
    // elapsed time, not from a single leg.
    slot.options.loops = 1;
    return TweenRunner::Get().Add(std::move(slot));
}

TweenHandle Tweens::LocalJump(GameObject& target, glm::vec3 to, float power, int jumps, float duration,
                              TweenOptions options) {
    TweenSlot slot;
    slot.kind = TweenKind::LocalJump;
    slot.object = target.GetRef();
    slot.fromVector = target.GetTransform().LocalPosition();
    slot.toVector = to;
    slot.jumpPower = power;
    // At least one jump, so a count of zero or less still makes one arc.
    slot.jumps = std::max(1, jumps);
    slot.duration = duration;
    slot.options = std::move(options);
    return TweenRunner::Get().Add(std::move(slot));
}

TweenHandle Tweens::MoveAxis(GameObject& target, TweenAxis axis, float to, float duration, TweenOptions options) {
    // The kind stays at its default, Axis, which is what the last branch of Advance handles.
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
    // Steps with physics, and the tween is killed when either the body or its object is gone.
    slot.inPhysicsStep = true;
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

TweenHandle Tweens::Path(GameObject& target, std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    TweenSlot slot;
    slot.kind = TweenKind::Path;
    slot.onPath = true;
    slot.inPhysicsStep = true;
    slot.object = target.GetRef();
    slot.path.points.reserve(waypoints.size() + 1);
    // The path begins where the object stands now, and the waypoints follow.
    slot.path.points.push_back(target.GetTransform().Position());
    slot.path.points.insert(slot.path.points.end(), waypoints.begin(), waypoints.end());
    slot.path.resolution = std::max(1, options.resolution);
    slot.path.Build();
    slot.from = 0.0f;
    slot.to = 1.0f;
    // With no waypoints there is nowhere to go, so the tween ends in its first step and still runs
    // onComplete.
    slot.duration = waypoints.empty() ? 0.0f : duration;
    slot.lookAhead = options.lookAhead;
    slot.options.ease = options.ease;
    slot.options.onComplete = std::move(options.onComplete);
    return TweenRunner::Get().Add(std::move(slot));
}

TweenHandle Tweens::Value(GameObject& link, float from, float to, float duration, std::function<void(float)> apply,
                          TweenOptions options) {
    TweenSlot slot;
    slot.kind = TweenKind::FloatValue;
    slot.object = link.GetRef();
    slot.from = from;
    slot.to = to;
    slot.duration = duration;
    slot.options = std::move(options);
    // Advance calls the function without testing it, and calling an empty std::function throws; a
    // function that does nothing takes its place.
    slot.applyFloat = apply ? std::move(apply) : [](float) {};
    return TweenRunner::Get().Add(std::move(slot));
}

TweenHandle Tweens::Value(GameObject& link, glm::vec3 from, glm::vec3 to, float duration,
                          std::function<void(glm::vec3)> apply, TweenOptions options) {
    TweenSlot slot;
    slot.kind = TweenKind::VectorValue;
    slot.object = link.GetRef();
    slot.fromVector = from;
    slot.toVector = to;
    slot.duration = duration;
    slot.options = std::move(options);
    slot.applyVector = apply ? std::move(apply) : [](glm::vec3) {};
    return TweenRunner::Get().Add(std::move(slot));
}

// Also true while the tween waits out its delay.
bool Tweens::IsActive(TweenHandle handle) { return TweenRunner::Get().Find(handle) != nullptr; }

// False for a tween that has already ended, and then no callback runs. The target stays where the
// last step put it, and the kill callback runs after the slot has been ended, so it may start a
// new tween.
bool Tweens::Kill(TweenHandle handle) {
    TweenRunner& runner = TweenRunner::Get();
    if (!runner.Find(handle)) return false;
    if (std::function<void()> onKill = runner.KillSlot(handle.index)) onKill();
    return true;
}

int Tweens::ActiveCount() { return TweenRunner::Get().LiveCount(); }

}  // namespace Engine
