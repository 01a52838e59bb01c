#pragma once
// Fixture of the ability-kind tests: the testbed arena in combat with the
// hero holding the authored rifle (and, when asked, the FlameSkorl
// launcher), its own dummies gone, and helpers that place dummies in the
// open north of the room, hit them and count what the hub reports. Kills
// here never open a finisher window: the hero's stagger is zeroed and the
// placed dummies are worth no finisher points.

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "combat/base_combat_ability.h"
#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace KindsTesting {

using Quor::Combat::CombatAbilityType;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::GameplayController;
using Quor::PlayerController;

class KindsArena : public HeroTesting::HeroFixture {
protected:
    void TearDown() override {
        events.clear();
        abilityData.reset();
        HeroFixture::TearDown();
        arenaLoadout.reset();
    }

    void EnterArena(bool withFlameLauncher = false) {
        using Quor::Equipment::GearSlotType;
        arenaLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
        arenaLoadout->AddAndEquip<Quor::GameApi::DataObjects::WeaponResourceModel>(4, 1, GearSlotType::PrimaryWeapon);
        if (withFlameLauncher)
            arenaLoadout->AddAndEquip<Quor::GameApi::DataObjects::LauncherResourceModel>(40, 2, GearSlotType::Launcher);
        Quor::IPlayerLoadout::Install(arenaLoadout.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Step();
        ASSERT_TRUE(InCombat());
        gameplay = GameplayController::Instance();
        hero = gameplay->Player();
        ASSERT_NE(hero, nullptr);
        fighter = hero->GetCombatant();
        fighter->IncreaseCombatAttribute(CombatantAttributes::Stagger, CombatantAttributeModType::Percent, -100.0f);
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (auto* enemy = gameplay->CombatEnemyAt(i)) Engine::Destroy(enemy->EnemyObject());
        Step();
        gameplay->ClearEnemies();
        events.push_back(Quor::GameplayEvents::OnEnemyDeath.Subscribe(
            [this](Quor::AI::EnemyController* enemy) { deaths.push_back(enemy); }));
    }

    static bool InCombat() {
        GameplayController* current = GameplayController::Instance();
        return current && current->CurrentState() == Quor::GameplayState::InCombat;
    }
    void Step(int frames = 1) { Frames(frames, Engine::Time::FixedDeltaTime()); }

    // An authored dummy (health 100) at the spot, announced as spawned.
    Quor::AI::EnemyController* SpawnDummy(glm::vec3 position) {
        static Engine::TemplateRef dummy = Engine::Content::LoadTemplate("enemies/dummy");
        Engine::GameObject& copy = Engine::Instantiate(*dummy, position, glm::quat(1, 0, 0, 0));
        auto* enemy = copy.GetComponent<Quor::AI::EnemyController>();
        enemy->SetPointValue(0);
        enemy->SetExperienceDropped(0);  // no level-up screen in the way
        Quor::GameplayEvents::EnemySpawn(enemy);
        return enemy;
    }
    // Installs ability data whose only row gives the kind these modifiers.
    void AuthorModifiers(CombatAbilityType type, std::vector<Quor::Combat::AbilityAttributeModifier> modifiers) {
        Quor::AbilityConfig config;
        Quor::AbilityConfig::AbilityData& row = config.abilityData[static_cast<std::size_t>(type)];
        row.type = type;
        row.modifiers = std::move(modifiers);
        abilityData = std::make_unique<Quor::Combat::CombatAbilityData>(&config);
        Quor::Combat::CombatAbilityData::Install(abilityData.get());
    }
    // Gives the fighter one tier of the kind and the ability object, when it is a T.
    template <class T>
    static T* Gain(Quor::Combat::Combatant& owner, CombatAbilityType type, float duration = 0.0f) {
        return dynamic_cast<T*>(owner.AddCombatAbility(type, duration, false));
    }
    // A typeless hit from the hero.
    static void Hit(Quor::AI::EnemyController& enemy, int damage) {
        enemy.GetHealth()->TakeDamage(damage, Quor::Combat::DamageSource::Player);
    }
    static Engine::GameObject* ChildNamed(Engine::GameObject& parent, const std::string& name) {
        Engine::Transform& transform = parent.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            Engine::GameObject& child = transform.GetChild(i)->GetGameObject();
            if (child.Name() == name) return &child;
        }
        return nullptr;
    }
    static int ChildrenNamed(Engine::GameObject& parent, const std::string& name) {
        int count = 0;
        Engine::Transform& transform = parent.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i)->GetGameObject().Name() == name) ++count;
        return count;
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> arenaLoadout;
    std::unique_ptr<Quor::Combat::CombatAbilityData> abilityData;
    GameplayController* gameplay = nullptr;
    PlayerController* hero = nullptr;
    Quor::Combat::Combatant* fighter = nullptr;
    std::vector<Quor::AI::EnemyController*> deaths;  // for counting only, never followed
    std::vector<Engine::Subscription> events;
};

}  // namespace KindsTesting
