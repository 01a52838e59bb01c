#pragma once
// Fixture of the combat-collider and contact-damage tests: the shot fixture's
// engine and flow, the colliders registered, a hero the flow knows, and
// helpers that build trigger volumes and fighters with bodies in code.

#include "shot_fixture.h"

#include "combat/combat_damage.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "gameplay/i_player_access.h"
#include "hero/player/player_controller.h"
#include "weapons/colliders/colliders_content.h"

#include <vector>

namespace ColliderTesting {

using namespace ShotTesting;

class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// Every hit a fighter's Health took, as the result its event carried.
struct HitLog {
    std::vector<int> damages;
    Engine::Subscription subscription;
    int Total() const {
        int sum = 0;
        for (int d : damages) sum += d;
        return sum;
    }
};

class ColliderFixture : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        RegisterCollidersContent(Engine::Content::Registry::Get());
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
    }

    // The hero at `position`: tagged "Player", a 1 × 2 × 1 box on a
    // kinematic body, entity id 42, known to the flow.
    Combatant& MakeHero(glm::vec3 position, int maxHealth = 10000) {
        auto& object = Engine::GameObject::Create("Hero");
        object.SetActive(false);
        object.SetTag("Player");
        object.SetLayer(static_cast<int>(Layer::Player));
        object.GetTransform().SetPosition(position);
        object.AddComponent<PropHealthProvider>().SetHealthData(Data(maxHealth));
        object.AddComponent<Health>();
        auto& fighter = object.AddComponent<Combatant>();
        fighter.SetCombatLayers(nullptr, CombatLayerType::Player);
        fighter.SetBaseValues(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        fighter.SetEntityId(42);
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
        AddBody(object);
        auto& hero = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        controller->SetPlayer(hero, true);
        Steps(1);  // the Health takes its values at the end of its first frame
        return fighter;
    }

    // A fighter with a box on a kinematic body, so still volumes see it.
    // Its Health takes maxHealth at the end of the first frame.
    Combatant& MakeBodyFighter(const std::string& name, glm::vec3 position, int entityId, int maxHealth = 1000) {
        Combatant& fighter = MakeFighter(name, position, CombatLayerType::Enemy, entityId);
        fighter.GetGameObject().GetComponent<PropHealthProvider>()->SetHealthData(Data(maxHealth));
        fighter.GetGameObject().AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
        AddBody(fighter.GetGameObject());
        Steps(1);  // the Health takes its values at the end of its first frame
        return fighter;
    }

    static void AddBody(Engine::GameObject& object) {
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
    }

    // A trigger box of the given size at `position` carrying a T, made inactive
    // so the caller can set it up, then activated.
    template <class T>
    T& MakeVolume(glm::vec3 position, glm::vec3 size, Engine::Transform* parent = nullptr) {
        auto& object = Engine::GameObject::Create("Volume", parent);
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        T& component = object.AddComponent<T>();
        object.SetActive(true);
        return component;
    }

    static void Track(Combatant& fighter, HitLog& log) {
        log.subscription = fighter.GetHealth()->HealthReduced.Subscribe(
            [&log](const CombatDamageResult& result, Engine::Transform&) { log.damages.push_back(result.TrueDamage()); });
    }
    static int Lost(const Combatant& fighter, int maxHealth = 1000) {
        return maxHealth - fighter.GetHealth()->CurrentHealth();
    }
};

}  // namespace ColliderTesting
