#pragma once
// A room run for the room-wide mechanics: the spawners' room run with a wave
// controller and a radiation zone in the scene, enemies made directly, and
// a hero with health on demand.

#include "rooms/spawning/spawning_fixture.h"

#include "combat/health.h"
#include "enemies/enemy_controller.h"
#include "rooms/waves/radiation_controller.h"
#include "rooms/waves/wave_controller.h"

#include <vector>

namespace WavesTesting {

using State = Quor::GameplayState;

class WavesFixture : public SpawningTesting::SpawningFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An enemy the flow lists, as one that started.
    Quor::AI::EnemyController& MakeEnemy();
    // The hero, with 100 health and what the zone hurts, standing at position;
    // withHealth false leaves the Health out.
    Engine::GameObject& MakeHero(glm::vec3 position, bool withHealth = true,
                                 Quor::Combat::DamageType resisted = Quor::Combat::DamageType::None);
    // Runs whole frames of 0.1 s for that long.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    void Frames(int count, double seconds = 1.0 / 60.0) { ScratchContentFixture::Frames(count, seconds); }

    Quor::LevelPieces::WaveController* waves = nullptr;
    Quor::LevelPieces::RadiationController* radiation = nullptr;
    std::vector<int> started;
    std::vector<int> ended;
    // Started and ended in one order, as "S1" and "E1".
    std::vector<std::string> order;

private:
    Engine::Subscription startedHeard;
    Engine::Subscription endedHeard;
};

}  // namespace WavesTesting
