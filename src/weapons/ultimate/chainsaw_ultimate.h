#pragma once
// ChainsawUltimate: puts the hero into chainsaw mode for the ultimate's
// duration of physics time, then ends it as Deactivate does. Each chainsaw
// hit deals Damage, which the hero reads.

#include "weapons/ultimate/ultimate.h"

namespace Quor::Weapons::Ultimates {

class IChainsawHero;

class ChainsawUltimate : public Ultimate {
public:
    // The owner's Damage combined with this ultimate, rounded.
    int Damage();
    // Seconds of chainsaw mode left while active.
    float ChainsawTimer() const { return chainsawTimer; }

    static void Describe(Engine::Content::TypeBuilder<ChainsawUltimate>& type);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFixedUpdate() override;

private:
    // The hero the fighter belongs to, or nullptr.
    IChainsawHero* Hero() const;

    float chainsawTimer = 0.0f;
};

}  // namespace Quor::Weapons::Ultimates
