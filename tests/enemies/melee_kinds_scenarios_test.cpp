// Headless fights of the melee kinds of the second chapter: each copied from
// its template and catalogue record into the baked room, against the hero
// standing still and unarmed. Each reaches the hero and hurts it; stunned in
// the middle of its attack it idles and harms no one while it is out.

#include "authored_room_fixture.h"

#include "engine/object/ref.h"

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
    if (!c.hitsOutliveTheStun) {
        EXPECT_EQ(HeroLost(), lost);
    }
}

// North of the cross wall (z 10), the hero in the open.
const MeleeKind kReachers[] = {
    {"Swiper", 1060, {3, 0, 13}, {5, 0, 18}},
    {"Bomber", 1062, {4, 0, 14}, {5, 0, 18}, true},
    {"Hopper", 1064, {4, 0, 14}, {5, 0, 18}},
    {"Pelgra", 1069, {5, 0, 14}, {5, 0, 16.5f}},
};
// The kinds with a stun state (the Pelgra's machine has none).
const MeleeKind kStunnable[] = {
    {"Swiper", 1060, {3, 0, 13}, {5, 0, 18}},
    {"Bomber", 1062, {4, 0, 14}, {5, 0, 18}, true},
    {"Skirmisher", 1067, {3, 0, 13}, {6, 0, 18}, false, true},
};

std::string KindName(const ::testing::TestParamInfo<MeleeKind>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Authored, MeleeKindScenario, ::testing::ValuesIn(kReachers), KindName);
INSTANTIATE_TEST_SUITE_P(Authored, StunnedMeleeKind, ::testing::ValuesIn(kStunnable), KindName);

}  // namespace
}  // namespace ScenarioTesting
