#pragma once
// TargetedAreaIndicator: a ground marker of where something will land; it
// removes its object once its lifetime has run out (frame time).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Quor::Weapons {

class TargetedAreaIndicator : public Engine::Component {
public:
    float LifeTimeSeconds() const { return lifeTimeSeconds; }
    // Restarts the count from now.
    void SetLifeTimeSeconds(float seconds);
    static void Describe(Engine::Content::TypeBuilder<TargetedAreaIndicator>& type);

protected:
    void Update() override;

private:
    float lifeTimeSeconds = 1.0f;
    float elapsed = 0.0f;
    bool ended = false;
};

}  // namespace Quor::Weapons
