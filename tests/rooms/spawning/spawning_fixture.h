#pragma once
// A room run the way a mode runs it, for the spawners: the engine on a manual
// clock, every content type registered, a gameplay controller whose mode
// reports the built room, a level builder, and an enemy registry joined from
// an enemy list and a catalogue the test chooses. The states are driven
// directly: Construct builds the room inside LevelConstruction, Enter moves on.

#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/test_game_mode.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "levels/level_config.h"
#include "levels/piece_configs.h"
#include "rooms/spawning/enemy_registry_source.h"
#include "server/registries/enemy_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace SpawningTesting {

using State = Quor::GameplayState;

class RoomMode : public QuorTesting::TestGameMode {
public:
    Quor::Levels::Level* level = nullptr;
    Quor::Levels::Level* CurrentLevel() const override { return level; }
    const Quor::Levels::LevelAsset* CurrentLevelAsset() const override { return level ? level->Source().get() : nullptr; }
};

class FixedRegistry final : public Quor::LevelPieces::IEnemyRegistrySource {
public:
    std::unique_ptr<Quor::Registries::EnemyRegistry> registry;
    const Quor::Registries::EnemyRegistry* CurrentEnemyRegistry() const override { return registry.get(); }
};

// The run's objects; the fixtures below choose the content root.
class RoomRun {
protected:
    // Call after the content root is set and the content types registered.
    void StartRun();
    void EndRun();

    // The registry of the listed (catalogue id, template path) pairs, every id also in the catalogue.
    void UseEnemies(const std::vector<std::pair<int, std::string>>& enemies);
    // Builds the room inside LevelConstruction (entered first), the room
    // still built destroyed before.
    Quor::Levels::Level& Construct(std::shared_ptr<Quor::Levels::LevelAsset> asset);
    // ChangeState on the controller.
    void Enter(State state);
    // LevelConstruction → PreCombat → InCombat, the room built in between.
    Quor::Levels::Level& RunToCombat(std::shared_ptr<Quor::Levels::LevelAsset> asset);
    // A hero-tagged box on a kinematic body at the position.
    Engine::GameObject& MakeHeroBody(glm::vec3 position);

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* controller = nullptr;
    RoomMode* mode = nullptr;
    Quor::Levels::LevelBuilder* builder = nullptr;
    FixedRegistry enemies;
};

// Small authored templates in a scratch content root:
//   templates/marker (SpawnPoint), templates/boss_marker (BossSpawnPoint),
//   templates/line (CombatStartLine), templates/line_own (with its own box),
//   enemies/imp (no effect), enemies/imp_fx (a spawn effect shown 0.5 s first),
//   enemies/boss_imp (carries Boss), enemies/hollow (no EnemyController), fx/puff.
class SpawningFixture : public ContentTesting::ScratchContentFixture, protected RoomRun {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of 1/60 s.
    void Frames(int count) { ScratchContentFixture::Frames(count); }
    // A room of that size with one piece per (template, cell, config).
    struct Placed {
        std::string piece;
        glm::ivec2 cell;
        std::shared_ptr<Quor::Levels::PieceConfig> config;
    };
    std::shared_ptr<Quor::Levels::LevelAsset> Room(std::vector<Placed> pieces, glm::ivec2 size = {11, 22});
    // A SpawnPointData naming an enemy template path, with an optional trigger.
    static std::shared_ptr<Quor::Levels::PieceConfig> Spawn(const std::string& enemy,
                                                             std::shared_ptr<Quor::LevelPieces::SpawnTrigger> trigger = nullptr);
    // A room configuration with waves on.
    static std::shared_ptr<Quor::Levels::QuorLevelConfig> WavesConfig(int numWaves, float maxWaveTime = 20.0f) {
        auto config = std::make_shared<Quor::Levels::QuorLevelConfig>();
        config->waveConfig.wavesEnabled = true;
        config->waveConfig.numWaves = numWaves;
        config->waveConfig.maxWaveTime = maxWaveTime;
        return config;
    }
    bool Logged(Engine::Log::Level level, std::string_view text) const { return sink->Contains(level, text); }
};

}  // namespace SpawningTesting
