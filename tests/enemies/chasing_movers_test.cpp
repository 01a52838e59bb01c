// The two chasing movers on an authored room with a wall across it: the
// chaser paths around the wall to the hero, replans only once its timer has
// passed the period, turns at its capped rate with the turning animations
// and is left by the base test in weapon range; the sight mover walks to a
// tile that sees the hero within range and not nearer than its minimum, and
// reports done once it sees. Off the surface neither moves; just over its
// edge beside a wall (placed or knocked there) both walk on.

#include "attack_test_parts.h"
#include "nav_room_fixture.h"

#include "combat/line_of_sight.h"
#include "combat/prop_health_provider.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/line_of_sight_move_controller.h"
#include "enemies/controllers/navigation_grid_move_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

namespace NavTesting {
namespace {

using namespace Quor::AI::Controllers;
using AttackTesting::RecordingWeapon;
using AttackTesting::StateDriver;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using State = Quor::GameplayState;

constexpr float kStep = 0.02f;
constexpr float kWeaponRange = 1.5f;

float GroundDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class ChaseRoom : public NavRoomFixture {
protected:
    void SetUp() override {
        NavRoomFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Quor::Levels::Level& level = BuildRoom();
        // A wall across the room's southern half from its west wall to x 6.5,
        // leaving a gap of three tiles at its east end.
        Engine::GameObject& wall = Engine::GameObject::Create("CrossWall", &level.RootObject()->GetTransform());
        wall.SetLayer(AttackTesting::kWallLayer);
        wall.GetTransform().SetPosition({3.5f, 0.75f, 10});
        wall.AddComponent<Engine::BoxCollider>().SetSize({6, 1.5f, 0.6f});
        wall.AddComponent<Engine::Nav::NavAreaModifier>().SetArea(1);
        hero = &AttackTesting::MakeHero(*controller, {3, 0, 14});
        controller->ChangeState(State::Setup);
        controller->ChangeState(State::LevelConstruction);
        controller->ChangeState(State::PreCombat);
        // The hero snaps to the room's entry once the room is announced; then it stands here.
        Step();
        hero->GetTransform().SetPosition({3, 0, 14});
        Step();
        ASSERT_EQ(hero->GetTransform().Position(), glm::vec3(3, 0, 14));
    }

    // An enemy as a template builds it: health, fighter, root, body, model
    // with an animator, the move controller, and a gun of range 1.5 as its
    // current weapon; MovementSpeed 3 (the controller's 1 and 2 more).
    template <class C>
    C& MakeWalker(glm::vec3 position, const std::function<void(C&)>& configure = {}) {
        Engine::GameObject& object = Engine::GameObject::Create("Walker");
        object.SetActive(false);
        object.SetLayer(8);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Quor::Combat::Health>();
        Quor::Combat::HealthData health;
        health.maxHealth = 100;  // alive: an empty health dies at its first frame
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(health);
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        object.AddComponent<Quor::AI::EnemyController>();
        auto& rigidbody = object.AddComponent<Engine::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        auto& body = object.AddComponent<Quor::AI::RigidbodyMover>();
        body.SetBody(&rigidbody);
        Engine::GameObject& model = Engine::GameObject::Create("Model", &object.GetTransform());
        auto& visuals = model.AddComponent<Quor::VisualComponents>();
        animator = &model.AddComponent<Engine::Animator>();
        visuals.SetAnimator(animator);
        object.AddComponent<Quor::VisualController>().SetDefaultVisualComponents(&visuals);
        C& move = object.AddComponent<C>();
        move.SetBodyMover(&body);
        if (configure) configure(move);
        driver = &object.AddComponent<StateDriver>();
        object.SetActive(true);
        fighter.SetIgnoreLayerMask(AttackTesting::kSightMask);
        fighter.IncreaseCombatAttribute(CombatantAttributes::MovementSpeed, CombatantAttributeModType::Flat, 2.0f);
        Engine::GameObject& gun = Engine::GameObject::Create("Gun", &object.GetTransform());
        weapon = &gun.AddComponent<RecordingWeapon>();
        weapon->Initialize(fighter);
        weapon->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat,
                                        kWeaponRange);
        fighter.SetCurrentWeapon(*weapon);
        walkerFighter = &fighter;
        Step();  // starts, recomputes the attributes and the distance to the hero
        return move;
    }
    template <class C>
    void Enter(C& move) {
        move.StateEnter();
        driver->state = &move;
    }
    template <class C>
    void Exit(C& move) {
        driver->state = nullptr;
        move.StateExit();
    }
    void Step(int count = 1) { Frames(count, stepLength); }
    void UseStep(double seconds) {
        stepLength = seconds;
        Engine::Time::SetFixedDeltaTime(seconds);
    }
    double stepLength = kStep;
    // Steps until the condition holds; the steps taken, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit, std::vector<glm::vec3>* trail = nullptr,
                  const Engine::GameObject* walker = nullptr) {
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (trail && walker) trail->push_back(walker->GetTransform().Position());
            if (done()) return step;
        }
        return -1;
    }
    glm::vec3 Position(const Engine::Component& c) const { return c.GetTransform().Position(); }

    Engine::GameObject* hero = nullptr;
    StateDriver* driver = nullptr;
    RecordingWeapon* weapon = nullptr;
    Quor::Combat::Combatant* walkerFighter = nullptr;
    Engine::Animator* animator = nullptr;
};

const int kMoving = Engine::Animator::StringToHash("Moving");

// --- The chaser ---------------------------------------------------------------

TEST_F(ChaseRoom, TheChaserPathsAroundTheWallAndIsLeftInWeaponRange) {
    auto& chaser = MakeWalker<NavigationGridMoveController>({3, 0.5f, 6}, [](NavigationGridMoveController& c) {
        c.Tuning().turnSpeedInDegrees = 720.0f;
    });
    ASSERT_TRUE(chaser.IsSetUp());
    EXPECT_FALSE(chaser.ShouldTransitionOut());
    Enter(chaser);
    EXPECT_TRUE(animator->GetBool(kMoving));
    ASSERT_NE(chaser.Mover(), nullptr);
    ASSERT_TRUE(chaser.Mover()->HasPathToTarget);
    // The wall stands in the straight line: the path turns at its east end.
    EXPECT_GE(chaser.Mover()->PathWaypoints().size(), 3u);
    EXPECT_LT(GroundDistance(chaser.Mover()->PathWaypoints().back(), {3, 0, 14}), 0.1f);

    std::vector<glm::vec3> trail;
    const int steps = StepUntil([&] { return chaser.ShouldTransitionOut(); }, 1500, &trail, &chaser.GetGameObject());
    ASSERT_GT(steps, 0) << "never came within weapon range";
    EXPECT_LT(glm::distance(Position(chaser), hero->GetTransform().Position()), kWeaponRange + 0.1f);
    for (const glm::vec3 p : trail) {
        if (std::abs(p.z - 10.0f) < 0.6f) {
            EXPECT_GT(p.x, 6.4f) << "crossed the wall at x " << p.x;
        }
    }

    Exit(chaser);
    EXPECT_FALSE(animator->GetBool(kMoving));
    EXPECT_FALSE(chaser.GetGameObject().GetComponent<Engine::Nav::NavAgent>()->Enabled());
}

TEST_F(ChaseRoom, TheChaserReplansOnlyOnceItsTimerHasPassedThePeriod) {
    auto& chaser = MakeWalker<NavigationGridMoveController>({8, 0.5f, 13}, [](NavigationGridMoveController& c) {
        c.Tuning().updatePathFrequencySeconds = 0.5f;
    });
    UseStep(0.125);  // exact in binary: the timer meets the period exactly at the fourth step
    Enter(chaser);
    ASSERT_TRUE(chaser.Mover()->HasPathToTarget);
    EXPECT_LT(GroundDistance(chaser.Mover()->PathWaypoints().back(), {3, 0, 14}), 0.1f);
    hero->GetTransform().SetPosition({3, 0, 19});
    Step(4);  // 0.5 s: not past the period
    EXPECT_LT(GroundDistance(chaser.Mover()->PathWaypoints().back(), {3, 0, 14}), 0.1f);
    Step();  // 0.625 s
    EXPECT_LT(GroundDistance(chaser.Mover()->PathWaypoints().back(), {3, 0, 19}), 0.1f);
    EXPECT_FLOAT_EQ(chaser.UpdatePathTimer(), 0.0f);

    // The timer runs on across entries.
    Step(2);
    EXPECT_FLOAT_EQ(chaser.UpdatePathTimer(), 0.25f);
    Exit(chaser);
    Enter(chaser);
    EXPECT_FLOAT_EQ(chaser.UpdatePathTimer(), 0.25f);

    // Entered with the hero already in weapon range: a fresh follower and no path.
    Exit(chaser);
    hero->GetTransform().SetPosition(Position(chaser) + glm::vec3(1, 0, 0));
    Step();
    ASSERT_TRUE(chaser.ShouldTransitionOut());
    Enter(chaser);
    EXPECT_FALSE(chaser.Mover()->HasPathToTarget);
    EXPECT_TRUE(chaser.Mover()->PathWaypoints().empty());
}

TEST_F(ChaseRoom, TheChaserTurnsAtItsCappedRateWithTheTurningAnimations) {
    const int right = Engine::Animator::StringToHash("TurningRight");
    const int left = Engine::Animator::StringToHash("TurningLeft");
    struct Case {
        const char* name;
        glm::vec3 start, heroAt;
        bool turningRight;
    };
    // Made facing the hero at (3, 14), then the hero steps straight east (a
    // right turn) or west (a left turn) of it.
    const Case cases[] = {{"east", {3, 0.5f, 8}, {8, 0, 8}, true}, {"west", {7, 0.5f, 8}, {2, 0, 8}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->GetTransform().SetPosition({3, 0, 14});
        auto& chaser = MakeWalker<NavigationGridMoveController>(c.start, [](NavigationGridMoveController& m) {
            m.Tuning().turnSpeedInDegrees = 90.0f;  // 1.8 degrees per step
        });
        hero->GetTransform().SetPosition(c.heroAt);
        Step();
        Enter(chaser);
        Step();
        const glm::vec3 first = chaser.GetTransform().Forward();
        Step();
        EXPECT_NEAR(AngleDegrees(first, chaser.GetTransform().Forward()), 1.8f, 0.05f);
        EXPECT_EQ(animator->GetBool(right), c.turningRight);
        EXPECT_EQ(animator->GetBool(left), !c.turningRight);
        // Once it faces its travel, a step turns nothing: both bools false.
        const int steps = StepUntil([&] { return !animator->GetBool(right) && !animator->GetBool(left); }, 200);
        ASSERT_GT(steps, 0);
        EXPECT_LT(AngleDegrees(chaser.GetTransform().Forward(), {c.heroAt.x - c.start.x, 0, c.heroAt.z - c.start.z}), 1.0f);
        const glm::vec3 before = chaser.GetTransform().Forward();
        Step();
        EXPECT_LT(AngleDegrees(before, chaser.GetTransform().Forward()), 1e-3f);
        Exit(chaser);
        Engine::Destroy(chaser.GetGameObject());
        Step();
    }
}

// --- The sight mover ------------------------------------------------------------

TEST_F(ChaseRoom, TheSightMoverWalksToATileThatSeesTheHeroAndIsDoneOnceItSees) {
    // Range 6, no tile nearer than 3; every entry draws new tiles.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        auto& mover = MakeWalker<LineOfSightMoveController>({3.0f + round, 0.5f, 6}, [](LineOfSightMoveController& m) {
            m.Tuning().lineOfSightCheckTime = 0.1f;
            m.Tuning().bestDistanceFromTarget = 3;
            m.Tuning().turnSpeedInDegrees = 720.0f;
        });
        weapon->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 4.5f);
        Step();
        Enter(mover);
        ASSERT_FALSE(mover.ShouldTransitionOut()) << "the wall hides the hero";
        ASSERT_TRUE(mover.Mover().HasPathToTarget);
        const glm::vec3 tile = mover.Mover().PathWaypoints().back();
        const glm::vec3 heroAt = hero->GetTransform().Position();
        EXPECT_GE(GroundDistance(tile, heroAt), 3.0f - 1e-3f);
        EXPECT_LE(GroundDistance(tile, heroAt), 6.0f + 1e-3f);
        EXPECT_TRUE(Quor::Combat::LineOfSight::HasLineOfSight(tile, heroAt, 6.0f, AttackTesting::kSightMask, "Player"));

        const int steps = StepUntil([&] { return mover.ShouldTransitionOut(); }, 1500);
        ASSERT_GT(steps, 0) << "never saw the hero";
        EXPECT_TRUE(Quor::Combat::LineOfSight::HasLineOfSight(Position(mover), heroAt, 6.0f, AttackTesting::kSightMask,
                                                              "Player"));
        EXPECT_LE(glm::distance(Position(mover), heroAt), 6.0f + 0.5f);
        Exit(mover);
        Engine::Destroy(mover.GetGameObject());
        Step();
    }
}

TEST_F(ChaseRoom, TheSightMoverInSightIsDoneAtOnceAndWithoutATileHeadsForTheHero) {
    // In sight (and in range 1.5) at entry: done, and no path is calculated.
    auto& seeing = MakeWalker<LineOfSightMoveController>({3, 0.5f, 13});
    Enter(seeing);
    EXPECT_TRUE(seeing.ShouldTransitionOut());
    EXPECT_FALSE(seeing.Mover().HasPathToTarget);
    EXPECT_TRUE(seeing.Mover().PathWaypoints().empty());
    Exit(seeing);

    // Seeing the hero's capsule from beyond weapon range (the distance is
    // measured between centres): done, yet it replans at its next check.
    auto& edge = MakeWalker<LineOfSightMoveController>({3, 0.5f, 11.7f}, [](LineOfSightMoveController& m) {
        m.Tuning().lineOfSightCheckTime = 0.1f;
    });
    weapon->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 0.5f);
    Step();
    Enter(edge);
    ASSERT_TRUE(edge.ShouldTransitionOut());
    ASSERT_GT(glm::distance(Position(edge), hero->GetTransform().Position()), 2.0f);
    EXPECT_FALSE(edge.Mover().HasPathToTarget);
    Step(6);  // past one check period
    EXPECT_TRUE(edge.ShouldTransitionOut());
    EXPECT_TRUE(edge.Mover().HasPathToTarget);
    Exit(edge);

    // No tile lies 3 to 1.5 from the hero: straight towards the hero instead.
    auto& blind = MakeWalker<LineOfSightMoveController>({3, 0.5f, 6}, [](LineOfSightMoveController& m) {
        m.Tuning().bestDistanceFromTarget = 3;
    });
    Enter(blind);
    ASSERT_TRUE(blind.Mover().HasPathToTarget);
    EXPECT_LT(GroundDistance(blind.Mover().PathWaypoints().back(), hero->GetTransform().Position()), 0.1f);
}

TEST_F(ChaseRoom, OffTheSurfaceNeitherMoverMovesAndTheChaserDoesNotReplan) {
    auto& chaser = MakeWalker<NavigationGridMoveController>({3, 0.5f, 6});
    Enter(chaser);
    ASSERT_TRUE(chaser.Mover()->HasPathToTarget);
    auto& sight = MakeWalker<LineOfSightMoveController>({4, 0.5f, 6}, [](LineOfSightMoveController& m) {
        m.Tuning().lineOfSightCheckTime = 0.1f;
    });
    Enter(sight);
    ASSERT_TRUE(sight.Mover().HasPathToTarget);
    Step(3);
    // The surfaces go (as while they are rebuilt): the agents stand on nothing.
    Engine::Destroy(*grid->Surface("StandardEnemy"));
    Step();
    const glm::vec3 chaserAt = Position(chaser), sightAt = Position(sight);
    const float timer = chaser.UpdatePathTimer();
    Step(10);
    EXPECT_EQ(Position(chaser), chaserAt);
    EXPECT_FLOAT_EQ(chaser.UpdatePathTimer(), timer);
    EXPECT_TRUE(chaser.Mover()->HasPathToTarget);  // the old path waits for the surface
    EXPECT_FALSE(sight.Mover().HasPathToTarget);   // cleared at its next replanning
    EXPECT_EQ(Position(sight), sightAt);
}

// Beside a wall the eroded surface ends short of where a body can stand; a
// body placed or knocked there is still held on the surface and walks on.
TEST_F(ChaseRoom, AWalkerJustOverTheSurfacesEdgeBesideAWallWalksOnToTheHero) {
    // The surface's edge south of the cross wall (its face at z 9.7) on x 3.
    float edge = 6.0f;
    while (Surface().IsOnSurface({3, 0.5f, edge + 0.01f}, 1.0f)) edge += 0.01f;
    const glm::vec3 overTheEdge(3, 0.5f, edge + 0.2f);
    ASSERT_LT(overTheEdge.z, 9.7f - 0.1f) << "not beside the wall but in it";
    ASSERT_FALSE(Surface().IsOnSurface(overTheEdge, 1.0f));

    struct Case {
        const char* name;
        bool sightMover;
        bool knocked;  // placed on the surface, entered, then knocked over the edge
    };
    const Case cases[] = {
        {"chaser placed", false, false},
        {"chaser knocked", false, true},
        {"sight mover placed", true, false},
        {"sight mover knocked", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 start = c.knocked ? glm::vec3(3, 0.5f, 6) : overTheEdge;
        MoveController* move = nullptr;
        std::function<bool()> done;
        if (c.sightMover) {
            auto& sight = MakeWalker<LineOfSightMoveController>(start, [](LineOfSightMoveController& m) {
                m.Tuning().lineOfSightCheckTime = 0.1f;
            });
            Enter(sight);
            move = &sight;
            done = [&sight] { return sight.ShouldTransitionOut(); };
        } else {
            auto& chaser = MakeWalker<NavigationGridMoveController>(start, [](NavigationGridMoveController& m) {
                m.Tuning().updatePathFrequencySeconds = 0.1f;
            });
            Enter(chaser);
            move = &chaser;
            done = [&chaser] { return chaser.ShouldTransitionOut(); };
        }
        if (c.knocked) {
            Step(5);
            move->GetTransform().SetPosition(overTheEdge);
            Step();
        }
        EXPECT_TRUE(move->GetGameObject().GetComponent<Engine::Nav::NavAgent>()->IsOnNavMesh());
        const int steps = StepUntil(done, 1500);
        EXPECT_GT(steps, 0) << "stood still beside the wall at " << Position(*move).x << ", " << Position(*move).z;
        EXPECT_GT(GroundDistance(Position(*move), overTheEdge), 1.0f);
        Exit(*move);
        Engine::Destroy(move->GetGameObject());
        Step();
    }
}

TEST_F(ChaseRoom, WithoutAGameplayControllerOrAHeroTheMoversAreInert) {
    controller->DestroyPlayer();
    Step();
    auto& chaser = MakeWalker<NavigationGridMoveController>({3, 0.5f, 6});
    auto& sight = MakeWalker<LineOfSightMoveController>({4, 0.5f, 6});
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "PlayerController not found"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
    for (const MoveController* move : {static_cast<MoveController*>(&chaser), static_cast<MoveController*>(&sight)}) {
        EXPECT_FALSE(move->IsSetUp());
        EXPECT_FALSE(move->CanTransitionIn());
        EXPECT_TRUE(move->ShouldTransitionOut());
    }
    Enter(chaser);  // a machine entering anyway: nothing happens
    Step(5);
    EXPECT_EQ(chaser.Mover(), nullptr);
    EXPECT_FALSE(sink.Contains(Engine::Log::Level::Error, "GameplayController not found"));

    Engine::Destroy(controller->GetGameObject());
    Step();
    auto& orphan = MakeWalker<NavigationGridMoveController>({5, 0.5f, 6});
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "GameplayController not found"));
    EXPECT_FALSE(orphan.IsSetUp());
}

}  // namespace
}  // namespace NavTesting
