#pragma once
// Where the run abilities and the hero find what they read of the run: the
// level's ability tuning (or the defaults when no level runs or none is set)
// and the hero. Both are looked up at the moment of use, never kept.

#include "combat/current_hero.h"  // CurrentHero(), the hero they act on

namespace Quor {
class AbilityConfig;
class GameplayController;
}  // namespace Quor

namespace Quor::Combat {

// The gameplay controller's ability configuration, or one with every default.
const AbilityConfig& AbilityTuning();
// The same for the given controller (nullptr: the defaults).
const AbilityConfig& AbilityTuning(const GameplayController* gameplay);

}  // namespace Quor::Combat
