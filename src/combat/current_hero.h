#pragma once
// The level's hero as the pieces, controllers and ability kinds of a run
// reach it: through the gameplay controller, looked up at the moment of use.
// Both give nullptr when no level runs or no hero stands (yet, or any more).

namespace Quor {
class PlayerController;
}

namespace Quor::Combat {

class Health;

PlayerController* CurrentHero();
Health* HeroHealth();

}  // namespace Quor::Combat
