#pragma once
// RandomTargeting: the launcher targeting that draws its target at random.

#include "weapons/launcher/launcher_targeting.h"

namespace Quor::Weapons::Launchers {

// Draws uniformly among the live enemies that are targetable and not
// staggered; with canSelectSameTarget cleared, never the present target.
class RandomTargeting : public LauncherTargeting {
public:
    void SelectTarget() override;

    bool CanSelectSameTarget() const { return canSelectSameTarget; }
    void SetCanSelectSameTarget(bool value) { canSelectSameTarget = value; }

    static void Describe(Engine::Content::TypeBuilder<RandomTargeting>& type);

private:
    bool canSelectSameTarget = true;
};

}  // namespace Quor::Weapons::Launchers
