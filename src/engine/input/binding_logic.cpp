/*
 * Turns raw control readings into action values and phases. Processors and the composite shape
 * vectors, while Interaction is a small state machine that turns presses and releases into
 * Started, Performed and Canceled steps. OnActuation takes the changes of the control and OnTick
 * the passing of time; both share stage, stageStart and taps, and their times must come from the
 * same clock as the durations.
 */
#include "engine/input/binding_logic.h"

#include "engine/input/input_devices.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Input {

glm::vec2 StickDeadzone::Apply(glm::vec2 value) const {
    const float length = glm::length(value);
    // Written as a negated comparison so that a NaN length also reads as rest. The second test
    // prevents a division by zero when min is zero or less.
    if (!(length >= min) || length <= 0.0f) return glm::vec2(0.0f);
    // A band of zero width (max <= min) reads every length past min as full.
    const float scaled = max > min ? std::min(1.0f, (length - min) / (max - min)) : 1.0f;
    // Keeps the direction and rescales the length: with min 0.2 and max 0.8, a length of 0.5
    // becomes 0.5, 0.2 becomes 0 and 0.8 or more becomes 1.
    return value / length * scaled;
}

std::optional<StickDeadzone> MakeProcessor(const NamedParameters& entry) {
    if (entry.name != "StickDeadzone") return std::nullopt;
    StickDeadzone deadzone;
    // A parameter missing from the entry keeps the struct's default.
    deadzone.min = entry.Get("min", deadzone.min);
    deadzone.max = entry.Get("max", deadzone.max);
    return deadzone;
}

InputValue ApplyProcessors(const std::vector<StickDeadzone>& processors, InputValue value) {
    // Without processors the value passes through as it is; otherwise it is rebuilt from its
    // vector alone.
    if (processors.empty()) return value;
    glm::vec2 vector = value.vector;
    for (const StickDeadzone& processor : processors) vector = processor.Apply(vector);
    return InputValue::Vector(vector);
}

InputValue Vector2Composite::Read(const Devices& devices) const {
    auto part = [&](const std::optional<ControlPath>& control) {
        return control ? std::clamp(ReadControl(*control, devices).scalar, 0.0f, 1.0f) : 0.0f;
    };
    // Opposite parts cancel out, and an unbound part counts as 0.
    glm::vec2 value(part(right) - part(left), part(up) - part(down));
    const float length = glm::length(value);
    // Normalising a vector at rest keeps it at rest (no division by zero).
    if (normalize && length > 0.0f) value /= length;
    return InputValue::Vector(value);
}

std::optional<Interaction> Interaction::Make(const NamedParameters& entry) {
    Interaction interaction;
    if (entry.name == "Press") {
        interaction.kind = Kind::Press;
        // Behaviour 0 performs on the press, 1 on the release and 2 on both; the fraction is cut
        // off before the range check.
        interaction.behavior = static_cast<int>(entry.Get("behavior", 0.0f));
        if (interaction.behavior < 0 || interaction.behavior > 2) return std::nullopt;
    } else if (entry.name == "Tap") {
        interaction.kind = Kind::Tap;
        interaction.duration = entry.Get("duration", interaction.duration);
    } else if (entry.name == "MultiTap") {
        interaction.kind = Kind::MultiTap;
        interaction.tapTime = entry.Get("tapTime", interaction.tapTime);
        interaction.tapDelay = entry.Get("tapDelay", interaction.tapDelay);
        // At least one tap is needed, and fractions are cut off, so 2.9 means 2.
        interaction.tapCount = std::max(1, static_cast<int>(entry.Get("tapCount", 2.0f)));
    } else {
        return std::nullopt;
    }
    const float pressPoint = entry.Get("pressPoint", kDefaultPressPoint);
    // Zero, a negative number or NaN falls back to the default press point.
    interaction.pressPoint = pressPoint > 0.0f ? pressPoint : kDefaultPressPoint;
    return interaction;
}

void Interaction::Reset() {
    stage = Stage::Idle;
    stageStart = 0.0;
    taps = 0;
}

// Advances the state for a press or release and returns the resulting steps in order, possibly
// none. A repeated press without a release between changes nothing. The flag is true on the step
// that closes the interaction.
std::vector<InteractionStep> Interaction::OnActuation(bool pressed, double now) {
    using P = InputActionPhase;
    std::vector<InteractionStep> steps;
    switch (kind) {
        case Kind::Press:
            if (pressed && stage == Stage::Idle) {
                stage = Stage::WaitingForRelease;
                steps.push_back({P::Started, false});
                if (behavior != 1) steps.push_back({P::Performed, false});
            } else if (!pressed && stage == Stage::WaitingForRelease) {
                stage = Stage::Idle;
                if (behavior != 0) steps.push_back({P::Performed, false});
                // Canceled closes every press here, also after a Performed, which is why Performed
                // carries false.
                steps.push_back({P::Canceled, true});
            }
            break;
        case Kind::Tap:
            if (pressed && stage == Stage::Idle) {
                stage = Stage::Pressed;
                stageStart = now;
                steps.push_back({P::Started, false});
            } else if (!pressed) {
                // A release exactly at duration still counts as a tap. If OnTick has already
                // cancelled it, the stage is WaitingForRelease and the release only returns it to
                // Idle.
                if (stage == Stage::Pressed)
                    steps.push_back(now - stageStart <= duration ? InteractionStep{P::Performed, true}
                                                                 : InteractionStep{P::Canceled, true});
                stage = Stage::Idle;
            }
            break;
        case Kind::MultiTap:
            if (pressed) {
                if (stage == Stage::Idle) {
                    stage = Stage::Pressed;
                    stageStart = now;
                    taps = 0;
                    steps.push_back({P::Started, false});
                } else if (stage == Stage::WaitingForNextTap) {
                    stage = Stage::Pressed;
                    // The clock restarts for each tap, while taps keeps its count from the earlier
                    // ones.
                    stageStart = now;
                }
            } else if (stage == Stage::Pressed) {
                if (now - stageStart > tapTime) {
                    Reset();
                    steps.push_back({P::Canceled, true});
                } else if (++taps >= tapCount) {
                    Reset();
                    steps.push_back({P::Performed, true});
                } else {
                    stage = Stage::WaitingForNextTap;
                    stageStart = now;
                }
            } else if (stage == Stage::WaitingForRelease) {
                // The long hold was already cancelled in OnTick, so this release adds no step.
                Reset();
            }
            break;
    }
    return steps;
}

// Reports time running out while the control itself does not change. Press has no time limit and
// gives no steps here.
std::vector<InteractionStep> Interaction::OnTick(double now) {
    using P = InputActionPhase;
    std::vector<InteractionStep> steps;
    if (kind == Kind::Tap && stage == Stage::Pressed && now - stageStart > duration) {
        // Not Idle, because the control is still held: the release must come before a new press
        // can start.
        stage = Stage::WaitingForRelease;
        steps.push_back({P::Canceled, true});
    } else if (kind == Kind::MultiTap) {
        if (stage == Stage::Pressed && now - stageStart > tapTime) {
            stage = Stage::WaitingForRelease;
            taps = 0;
            steps.push_back({P::Canceled, true});
        } else if (stage == Stage::WaitingForNextTap && now - stageStart > tapDelay) {
            // The control is already up while waiting for the next tap, so this goes straight back
            // to Idle.
            Reset();
            steps.push_back({P::Canceled, true});
        }
    }
    return steps;
}

}  // namespace Engine::Input
