/*
 * Runs a floor marker's growth and its end from one timer. Awake fixes the growth values and hides
 * the image, then Update scales it each frame and destroys the object once the lifetime has
 * passed.
 */
#include "presentation/indicators/targeted_area_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/tween/ease.h"

#include <glm/vec3.hpp>

namespace Quor {

namespace {
// The ease of the engine's tweens when none is chosen.
constexpr Engine::Ease kGrowthEase = Engine::Ease::OutQuad;
}  // namespace

void TargetedAreaIndicator::Awake() {
    if (!indicator) Engine::Log::Warning("{0} has no indicator image", Name());
    // Without growth the image keeps the scale it already has, and size is not applied.
    if (!expandOverLife || !indicator) return;
    // Copies, so that SetLifeTimeSeconds and SetSize leave a running growth unchanged.
    growTime = lifeTimeSeconds;
    growSize = size;
    growing = true;
    indicator->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void TargetedAreaIndicator::Update() {
    timer += static_cast<float>(Engine::Time::DeltaTime());
    if (growing) {
        if (Engine::GameObject* image = indicator.Get()) {
            // A lifetime of 0 or less reaches the full size at once.
            const float progress = growTime > 0.0f ? timer / growTime : 1.0f;
            // OutQuad is fast at first: with size 0.5, half the time gives 0.5 * 0.75 = 0.375.
            image->GetTransform().SetLocalScale(glm::vec3(growSize * Engine::Evaluate(kGrowthEase, progress)));
            growing = progress < 1.0f;
        } else {
            growing = false;
        }
    }
    // Reads the live lifetime: if 1 becomes 3 after Awake, growth ends at 1 second and the object
    // at 3.
    if (timer >= lifeTimeSeconds) Engine::Destroy(GetGameObject());
}

void TargetedAreaIndicator::Describe(Engine::Content::TypeBuilder<TargetedAreaIndicator>& type) {
    type.Field("indicator", &TargetedAreaIndicator::indicator)
        .Field("LifeTimeSeconds", &TargetedAreaIndicator::lifeTimeSeconds)
        .Field("Size", &TargetedAreaIndicator::size)
        .Field("ExpandOverLife", &TargetedAreaIndicator::expandOverLife);
}

}  // namespace Quor
