#pragma once
// NpcSpawnPoint: the room piece that brings a non-player character when its
// room reaches PostCombat: the angel, the devil or the robot as its record
// says, or for DevilOrGizmet the devil while the hero's health share is at
// or above the configured requirement and the robot otherwise. It spawns at
// most once per room.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "levels/i_configurable_piece.h"
#include "levels/piece_configs.h"

#include <memory>

namespace Quor {
enum class GameplayState : int;
}
namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class NpcBase;

class NpcSpawnPoint : public Engine::Component, public Levels::IConfigurablePiece {
    // Cleared by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    // Raised when a point gave up without a character ("No NPC set to
    // spawn."): the chapter's count of characters still to come lets it go,
    // so the room can complete.
    static inline Engine::MulticastEvent<NpcSpawnPoint&> SpawnSettled{StaticEvents()};

    std::shared_ptr<Levels::PieceConfig> ConstructDefaultConfig() const override;
    void ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) override;

    void SpawnNpc();
    Engine::TemplateRef GetNpcToSpawn() const;
    bool ShouldSpawnDevil() const;

    bool HasSpawned() const { return hasSpawned; }
    // The character this point brought while it lives, or nullptr.
    NpcBase* SpawnedNpc() const;
    const std::shared_ptr<NpcSpawnPointData>& SpawnPointData() const { return spawnPointData; }

    static void Describe(Engine::Content::TypeBuilder<NpcSpawnPoint>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnteredState(GameplayState state);

    Engine::TemplateRef spawnEffects;
    Engine::TemplateRef angel;
    Engine::TemplateRef devil;
    Engine::TemplateRef gizmet;
    std::shared_ptr<Levels::Level> level;
    std::shared_ptr<NpcSpawnPointData> spawnPointData;
    bool hasSpawned = false;
    Engine::Ref<NpcBase> spawned;
    Engine::Subscription populated;
    Engine::Subscription enteredState;
};

}  // namespace Quor::LevelPieces
