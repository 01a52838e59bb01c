/*
 * Counts frame time up to a lifetime and then destroys its own object; setting a new lifetime
 * restarts the count.
 */
#include "weapons/kinds/targeted_area_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"

namespace Quor::Weapons {

void TargetedAreaIndicator::Describe(Engine::Content::TypeBuilder<TargetedAreaIndicator>& type) {
    type.Field("lifeTimeSeconds", &TargetedAreaIndicator::lifeTimeSeconds);
}

void TargetedAreaIndicator::SetLifeTimeSeconds(float seconds) {
    lifeTimeSeconds = seconds;
    elapsed = 0.0f;
}

void TargetedAreaIndicator::Update() {
    if (ended) return;
    elapsed += static_cast<float>(Engine::Time::DeltaTime());
    if (elapsed < lifeTimeSeconds) return;
    // Latched so that a further Update before the object is gone does not request its destruction
    // again.
    ended = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::Weapons
