#pragma once
// LaserSight: the aiming line of an enemy's beam attack, from its firing
// point towards its target, cut short where a blocking object is hit. The
// beam attack configures it, picks the firing-angle offset of each attack and
// feeds the aiming progress; the sight only draws.

#include "engine/anim/animation_curve.h"
#include "engine/render/line_renderer.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class GameObject;
class LineRenderer;
}  // namespace Engine

namespace Quor {

class LaserSight : public Engine::Component {
public:
    static constexpr int MaxNumOfLinePositions = 2;

    bool IsActive = false;
    float Range = 0.0f;
    Engine::Ref<Engine::GameObject> Target;
    float TargetAndFiringOffset = 0.0f;
    float TargetAngleCurrentOffset = 0.0f;  // degrees
    float TargetAngleMinOffset = 0.0f;
    float TargetAngleMaxOffset = 0.0f;
    glm::vec3 VisualDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 CombatDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 StartPosition{0.0f};

    // The angle offset of this attack, drawn from the min..max range (both ends included).
    void PickFiringAngle();
    // Line width from the focus curve over the aiming progress (0..1); the
    // minimum width without a curve.
    void UpdateLaser(float normalizedLifeTime);

    Engine::LineRenderer* Line() const { return laserSightLine.Get(); }
    void SetLine(Engine::LineRenderer* line);
    void SetBlockingLayers(int mask) { blockingLayers = mask; }
    void SetHeightOffset(float value) { heightOffset = value; }
    void SetWidthScalars(float minimum, float maximum) {
        minWidthScalar = minimum;
        maximumWidthScalar = maximum;
    }
    void SetFocusCurve(Engine::AnimationCurve curve) { laserFocusCurve = std::move(curve); }
    const std::array<glm::vec3, MaxNumOfLinePositions>& LinePositions() const { return laserSightLinePositions; }

    static void Describe(Engine::Content::TypeBuilder<LaserSight>& type);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    int blockingLayers = 0;
    Engine::Ref<Engine::LineRenderer> laserSightLine;
    float heightOffset = 0.0f;
    float maximumWidthScalar = 2.0f;
    float minWidthScalar = 1.0f;
    Engine::AnimationCurve laserFocusCurve;
    std::array<glm::vec3, MaxNumOfLinePositions> laserSightLinePositions{};
};

}  // namespace Quor
