#pragma once
// A stand-in for an enemy's root component: it makes its object an enemy
// for the body and says whether it flies.

#include "combat/i_combat_enemy.h"
#include "enemies/body/i_flying_enemy.h"
#include "engine/object/component.h"

namespace BodyTesting {

class TestEnemy : public Engine::Component, public Quor::Combat::ICombatEnemy, public Quor::AI::IFlyingEnemy {
public:
    Quor::Combat::Combatant* GetCombatant() const override { return nullptr; }
    Quor::Combat::Health* GetHealth() const override { return nullptr; }
    bool IsStaggered() const override { return false; }
    bool IsTargetable() const override { return true; }
    void TargetEnemy(bool) override {}
    Engine::GameObject& EnemyObject() const override { return GetGameObject(); }
    Engine::Transform& EnemyTransform() const override { return GetTransform(); }
    glm::vec3 CombatPosition() const override { return GetTransform().Position(); }
    float DistanceToPlayer() const override { return 0.0f; }
    void HitWithShockwave(glm::vec3, bool) override {}
    bool IsFlying() const override { return flying; }
    bool flying = false;
};

}  // namespace BodyTesting
