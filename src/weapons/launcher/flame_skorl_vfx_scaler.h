#pragma once
// FlameSkorlVfxScaler: on the flame effect; stretches the flame's particles
// to the launcher's range by starting them faster (or slower) than at the
// normal range, in proportion.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}
namespace Quor::Combat {
class Combatant;
}

namespace Quor::Weapons::Launchers {

class FlameSkorlerLauncher;

class FlameSkorlVfxScaler : public Engine::Component {
public:
    // Binds the effect to the launcher and its owner, then UpdateScale.
    void Init(Combat::Combatant& owner, FlameSkorlerLauncher& launcher);
    // Each system's start speed ← (launcher range / normalRange) × normalInitialSpeed.
    void UpdateScale();

    // For effects built in code.
    void SetSystemsToScale(std::vector<Engine::Ref<Engine::ParticleSystem>> systems) {
        systemsToScale = std::move(systems);
    }
    void SetNormal(float initialSpeed, float range) {
        normalInitialSpeed = initialSpeed;
        normalRange = range;
    }

    static void Describe(Engine::Content::TypeBuilder<FlameSkorlVfxScaler>& type);

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> systemsToScale;
    float normalInitialSpeed = 3.5f;
    float normalRange = 5.0f;
    Engine::Ref<FlameSkorlerLauncher> launcher;
    Engine::Ref<Combat::Combatant> owner;
    bool normalRangeLogged = false;
};

}  // namespace Quor::Weapons::Launchers
