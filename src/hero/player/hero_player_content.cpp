/*
 * Registers the hero's component types and its skin list with the content registry under fixed
 * names. It also installs a small adapter through which the gameplay flow can change the hero's
 * revivable flag without calling PlayerController directly.
 */
#include "hero/player/hero_player_content.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "engine/content/registry.h"
#include "hero/player/chainsaw_references.h"
#include "hero/player/fenwo_kill_indicator.h"
#include "hero/player/fenwo_kill_marker.h"
#include "hero/player/laser_sight.h"
#include "hero/player/player_fx.h"
#include "hero/player/player_sfx.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_skin_list.h"

namespace Quor {

namespace {

// The gameplay flow sets the hero's revivable flag through this when it registers the hero.
class HeroAccess final : public IPlayerAccess {
public:
    void SetRevivable(PlayerController& hero, bool isRevivable) const override { hero.SetRevivable(isRevivable); }
};

}  // namespace

void RegisterHeroPlayerContent(Engine::Content::Registry& registry) {
    // The controller is handed this object's address, so it must outlive the call; a static local
    // lasts until the program ends. It holds no state, so one instance serves any hero passed to
    // it.
    static const HeroAccess access;
    GameplayController::UsePlayerAccess(&access);
    // The name is a separate string, so renaming the class does not change the name it is
    // registered under.
    registry.RegisterComponent<PlayerController>("PlayerController");
    registry.RegisterComponent<PlayerFx>("PlayerFx");
    registry.RegisterComponent<PlayerMeshAnim>("PlayerMeshAnim");
    registry.RegisterComponent<PlayerSfx>("PlayerSfx");
    registry.RegisterComponent<LaserSight>("LaserSight");
    registry.RegisterComponent<ChainsawReferences>("ChainsawReferences");
    registry.RegisterComponent<FenwoKillMarker>("FenwoKillMarker");
    registry.RegisterComponent<FenwoKillIndicator>("FenwoKillIndicator");
    registry.RegisterAsset<PlayerSkinList>("PlayerSkinList");
}

}  // namespace Quor
