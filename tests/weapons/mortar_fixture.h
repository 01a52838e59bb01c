#pragma once
// Fixture of the mortar shell tests: the collider fixture's engine, flow and
// hero helpers, the shell registered, and a mode whose room is 20 × 20 tiles
// of 1 from the origin, so shells drawn in it land over x and z in [-0.5, 19.5].

#include "collider_fixture.h"

#include "engine/random/random.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "weapons/mortars/mortar.h"
#include "gameplay/room_stand_in_mode.h"

#include <memory>

namespace MortarTesting {

using namespace ColliderTesting;

// More steps than any shell here takes to land.
inline constexpr int kStepLimit = 400;

class MortarFixture : public ColliderFixture {
protected:
    void SetUp() override {
        ColliderFixture::SetUp();
        Engine::Content::Registry::Get().RegisterComponent<Mortar>("Mortar");
        auto asset = std::make_shared<Quor::Levels::LevelAsset>();
        asset->size = {20, 20};
        room = std::make_unique<Quor::Levels::Level>(asset);
        mode = &Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
        mode->level = room.get();
        controller->UseGameMode(*mode);
    }
    void TearDown() override {
        ColliderFixture::TearDown();
        room.reset();
    }

    // Leases a shell from the named template and fires it for the spawner;
    // a RandomInLevel shell lands at (x, 0, z).
    Mortar& FireAt(const std::string& templateName, Combatant* spawner, float x, float z, int damage = 30,
                   float splashRadius = 2.0f, float speed = 50.0f) {
        Engine::Random::Script({x, z});
        return Fire(templateName, spawner, damage, splashRadius, speed);
    }
    Mortar& Fire(const std::string& templateName, Combatant* spawner, int damage = 30, float splashRadius = 2.0f,
                 float speed = 50.0f) {
        Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template(templateName));
        auto& shell = *object.GetComponent<Mortar>();
        shell.Initialize(spawner, splashRadius, damage, speed);
        return shell;
    }
    bool IsLive(Mortar& shell) const { return controller->ActiveMortars().Contains(&shell); }
    // Steps until the shell has left the live set, at most `limit`; the steps taken.
    int StepsUntilLanded(Mortar& shell, int limit = kStepLimit) {
        int steps = 0;
        while (IsLive(shell) && steps < limit) {
            Steps(1);
            ++steps;
        }
        return steps;
    }
    std::size_t Leased(const std::string& templateName) {
        return Quor::Utils::PoolManager::Instance().LaneSize(Template(templateName));
    }

    std::unique_ptr<Quor::Levels::Level> room;
    QuorTesting::RoomStandInMode* mode = nullptr;
};

}  // namespace MortarTesting
