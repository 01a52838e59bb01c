#pragma once
// TestbedMode: the development room's game mode. The scene hands it to the
// gameplay controller (UseGameMode), then it runs one room: the hero is
// copied at Setup, the arena is built at LevelConstruction, the room's spawn
// points put their enemies in at InCombat, and the room stays in combat.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "gameplay/i_game_mode.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::Levels {
class LevelBuilder;
}

namespace Quor {

class PlayerController;
enum class GameplayState : int;

class TestbedMode : public Engine::Component, public IGameMode {
public:
    Quor::ModeType ModeType() const override { return ModeType::Testbed; }
    Levels::Level* CurrentLevel() const override { return currentLevel.get(); }
    const Levels::LevelAsset* CurrentLevelAsset() const override { return levelAsset.get(); }
    float TotalScale() const override { return 0.0f; }
    int MaxPlayerLevel() const override { return maxPlayerLevel; }
    int LevelUpCost() const override { return levelUpCost; }

    void Init(GameplayController& controller) override;
    // One room only: leaving it ends nothing.
    void TryGoToNextLevel() override {}
    bool HasNextLevel() const override { return false; }
    void IntroFinished() override {}
    void SelectAbilityFinished() override {}
    void PostPlayerLevelUp() override {}
    void PostGainedXp() override {}
    void EnemySpawned(AI::EnemyController*) override {}
    void EnemyDied(AI::EnemyController*) override {}
    std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>> GetCurrentLoot() const override { return {}; }

    // For scenes made in code: what to copy and build, set before the object wakes.
    void SetPlayerTemplate(Engine::TemplateRef value) { playerTemplate = std::move(value); }
    void SetLevelAsset(std::shared_ptr<Levels::LevelAsset> value) { levelAsset = std::move(value); }
    void SetStartOnFirstFrame(bool value) { startOnFirstFrame = value; }
    // Hands the mode to the scene's controller and enters Setup (done before
    // the first frame unless the scene turns that off).
    void StartRun();

    PlayerController* Player() const;
    Levels::LevelBuilder* Builder() const;

    static void Describe(Engine::Content::TypeBuilder<TestbedMode>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnteredState(GameplayState state);
    void CreatePlayer();
    void SpawnEnemies();
    GameplayController* Controller() const;

    Engine::TemplateRef playerTemplate;
    std::shared_ptr<Levels::LevelAsset> levelAsset;
    bool startOnFirstFrame = true;
    int maxPlayerLevel = 50;
    int levelUpCost = 100;
    Engine::Ref<GameplayController> controller;
    Engine::Ref<Levels::LevelBuilder> builder;
    Engine::InterfaceRef<PlayerController> player;
    std::shared_ptr<Levels::Level> currentLevel;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
