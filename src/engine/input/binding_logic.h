#pragma once
// The pieces a binding is compiled into: processors that reshape a value,
// the 2DVector composite, and the interactions that time presses.

#include "engine/input/callback_context.h"
#include "engine/input/control_path.h"
#include "engine/input/input_value.h"
#include "engine/input/named_parameters.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Input {

// StickDeadzone(min, max): below min a stick reads zero; from min to max its
// length is rescaled to 0..1; beyond max it reads 1. The direction is kept.
struct StickDeadzone {
    float min = 0.125f;
    float max = 0.925f;
    glm::vec2 Apply(glm::vec2 value) const;
};

// A processor by name; none (logged by the caller) for a name we do not know.
std::optional<StickDeadzone> MakeProcessor(const NamedParameters& entry);
InputValue ApplyProcessors(const std::vector<StickDeadzone>& processors, InputValue value);

// 2DVector(normalize): (right - left, up - down) of its parts, made unit
// length when normalize is on (the default) and the vector is not zero.
struct Vector2Composite {
    bool normalize = true;
    std::optional<ControlPath> up, down, left, right;
    InputValue Read(const Devices& devices) const;
};

// One phase an interaction asks the action to enter; finished sends the
// action back to waiting after it.
struct InteractionStep {
    InputActionPhase phase;
    bool finished;
};

// Press(behavior, pressPoint): 0 press only (started and performed on press,
// canceled on release), 1 release only (started on press, performed and
// canceled on release), 2 press and release (started and performed on
// press, performed and canceled on release).
// Tap(duration, pressPoint): started on press, performed on a release
// within duration, canceled once held longer.
// MultiTap(tapTime, tapDelay, tapCount, pressPoint): tapCount taps, each
// released within tapTime and the next pressed within tapDelay of the last
// release, perform; anything slower cancels.
class Interaction {
public:
    enum class Kind { Press, Tap, MultiTap };

    // The interaction named so; none for a name we do not know.
    static std::optional<Interaction> Make(const NamedParameters& entry);

    Kind GetKind() const { return kind; }
    float PressPoint() const { return pressPoint; }
    // The press or release of the control at now.
    std::vector<InteractionStep> OnActuation(bool pressed, double now);
    // What the passing of time to now ends.
    std::vector<InteractionStep> OnTick(double now);
    void Reset();

private:
    enum class Stage { Idle, Pressed, WaitingForNextTap, WaitingForRelease };

    Kind kind = Kind::Press;
    float pressPoint = kDefaultPressPoint;
    int behavior = 0;
    float duration = 0.2f;
    float tapTime = 0.2f;
    float tapDelay = 0.75f;
    int tapCount = 2;

    Stage stage = Stage::Idle;
    double stageStart = 0.0;
    int taps = 0;
};

}  // namespace Engine::Input
