#include "weapons/projectiles/clear_effects.h"

#include "core/pool_manager.h"
#include "engine/object/game_object.h"

namespace Quor::Combat::ClearEffects {

void Play(Engine::GameObject&, Kind) {
    // The default clear effects and sounds belong to the presentation area;
    // none is set in this build, so nothing shows.
}

void ReturnToPool(Engine::GameObject& object) { Utils::PoolManager::Instance().ReturnLeasedObj(object); }

}  // namespace Quor::Combat::ClearEffects
