#pragma once
// The hero's Health as the room's hurting pieces take it: through the
// gameplay controller's hero, or none before a hero stands.

namespace Quor::Combat {
class Health;
}

namespace Quor::LevelPieces {

Combat::Health* HeroHealth();

}  // namespace Quor::LevelPieces
