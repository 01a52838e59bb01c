// The finisher's pieces outside the move itself, in the testbed arena: the
// jump-pad landing's shockwave, the arm blade (deploy, retract, instant,
// its tweens ended when the hero is switched off, retracted by a teleport)
// and a move cut off by leaving the level.

#include "hero_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "enemies/fenwo_kill.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/data/combatant_attributes.h"
#include "weapons/weapon/weapon.h"

#include <cmath>
#include <memory>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::AI::FenwoKill;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;

constexpr double kStep = 1.0 / 50.0;

class FinisherPiecesTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        EnterArena();
    }

    // The scene's dummies replaced by fresh ones at the given places.
    std::vector<EnemyController*> DummiesAt(const std::vector<glm::vec3>& places) {
        for (EnemyController* old : Enemies()) Engine::Destroy(old->GetGameObject());
        Frames(1, kStep);
        for (const glm::vec3& at : places) {
            Engine::GameObject& copy =
                Engine::Instantiate(*Engine::Content::LoadTemplate("enemies/dummy"), at, glm::quat(1, 0, 0, 0));
            Quor::GameplayEvents::EnemySpawn(copy.GetComponent<EnemyController>());
        }
        Frames(1, kStep);
        return Enemies();
    }
    // A move on the authored clip list of the hero's model.
    std::shared_ptr<FenwoKill> SlashMove() {
        Engine::Animator* animator = hero->GetVisualController()->GetVisualComponents()->GetAnimator();
        auto* clips = animator ? animator->GetComponent<Engine::AnimationClipList>() : nullptr;
        if (clips && !clips->Find("Slash")) clips->AddClip({"Slash", 1.2f});
        auto move = std::make_shared<FenwoKill>();
        move->animationName = "Slash";
        return move;
    }
    // Starts `move` on the first enemy by walking the hero into it staggered.
    void StartOnFirstEnemy(const std::shared_ptr<FenwoKill>& move) {
        EnemyController* enemy = Enemies().front();
        enemy->SetCompatibleFenwoKills({move});
        glm::vec3 at = enemy->GetTransform().Position();
        hero->SnapPlayer({at.x - 1.5f, 0.0f, at.z});
        Frames(1, kStep);
        enemy->InstantStagger();
        Drag({1, 0});
        Lift();
    }
    Engine::GameObject& Blade() const { return *hero->VexaBlade(); }
    float BladeScale() const { return Blade().GetTransform().LocalScale().x; }
};

TEST_F(FinisherPiecesTest, AJumpPadLandingReleasesTheFinishersShockwave) {
    Quor::Combat::Combatant& fighter = *hero->GetCombatant();
    fighter.IncreaseCombatAttribute(CombatantAttributes::FenwoKillSplashDamage, CombatantAttributeModType::Flat, 0.5f);
    Frames(1, kStep);
    Quor::Weapons::Weapon* primary = hero->PrimaryWeaponInstance();
    ASSERT_NE(primary, nullptr);
    const int expected = static_cast<int>(
        std::lround(0.5f * fighter.GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *primary)));
    ASSERT_GT(expected, 0);
    const glm::vec3 landing{6.0f, 0.0f, 6.0f};
    // Twice: each landing releases it.
    for (int jump = 0; jump < 2; ++jump) {
        // The room emptied first, so the hero jumps without a target and
        // fires at nothing in the air (it does not scan while jumping).
        DummiesAt({});
        ASSERT_EQ(hero->Target(), nullptr);
        hero->UseJumpPad(landing, 3.0f, 1.0f, "OutQuad");
        RunFor(0.2);
        std::vector<EnemyController*> dummies = DummiesAt({landing + glm::vec3(3.0f, 0.0f, 0.0f),    // in range 5
                                                           landing + glm::vec3(0.0f, 0.0f, 6.0f)});  // out of it
        ASSERT_EQ(dummies.size(), 2u);
        const int nearBefore = dummies[0]->GetHealth()->CurrentHealth();
        const int farBefore = dummies[1]->GetHealth()->CurrentHealth();
        ASSERT_TRUE(hero->IsJumping());
        RunFor(0.6);
        EXPECT_EQ(dummies[0]->GetHealth()->CurrentHealth(), nearBefore) << jump;  // nothing in the air
        EXPECT_FALSE(dummies[0]->IsIdle()) << jump;
        // Checked on the landing frame, before the hero's first shot after it.
        for (int i = 0; i < 30 && hero->IsJumping(); ++i) Frames(1, kStep);
        ASSERT_FALSE(hero->IsJumping());
        EXPECT_FALSE(hero->IsFenwoKill());
        EXPECT_EQ(nearBefore - dummies[0]->GetHealth()->CurrentHealth(), expected) << jump;
        EXPECT_TRUE(dummies[0]->IsIdle()) << jump;  // the push idles it
        EXPECT_EQ(dummies[1]->GetHealth()->CurrentHealth(), farBefore) << jump;
    }
}

TEST_F(FinisherPiecesTest, TheBladeIsFoundHiddenAndDeploysRetractsAndGoesAtOnce) {
    ASSERT_NE(hero->VexaBlade(), nullptr);
    EXPECT_FALSE(Blade().ActiveSelf());  // found and put away before the first frame
    EXPECT_TRUE(hero->HasChainsawBone());
    const glm::vec3 deployed{2.0f, 2.0f, 2.0f};

    hero->ActivateVexaBlade(0.2f, deployed);
    EXPECT_TRUE(Blade().ActiveSelf());
    EXPECT_FLOAT_EQ(BladeScale(), 0.0f);
    RunFor(0.1);
    EXPECT_GT(BladeScale(), 0.0f);
    EXPECT_LT(BladeScale(), 2.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(BladeScale(), 2.0f);

    hero->DeactivateVexaBlade(0.2f);
    RunFor(0.1);
    EXPECT_TRUE(Blade().ActiveSelf());
    EXPECT_LT(BladeScale(), 2.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(BladeScale(), 0.0f);
    EXPECT_FALSE(Blade().ActiveSelf());

    // Put away at once, mid-deploy: the deploy tween ends with it and a
    // retract started before leaves no late switch-off behind.
    hero->DeactivateVexaBlade(0.5f);
    hero->ActivateVexaBlade(0.4f, deployed);
    RunFor(0.1);
    hero->DeactivateVexaBladeInstant();
    EXPECT_FALSE(Blade().ActiveSelf());
    const float frozen = BladeScale();
    RunFor(0.6);
    EXPECT_FALSE(Blade().ActiveSelf());
    EXPECT_FLOAT_EQ(BladeScale(), frozen);

    // A second activation restarts the deploy from zero.
    hero->ActivateVexaBlade(0.2f, deployed);
    RunFor(0.1);
    hero->ActivateVexaBlade(0.2f, deployed);
    EXPECT_FLOAT_EQ(BladeScale(), 0.0f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(BladeScale(), 2.0f);
}

TEST_F(FinisherPiecesTest, TheBladesTweensEndWhenTheHeroIsSwitchedOff) {
    struct Case {
        const char* name;
        bool deploying;
    };
    for (const Case& c : {Case{"deploy", true}, Case{"retract", false}}) {
        hero->ActivateVexaBlade(0.0f, glm::vec3(2.0f));
        RunFor(0.1);
        if (c.deploying) hero->ActivateVexaBlade(0.5f, glm::vec3(2.0f));
        else hero->DeactivateVexaBlade(0.5f);
        RunFor(0.1);
        hero->HidePlayer(false);  // the model, and the blade under it, switched off
        Frames(1, kStep);
        const float frozen = BladeScale();
        EXPECT_GT(frozen, 0.0f) << c.name;
        EXPECT_LT(frozen, 2.0f) << c.name;
        hero->ShowPlayer(false);
        RunFor(0.8);
        EXPECT_FLOAT_EQ(BladeScale(), frozen) << c.name;
        // The retract's switch-off came with its end: killed, it never runs.
        EXPECT_TRUE(Blade().ActiveSelf()) << c.name;
        hero->DeactivateVexaBladeInstant();
    }
}

TEST_F(FinisherPiecesTest, ATeleportPutsTheBladeAwayAtOnce) {
    hero->ActivateVexaBlade(0.4f, glm::vec3(2.0f));
    RunFor(0.1);
    const glm::vec3 destination{3.0f, 0.0f, 11.0f};
    hero->Teleport(destination, 0.2f);
    EXPECT_FALSE(Blade().ActiveSelf());
    const float frozen = BladeScale();
    RunFor(0.6);
    EXPECT_FALSE(hero->IsHidden());
    EXPECT_FALSE(Blade().ActiveSelf());
    EXPECT_FLOAT_EQ(BladeScale(), frozen);
}

TEST_F(FinisherPiecesTest, AMoveCutOffByLeavingTheLevelSubscribesOnceToTheNextLevelsHero) {
    auto move = SlashMove();
    move->timeDilation = Engine::AnimationCurve({{0.0f, 0.2f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f, 0.0f}});
    StartOnFirstEnemy(move);
    ASSERT_TRUE(hero->IsFenwoKill());
    ASSERT_TRUE(move->IsRunning());

    // Cut off: the mode aborted, which ends the hero; then the next level,
    // the scene loaded again with a new hero.
    Engine::Ref<PlayerController> first = hero;
    GameplayController::Instance()->AbortGameMode();
    Frames(3, kStep);
    EXPECT_FALSE(first);
    EXPECT_FALSE(move->IsRunning());
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);
    ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
    for (int i = 0; i < 20 && !(InCombat() && GameplayController::Instance()->Player() != hero); ++i)
        Frames(1, Engine::Time::FixedDeltaTime());
    ASSERT_TRUE(InCombat());
    ASSERT_NE(GameplayController::Instance()->Player(), hero);
    hero = GameplayController::Instance()->Player();
    EXPECT_FALSE(move->IsRunning());
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);

    Quor::Combat::Combatant& fighter = *hero->GetCombatant();
    const std::size_t listeners = fighter.AbilityLost.Count();
    GameplayController::Instance()->ChangeTimeScale(1.3f);
    move->timeDilation = Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    StartOnFirstEnemy(move);
    ASSERT_TRUE(hero->IsFenwoKill());
    EXPECT_EQ(fighter.AbilityLost.Count(), listeners + 1);
    fighter.AbilityLost.Raise(Quor::Combat::CombatAbilityType::Haste);
    EXPECT_FLOAT_EQ(move->StartTimeScale(), 1.0f);
    RunFor(2.0);
    EXPECT_TRUE(move->HasFinished());
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_EQ(fighter.AbilityLost.Count(), listeners);
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);
}

// Without a primary weapon the splash takes the hero's own Damage total.
class UnarmedShockwaveTest : public ArenaFixture {};

TEST_F(UnarmedShockwaveTest, AnUnarmedHerosShockwaveDealsItsShareOfTheHerosOwnDamage) {
    ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);  // nothing equipped
    for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
    hero = GameplayController::Instance()->Player();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->PrimaryWeaponInstance(), nullptr);
    Quor::Combat::Combatant& fighter = *hero->GetCombatant();
    fighter.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat,
                                    41.0f - fighter.GetCombatAttribute(CombatantAttributes::Damage));
    fighter.IncreaseCombatAttribute(CombatantAttributes::FenwoKillSplashDamage, CombatantAttributeModType::Flat, 0.5f);
    Frames(1, kStep);
    ASSERT_FLOAT_EQ(fighter.GetCombatAttribute(CombatantAttributes::Damage), 41.0f);
    // A fresh dummy beside the hero (the scene's own have next to no health).
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Content::LoadTemplate("enemies/dummy"),
                                                   hero->GetTransform().Position() + glm::vec3(2.0f, 0.0f, 0.0f),
                                                   glm::quat(1, 0, 0, 0));
    auto* enemy = copy.GetComponent<EnemyController>();
    Quor::GameplayEvents::EnemySpawn(enemy);
    Frames(1, kStep);
    const int before = enemy->GetHealth()->CurrentHealth();
    hero->FenwoKillShockwave();
    EXPECT_EQ(before - enemy->GetHealth()->CurrentHealth(), 21);
}

}  // namespace
}  // namespace HeroTesting
