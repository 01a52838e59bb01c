/*
 * Runs a pillar trap as a chain of two tweens. Activate switches the trap on and starts the drop,
 * whose completion starts the wait and the rise, whose completion ends the cycle. With the default
 * times a cycle lasts 0.5 + 1 + 2 = 3.5 seconds.
 */
#include "rooms/hazards/crush_trap.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"

#include <utility>

namespace Quor::LevelPieces {

void CrushTrap::Activate() {
    SetActive(true);
    StartCrush();
}

void CrushTrap::StartCrush() {
    Engine::GameObject* pillar = pillarTransform.Get();
    if (!pillar) {
        // Nothing to move: the cycle ends at once so the button is not held.
        Engine::Log::Error("CrushTrap {0} has no pillar", Name());
        EndTrap();
        return;
    }
    // The callbacks hold the trap by Ref: the tween lives on the pillar.
    Engine::Ref<CrushTrap> self{*this};
    Engine::TweenOptions options;
    options.ease = crushEase;
    options.onComplete = [self] {
        // The Ref gives null once the trap is gone, so a tween that outlives it ends without a
        // call.
        if (CrushTrap* trap = self.Get()) trap->EndCrush();
    };
    Engine::Tweens::LocalMoveTo(*pillar, crushPosition, crushTime, std::move(options));
}

void CrushTrap::EndCrush() {
    Engine::GameObject* pillar = pillarTransform.Get();
    if (!pillar) return;
    Engine::Ref<CrushTrap> self{*this};
    Engine::TweenOptions options;
    options.ease = openEase;
    // The wait at the bottom is the delay of the rising tween, so no separate timer is needed.
    options.delay = waitTime;
    options.onComplete = [self] {
        if (CrushTrap* trap = self.Get()) trap->EndTrap();
    };
    // The rise ends at the local origin, not at a saved start, so the pillar has to be authored at
    // local zero to return to its place.
    Engine::Tweens::LocalMoveTo(*pillar, glm::vec3(0.0f), openTime, std::move(options));
}

void CrushTrap::EndTrap() {
    SetActive(false);
    Deactivate();
}

void CrushTrap::Describe(Engine::Content::TypeBuilder<CrushTrap>& type) {
    type.Inherit<Trap>()
        .Field("pillarTransform", &CrushTrap::pillarTransform)
        .Field("crushPosition", &CrushTrap::crushPosition)
        .Field("crushTime", &CrushTrap::crushTime)
        .Field("crushEase", &CrushTrap::crushEase)
        .Field("waitTime", &CrushTrap::waitTime)
        .Field("openTime", &CrushTrap::openTime)
        .Field("openEase", &CrushTrap::openEase);
}

}  // namespace Quor::LevelPieces
