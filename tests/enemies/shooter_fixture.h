#pragma once
// A bare physics scene with a gameplay controller, a hero 5 units ahead of
// the origin, and shooters built as their templates build them: a fighter,
// a model with an animator (and named references), a body, the attack
// controller, a driver that steps it in every physics step, and a recording
// gun as its only weapon. Steps are 0.125 s (exact in binary) unless a test
// chooses another length.

#include "attack_test_parts.h"

#include "enemies/body/rigidbody_mover.h"
#include "engine/anim/animator.h"
#include "engine/log/capture_sink.h"
#include "engine/physics/component_test_scene.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AttackTesting {

class ShooterScene : public PhysicsTesting::ComponentScene {
protected:
    void SetUp() override {
        ComponentScene::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        gameplay = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        hero = &MakeHero(*gameplay, {0, 0, 5});
        UseStep(0.125);
    }
    void TearDown() override {
        ComponentScene::TearDown();
        sink.reset();
    }

    struct Parts {
        Engine::GameObject* object = nullptr;
        Quor::Combat::Combatant* fighter = nullptr;
        Engine::Animator* animator = nullptr;
        Quor::VisualComponents* visuals = nullptr;
        Quor::AI::RigidbodyMover* body = nullptr;
        RecordingWeapon* weapon = nullptr;
        StateDriver* driver = nullptr;
    };
    struct Options {
        glm::vec3 position{0.0f};
        bool model = true;
        // A kinematic body under a RigidbodyMover (a turret turns its transform itself).
        bool body = true;
        // Named parts of the model: (key, local position under the enemy).
        std::vector<std::pair<std::string, glm::vec3>> references;
        // The gun's AttackSpeed (its time per attack is the inverse) and range.
        float attackSpeed = 1.0f;
        float range = 5.0f;
    };

    static Options WithSpeed(float attackSpeed) {
        Options options;
        options.attackSpeed = attackSpeed;
        return options;
    }

    // Builds the shooter; `addController` adds and configures the attack
    // controller before the object wakes and returns it.
    template <class C>
    C& MakeShooter(const Options& options, const std::function<C&(Engine::GameObject&, Parts&)>& addController) {
        Parts made;
        Engine::GameObject& object = Engine::GameObject::Create("Shooter");
        made.object = &object;
        object.SetActive(false);
        object.SetLayer(8);
        object.GetTransform().SetPosition(options.position);
        object.AddComponent<Quor::Combat::Health>();
        made.fighter = &object.AddComponent<Quor::Combat::Combatant>();
        made.fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        if (options.body) {
            auto& rigidbody = AddBody(object, true, false);
            made.body = &object.AddComponent<Quor::AI::RigidbodyMover>();
            made.body->SetBody(&rigidbody);
        }
        if (options.model) {
            Engine::GameObject& model = Engine::GameObject::Create("Model", &object.GetTransform());
            made.visuals = &model.AddComponent<Quor::VisualComponents>();
            made.animator = &model.AddComponent<Engine::Animator>();
            made.visuals->SetAnimator(made.animator);
            std::vector<Quor::VisualComponents::VisualComponentReference> references;
            for (const auto& [key, local] : options.references) {
                Engine::GameObject& part = Engine::GameObject::Create(key, &object.GetTransform());
                part.GetTransform().SetLocalPosition(local);
                references.push_back({key, &part});
            }
            made.visuals->SetReferences(std::move(references));
            object.AddComponent<Quor::VisualController>().SetDefaultVisualComponents(made.visuals);
        }
        C& controller = addController(object, made);
        made.driver = &object.AddComponent<StateDriver>();
        object.SetActive(true);
        made.fighter->SetIgnoreLayerMask(kSightMask);
        Engine::GameObject& gun = Engine::GameObject::Create("Gun", &object.GetTransform());
        made.weapon = &gun.AddComponent<RecordingWeapon>();
        made.weapon->Initialize(*made.fighter);
        using Quor::Combat::CombatantAttributeModType;
        using Quor::Combat::CombatantAttributes;
        made.weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat,
                                             options.attackSpeed);
        made.weapon->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat,
                                             options.range);
        Step();  // starts: the controller takes the gun by its tag; the totals are recomputed
        parts = made;
        return controller;
    }

    // Enters the state as a machine does, and steps it from now on.
    void Enter(Quor::AI::States::ITransitionState& state) {
        state.StateEnter();
        parts.driver->state = Engine::InterfaceRef<Quor::AI::States::IEnemyState>::Of(&state);
    }
    void Exit(Quor::AI::States::ITransitionState& state) {
        parts.driver->state = nullptr;
        state.StateExit();
    }
    void UseStep(double seconds) {
        stepLength = seconds;
        Engine::Time::SetFixedDeltaTime(seconds);
    }
    void Step(int count = 1) { Frames(count, stepLength); }
    // The attack triggers set since the last call (each one read and reset).
    int TakeTriggers(std::string_view name) {
        if (!parts.animator || !parts.animator->IsTriggerSet(name)) return 0;
        parts.animator->ResetTrigger(name);
        return 1;
    }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::GameplayController* gameplay = nullptr;
    Engine::GameObject* hero = nullptr;
    Parts parts;
    double stepLength = 0.125;
};

}  // namespace AttackTesting
