// Headless fights of the melee kinds of the second chapter: each copied from
// its template and catalogue record into the baked room, against the hero
// standing still and unarmed. Each reaches the hero and hurts it; stunned in
// the middle of its attack it idles and its attack harms no one while it is
// out (a hopper that landed on the hero's spot still hurts by touch, as any
// enemy's body does). The Pelgra has no stun and strikes on; a rush aimed
// past the room's edge is held inside it.

#include "authored_room_fixture.h"

#include "enemies/controllers/impact_charge_attack_controller.h"
#include "engine/object/ref.h"
#include "levels/level.h"
#include "weapons/colliders/enemy_contact_damage.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace ScenarioTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::AI::States::EnemyStateValue;

struct MeleeKind {
    const char* name;
    int id;
    glm::vec3 enemyAt;
    glm::vec3 heroAt;
    // Whether it dies of its own hit (the bomber).
    bool diesOnImpact = false;
    // Whether hits already under way may still land after a stun (shots in flight).
    bool hitsOutliveTheStun = false;
    // Whether it may end its attack on the hero's spot: its body's touch then
    // still hurts while it is stunned, in contact-damage amounts only.
    bool mayStandOnTheHero = false;
};

void PrintTo(const MeleeKind& c, std::ostream* out) { *out << c.name; }

class MeleeKindScenario : public AuthoredRoom, public ::testing::WithParamInterface<MeleeKind> {};
class StunnedMeleeKind : public MeleeKindScenario {};

constexpr int kReachLimit = 64 * 20;

TEST_P(MeleeKindScenario, ReachesAndHurtsTheStandingHero) {
    const MeleeKind& c = GetParam();
    Enter(c.heroAt);
    // A dead enemy's object goes at the end of its frame: held by reference.
    const Engine::Ref<EnemyController> enemy(&Spawn(Definition(c.id), c.enemyAt));
    ASSERT_GT(StepUntil([&] { return HeroLost() > 0; }, kReachLimit), 0) << "never hurt the hero";
    if (c.diesOnImpact) {
        Step(2);
        EXPECT_TRUE(!enemy.Get() || enemy.Get()->IsDead());
    }
    for (const auto& line : sink.Lines())
        if (line.level >= Engine::Log::Level::Warning) ADD_FAILURE() << line.message;
}

TEST_P(StunnedMeleeKind, MidAttackItIdlesAndHarmsNoOne) {
    const MeleeKind& c = GetParam();
    Enter(c.heroAt);
    EnemyController& enemy = Spawn(Definition(c.id), c.enemyAt);
    enemy.SetStunTuning(true, 1.0f, 1, 1.0f);
    ASSERT_GT(StepUntil([&] { return StateOf(enemy) == EnemyStateValue::Attacking; }, kReachLimit), 0);
    enemy.GetHealth()->TakeDamage(1, Quor::Combat::DamageSource::Player);
    ASSERT_TRUE(enemy.IsStunned());
    const int lost = HeroLost();
    ASSERT_GT(StepUntil([&] { return StateOf(enemy) != EnemyStateValue::Stunned; }, 64 * 3), 0);
    EXPECT_EQ(StateOf(enemy), EnemyStateValue::Idling);
    if (c.mayStandOnTheHero) {
        const int touch = Quor::Combat::EnemyContactDamage::ScaledContactDamage();
        ASSERT_GT(touch, 0);
        EXPECT_EQ((HeroLost() - lost) % touch, 0) << "hurt by its attack while stunned";
    } else if (!c.hitsOutliveTheStun) {
        EXPECT_EQ(HeroLost(), lost);
    }
}

// North of the cross wall (z 10), the hero in the open.
const MeleeKind kReachers[] = {
    {"Swiper", 1060, {3, 0, 13}, {5, 0, 18}},
    {"Bomber", 1062, {4, 0, 14}, {5, 0, 18}, true},
    {"Hopper", 1064, {4, 0, 14}, {5, 0, 18}},
    {"Blinker", 1065, {4, 0, 14}, {5, 0, 18}},
    {"Drifter", 1068, {4, 0, 14}, {5, 0, 18}},
    {"Pelgra", 1069, {5, 0, 14}, {5, 0, 16.5f}},
};
// The kinds with a stun state (the Pelgra's machine has none).
const MeleeKind kStunnable[] = {
    {"Swiper", 1060, {3, 0, 13}, {5, 0, 18}},
    {"Bomber", 1062, {4, 0, 14}, {5, 0, 18}, true},
    {"Hopper", 1064, {4, 0, 14}, {5, 0, 18}, false, false, true},
    {"Blinker", 1065, {4, 0, 14}, {5, 0, 18}},
    {"Jetpacker", 1066, {3, 0, 13}, {6, 0, 18}, false, true},
    {"Skirmisher", 1067, {3, 0, 13}, {6, 0, 18}, false, true},
    {"Drifter", 1068, {4, 0, 14}, {5, 0, 18}},
};

// The Pelgra's machine has no stun state: a stunning hit mid-strike leaves it
// striking, revealed, until it hides as its attack runs out.
TEST_F(AuthoredRoom, APelgraHitMidStrikeIsNotStunnedAndStrikesOn) {
    Enter({5, 0, 16.5f});
    EnemyController& pelgra = Spawn(Definition(1069), {5, 0, 14});
    pelgra.SetStunTuning(true, 1.0f, 1, 1.0f);
    ASSERT_GT(StepUntil([&] { return StateOf(pelgra) == EnemyStateValue::Attacking; }, kReachLimit), 0);
    pelgra.GetHealth()->TakeDamage(1, Quor::Combat::DamageSource::Player);
    const int lost = HeroLost();
    ASSERT_GT(StepUntil([&] { return HeroLost() > lost; }, 64 * 3), 0) << "stopped striking";
    EXPECT_EQ(StateOf(pelgra), EnemyStateValue::Attacking);
}

// A flying rush aimed past the room's edge: the destination is held inside
// the room and the duration is the clamped distance at the weapon's speed.
TEST_F(AuthoredRoom, ARushTowardTheRoomsEdgeStopsAtItInTheClampedTime) {
    constexpr float kSpeed = 2.0f;
    Enter({5, 0, 20.5f});
    EnemyController& drifter = Spawn(Definition(1068, [](auto& entity) { entity.attacks[0].speed = kSpeed; }),
                                     {5, 0, 17});
    auto& rush = *drifter.GetGameObject().GetComponent<Quor::AI::Controllers::ImpactChargeAttackController>();
    using Rush = Quor::AI::Controllers::ImpactChargeAttackController::SubStateValues;
    glm::vec3 start(0.0f);
    auto charging = [&] { return StateOf(drifter) == EnemyStateValue::Attacking && rush.SubState() == Rush::Charging; };
    ASSERT_GT(StepUntil(charging, kReachLimit,
                        [&] {
                            if (!charging()) start = drifter.GetTransform().Position();
                        }),
              0);
    const glm::vec3 toHero = hero->GetTransform().Position() - start;
    const glm::vec3 unclamped = start + glm::normalize(glm::vec3(toHero.x, 0.0f, toHero.z)) * rush.AttackRange();
    glm::vec3 expected = unclamped;
    controller->CurrentLevel()->ClampWorldPosToBounds(expected);
    ASSERT_GT(glm::distance(unclamped, expected), 0.5f) << "the rush did not reach past the edge";
    EXPECT_NEAR(glm::distance(rush.ChargeDestination(), expected), 0.0f, 1e-3f);
    EXPECT_NEAR(rush.ChargeDuration(), glm::distance(start, expected) / kSpeed, 1e-3f);
}

std::string KindName(const ::testing::TestParamInfo<MeleeKind>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Authored, MeleeKindScenario, ::testing::ValuesIn(kReachers), KindName);
INSTANTIATE_TEST_SUITE_P(Authored, StunnedMeleeKind, ::testing::ValuesIn(kStunnable), KindName);

}  // namespace
}  // namespace ScenarioTesting
