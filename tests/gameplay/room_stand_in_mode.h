#pragma once
// A game mode that only stands in a room: it hands the gameplay controller a
// level, a mode type and a total scale, and does nothing on any flow call
// but count the intros it heard end.
// Fixtures and benches that drive fighters by hand install it.

#include "engine/object/component.h"
#include "gameplay/i_game_mode.h"

#include <memory>
#include <vector>

namespace QuorTesting {

class RoomStandInMode final : public Engine::Component, public Quor::IGameMode {
public:
    Quor::Levels::Level* level = nullptr;
    Quor::ModeType type = Quor::ModeType::Testbed;
    float scale = 0.0f;
    int introsFinished = 0;

    Quor::ModeType ModeType() const override { return type; }
    Quor::Levels::Level* CurrentLevel() const override { return level; }
    const Quor::Levels::LevelAsset* CurrentLevelAsset() const override { return nullptr; }
    float TotalScale() const override { return scale; }
    int MaxPlayerLevel() const override { return 10; }
    int LevelUpCost() const override { return 100; }
    void Init(Quor::GameplayController&) override {}
    void TryGoToNextLevel() override {}
    bool HasNextLevel() const override { return false; }
    void IntroFinished() override { ++introsFinished; }
    void SelectAbilityFinished() override {}
    void PostPlayerLevelUp() override {}
    void PostGainedXp() override {}
    void EnemySpawned(Quor::AI::EnemyController*) override {}
    void EnemyDied(Quor::AI::EnemyController*) override {}
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> GetCurrentLoot() const override {
        return {};
    }
};

}  // namespace QuorTesting
