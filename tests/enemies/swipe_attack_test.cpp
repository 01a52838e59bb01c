// The swipe on an authored enemy with two limb colliders, "ClawL" and
// "ClawR" (1 × 1 × 1 triggers one ahead, left and right of the centre line),
// and swings at 0.2, 0.5 and 0.8 s on ClawL, ClawR and both. Steps of 1/64 s:
// a swing opens at the first step at or past its time, closes as the next
// opens, and the cooldown begins the step after the last one; the steps
// together end the set distance short of where the hero stood.

#include "close_attack_fixture.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/swipe_attack_controller.h"
#include "engine/object/transform.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CloseAttackTesting {
namespace {

using Quor::AI::Controllers::SwipeAttackController;
using Swipe = SwipeAttackController::SwipeState;

const std::string kLimbs = R"(,
    {"name": "ClawL", "active": false, "position": [-0.5, 0.5, 1], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}, {"type": "CollisionTriggerDelegator"}]},
    {"name": "ClawR", "active": false, "position": [0.5, 0.5, 1], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}, {"type": "CollisionTriggerDelegator"}]})";
const std::string kLimbReferences = R"(, "visualComponentReference": [
    {"key": "ClawL", "value": {"object": "ClawL"}}, {"key": "ClawR", "value": {"object": "ClawR"}}])";

std::string SwipeJson(const std::string& tuning, const std::string& swings) {
    return R"({"type": "SwipeAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
        "tuning": )" + tuning + R"(, "swipeCollisionTimers": )" + swings + "}";
}
const std::string kThreeSwings = R"([
    {"armTags": ["ClawL"], "activationTime": 0.2}, {"armTags": ["ClawR"], "activationTime": 0.5},
    {"armTags": ["ClawL", "ClawR"], "activationTime": 0.8, "swipeVfx": {"template": "fx/burst"}}])";

class SwipeAttack : public CloseAttackFixture {
protected:
    SwipeAttackController& MakeSwiper(const std::string& tuning = "{}", const std::string& swings = kThreeSwings,
                                      float shotRate = 1.0f) {
        enemy = &Spawn("swiper" + std::to_string(count++), SwipeJson(tuning, swings), {0, 0, 0}, shotRate, kLimbs,
                       kLimbReferences);
        return *enemy->GetGameObject().GetComponent<SwipeAttackController>();
    }
    Engine::GameObject& Limb(const char* name) const {
        return enemy->GetGameObject().GetTransform().Find(name)->GetGameObject();
    }
    Quor::AI::RigidbodyMover& Body() const { return *enemy->GetGameObject().GetComponent<Quor::AI::RigidbodyMover>(); }
    // One physics step at a time, the attack first; `each` runs between the
    // attack's step and the world's (so the body's pending step can be read).
    void Run(SwipeAttackController& swipe, int steps, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= steps; ++step) {
            swipe.StateUpdate();
            if (each) each(step);
            Steps(1);
        }
    }
    Quor::AI::EnemyController* enemy = nullptr;
    int count = 0;
};

TEST_F(SwipeAttack, SwingsOpenAtTheirTimesCloseAsTheNextOpensAndTheCooldownFollows) {
    struct Case {
        const char* name;
        std::string tuning;
        float shotRate;
        int swipingStep;  // the first step in Swiping (the animation)
        std::vector<int> openSteps;
        int cooldownStep, doneStep;
    };
    // 0.2 s is 12.8 steps: step 13 of the swipe; 0.5 s step 32; 0.8 s 51.2: step 52.
    const std::vector<Case> cases = {
        {"no wind-up", R"({"endSwipeDistanceFromTarget": 4})", 1.0f, 2, {14, 33, 53}, 54, 55},
        {"wind-up 0.25 s and cooldown 0.5 s", R"({"endSwipeDistanceFromTarget": 4, "preAttackWaitTime": 0.25,
            "postAttackCooldownSeconds": 0.5})", 1.0f, 17, {29, 48, 68}, 69, 101},
        {"attack speed 2 halves wind-up and cooldown, not the swings", R"({"endSwipeDistanceFromTarget": 4,
            "preAttackWaitTime": 0.25, "postAttackCooldownSeconds": 0.5})", 2.0f, 9, {21, 40, 60}, 61, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, 7});  // the steps of 1 end 3 short of the hero's reach
        SwipeAttackController& swipe = MakeSwiper(c.tuning, kThreeSwings, c.shotRate);
        Engine::Animator& animator = AnimatorOf(*enemy);
        Engine::GameObject& left = Limb("ClawL");
        Engine::GameObject& right = Limb("ClawR");
        swipe.StateEnter();
        EXPECT_FLOAT_EQ(swipe.SwipeStepDistance(), 1.0f);
        int swipingStep = 0, cooldownStep = 0, doneStep = 0;
        std::vector<int> openSteps;
        std::vector<std::pair<bool, bool>> openAfter;  // (left, right) when each swing opened
        std::vector<float> steps;
        int opened = 0;
        Run(swipe, 110, [&](int step) {
            if (!swipingStep && animator.IsTriggerSet("SwipeAttacking")) swipingStep = step;
            if (swipe.SwipesCompleted() > opened) {
                opened = swipe.SwipesCompleted();
                openSteps.push_back(step);
                openAfter.emplace_back(left.ActiveSelf(), right.ActiveSelf());
                steps.push_back(glm::length(Body().ForceSum()));
            }
            if (!cooldownStep && swipe.State() == Swipe::Cooldown) cooldownStep = step;
            if (!doneStep && swipe.ShouldTransitionOut()) doneStep = step;
        });
        EXPECT_EQ(swipingStep, c.swipingStep);
        EXPECT_EQ(openSteps, c.openSteps);
        EXPECT_EQ(cooldownStep, c.cooldownStep);
        EXPECT_EQ(doneStep, c.doneStep);
        // Swing 1 opens the left limb, swing 2 the right one and closes the
        // left, swing 3 both; the cooldown's end closes everything.
        EXPECT_EQ(openAfter, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));
        for (float step : steps) EXPECT_NEAR(step, 1.0f, 1e-4f);
        EXPECT_FALSE(left.ActiveSelf());
        EXPECT_FALSE(right.ActiveSelf());
        swipe.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(SwipeAttack, TheStepsEndTheSetDistanceShortOfTheHero) {
    struct Case {
        const char* name;
        glm::vec3 hero;
        std::string swings;
        float step;
    };
    const std::vector<Case> cases = {
        {"7 away, end distance 1, three swings", {0, 0, 7}, kThreeSwings, 2.0f},
        {"nearer than the end distance", {0, 0, 0.5f}, kThreeSwings, 0.0f},
        {"on the enemy's spot", {0, 0, 0}, kThreeSwings, 0.0f},
        {"no swings at all", {0, 0, 7}, "[]", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero(c.hero);
        SwipeAttackController& swipe = MakeSwiper("{}", c.swings);
        swipe.StateEnter();
        EXPECT_FLOAT_EQ(swipe.SwipeStepDistance(), c.step);
        EXPECT_TRUE(std::isfinite(swipe.SwipeStepDistance()));
        Run(swipe, 60, [&](int) {
            const glm::vec3 pending = Body().ForceSum();
            EXPECT_TRUE(std::isfinite(pending.x) && std::isfinite(pending.z));
        });
        // Without swings the swipe goes straight on to the cooldown and ends.
        EXPECT_EQ(swipe.State(), Swipe::Done);
        swipe.StateExit();
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(SwipeAttack, TheFirstTouchHurtsOnceAndClosesEverySwingLaterSwingsHitAgain) {
    // Inside both limbs' reach; the third hit is its final blow.
    auto& hero = MakeHero({0, 0, 1.2f}, 3 * kClawDamage);
    SwipeAttackController& swipe = MakeSwiper(R"({"endSwipeDistanceFromTarget": 5})");
    swipe.StateEnter();
    Run(swipe, 14);  // swing 1 opened at step 14, touched in the world's step
    EXPECT_EQ(Lost(hero, 3 * kClawDamage), kClawDamage);
    EXPECT_FALSE(Limb("ClawL").ActiveSelf());
    Run(swipe, 10);
    EXPECT_EQ(Lost(hero, 3 * kClawDamage), kClawDamage);
    Run(swipe, 10);  // swing 2 at step 33
    EXPECT_EQ(Lost(hero, 3 * kClawDamage), 2 * kClawDamage);
    Run(swipe, 30);  // swing 3 at step 53: both limbs, one touch closes both
    EXPECT_EQ(Lost(hero, 3 * kClawDamage), 3 * kClawDamage);
    EXPECT_FALSE(Limb("ClawL").ActiveSelf());
    EXPECT_FALSE(Limb("ClawR").ActiveSelf());
    const auto& blow = hero.GetHealth()->FinalBlow();
    ASSERT_TRUE(blow.has_value());
    EXPECT_EQ(blow->EffectType(), Quor::Combat::DamageType::MeleeDamage);
    EXPECT_EQ(blow->EntityId(), kEnemyEntityId);
}

TEST_F(SwipeAttack, LeavingEarlyClosesTheOpenSwings) {
    auto& hero = MakeHero({0, 0, 7});
    SwipeAttackController& swipe = MakeSwiper(R"({"endSwipeDistanceFromTarget": 5})");
    swipe.StateEnter();
    Run(swipe, 14);
    EXPECT_TRUE(Limb("ClawL").ActiveSelf());
    swipe.StateExit();  // stunned mid-swipe
    EXPECT_FALSE(Limb("ClawL").ActiveSelf());
    MoveHero({0, 0, 1.2f}, *enemy);
    Steps(5);
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(SwipeAttack, AModelSwapMidAttackRebindsTheNewLimbsOnce) {
    Write("models/swiper_two.json", R"({"name": "ModelTwo", "components": [{"type": "Animator"},
        {"type": "VisualComponents", "animator": {"object": "."}, "visualComponentReference": [
            {"key": "ClawL", "value": {"object": "NewClaw"}}, {"key": "ClawR", "value": {"object": "NewClaw"}}]}],
        "children": [{"name": "NewClaw", "active": false, "position": [0, 0.5, 1], "components": [
            {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}, {"type": "CollisionTriggerDelegator"}]}]})");
    auto& hero = MakeHero({0, 0, 7});
    SwipeAttackController& swipe = MakeSwiper(R"({"endSwipeDistanceFromTarget": 5})");
    swipe.StateEnter();
    Run(swipe, 5);
    auto* visuals = enemy->GetVisualController();
    ASSERT_TRUE(visuals->DoSwap(Engine::Content::LoadTemplate("models/swiper_two"), nullptr));
    visuals->DoSwap(Engine::Content::LoadTemplate("models/swiper_two"), nullptr);  // swapped twice
    Steps(1);
    MoveHero({0, 0, 1.2f}, *enemy);
    Run(swipe, 9);  // swing 1 opens the new claw
    EXPECT_EQ(Lost(hero), kClawDamage);  // once, though bound after two swaps
    // The old limbs are no longer opened.
    EXPECT_FALSE(Limb("ClawL").ActiveSelf());
}

TEST_F(SwipeAttack, EntryNeedsAClearGroundPathOrWithoutSightTheWeaponRange) {
    struct Case {
        const char* name;
        std::string tuning;
        float distance;
        bool canEnter;
    };
    const std::vector<Case> cases = {
        {"sight, far away", "{}", 20.0f, true},
        {"sight, near", "{}", 2.0f, true},
        {"no sight, within range", R"({"requireLineOfSight": false})", 3.0f, true},
        {"no sight, out of range", R"({"requireLineOfSight": false})", 3.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeHero({0, 0, c.distance});
        SwipeAttackController& swipe = MakeSwiper(c.tuning);
        Steps(1);
        EXPECT_EQ(swipe.CanTransitionIn(), c.canEnter);
        Engine::Destroy(enemy->GetGameObject());
        Engine::Destroy(*heroObject);
        Steps(1);
    }
}

TEST_F(SwipeAttack, SetUpFaultsAreLogged) {
    MakeHero({0, 0, 7});
    SwipeAttackController& swipe = MakeSwiper("{}", "[]");
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "No swipe times defined!"));
    EXPECT_TRUE(swipe.IsSetUp());
    Engine::Destroy(*heroObject);
    gameplay->DestroyPlayer();
    Steps(1);
    SwipeAttackController& lonely = MakeSwiper();
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Failed to find the PlayerController"));
    EXPECT_FALSE(lonely.IsSetUp());
    EXPECT_FALSE(lonely.CanTransitionIn());
}

}  // namespace
}  // namespace CloseAttackTesting
