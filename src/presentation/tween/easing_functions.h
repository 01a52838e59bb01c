#pragma once
// Ease functions: Sample(t, d, b, c) is the value after t of d seconds on the
// way from b by the change c. t is clamped to [0, d] first, so the last
// sample lands exactly on b + c.

#include "engine/anim/animation_curve.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Quor::Tween {

template <typename T>
class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;
    virtual T Sample(float t, float d, T b, T c) const = 0;
};

class Linear final : public IEasingFunction<glm::vec3> {
public:
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;
};

class InOutQuint final : public IEasingFunction<glm::vec3> {
public:
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;
};

// Starts one 1024th of the way along (2^-10 at t = 0).
class InExpo final : public IEasingFunction<glm::vec3> {
public:
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;
};

class OutCirc final : public IEasingFunction<glm::vec3> {
public:
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;
};

// Overshoots the target by about 10 % of the change before settling on it.
class OutBack final : public IEasingFunction<glm::vec3> {
public:
    static constexpr float OutBackConst = 1.70158f;
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;
};

// b + c × curve(t / d); without a curve the value stays at b.
class Custom final : public IEasingFunction<glm::vec3> {
public:
    void SetCurve(const Engine::AnimationCurve& value) { curve = value; }
    bool HasCurve() const { return curve.has_value(); }
    glm::vec3 Sample(float t, float d, glm::vec3 b, glm::vec3 c) const override;

private:
    std::optional<Engine::AnimationCurve> curve;
};

}  // namespace Quor::Tween
