#pragma once
// Parts the move and attack controller tests share: a hero a sight ray can
// find, a weapon that writes down its volleys, and a driver that steps one
// state in every physics step, as a machine does.

#include "combat/combatant.h"
#include "combat/health.h"
#include "enemies/state_machine/i_machine_parts.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/interface_ref.h"
#include "engine/object/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "hero/player/player_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/vec3.hpp>

#include <vector>

namespace AttackTesting {

inline constexpr int kWallLayer = 10;
inline constexpr int kPlayerLayer = 11;
inline constexpr int kOuterWallLayer = 21;
// What enemy sight rays may hit: walls, the hero, destructibles, outer walls.
inline constexpr int kSightMask = (1 << kWallLayer) | (1 << kPlayerLayer) | (1 << 20) | (1 << kOuterWallLayer);

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// A hero standing still, with the collider and tag sight rays look for.
inline Engine::GameObject& MakeHero(Quor::GameplayController& gameplay, glm::vec3 position) {
    static const NoReviveAccess access;
    Quor::GameplayController::UsePlayerAccess(&access);
    auto& hero = Engine::GameObject::Create("Hero");
    hero.SetActive(false);
    hero.SetTag("Player");
    hero.SetLayer(kPlayerLayer);
    hero.GetTransform().SetPosition(position);
    auto& capsule = hero.AddComponent<Engine::CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.8f);
    hero.AddComponent<Quor::Combat::Health>();
    hero.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    auto& player = hero.AddComponent<Quor::PlayerController>();
    hero.SetActive(true);
    gameplay.SetPlayer(player, true);
    return hero;
}

// A gun that writes down each volley the trigger lets through.
class RecordingWeapon : public Quor::Weapons::Weapon {
public:
    struct Volley {
        glm::vec3 spawnPoint;
        glm::vec3 direction;
        double time;
    };
    void SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override {
        volleys.push_back({spawnPoint, forwardDirection, Engine::Time::GetTime()});
    }
    std::vector<Volley> volleys;
};

// Steps one state in every physics step while it is set.
class StateDriver : public Engine::Component {
public:
    Engine::InterfaceRef<Quor::AI::States::IEnemyState> state;
    int steps = 0;

protected:
    void FixedUpdate() override {
        if (Quor::AI::States::IEnemyState* live = state.Get()) {
            live->StateUpdate();
            ++steps;
        }
    }
};

}  // namespace AttackTesting
