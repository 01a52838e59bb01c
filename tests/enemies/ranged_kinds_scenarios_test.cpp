// Headless fights of the ranged and area kinds of the second chapter: each
// copied from its template and catalogue record into the baked room, against
// the hero standing still. Each starts its attack within ten seconds, hurts
// the hero and fights on for half a minute without a warning.

#include "authored_room_fixture.h"

#include "engine/object/ref.h"

#include <gtest/gtest.h>

#include <ostream>

namespace ScenarioTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::AI::States::EnemyStateValue;

struct RangedKind {
    const char* name;
    int id;
    glm::vec3 enemyAt;
    glm::vec3 heroAt;
};

void PrintTo(const RangedKind& c, std::ostream* out) { *out << c.name; }

class RangedKindScenario : public AuthoredRoom, public ::testing::WithParamInterface<RangedKind> {};

constexpr int kSecond = 64;

TEST_P(RangedKindScenario, AttacksWithinTenSecondsAndFightsHalfAMinuteWithoutAWarning) {
    const RangedKind& c = GetParam();
    Enter(c.heroAt);
    const Engine::Ref<EnemyController> enemy(&Spawn(Definition(c.id), c.enemyAt));
    const int attackedAt = StepUntil([&] { return StateOf(*enemy.Get()) == EnemyStateValue::Attacking; }, 10 * kSecond);
    ASSERT_GT(attackedAt, 0) << "never attacked";
    Step(30 * kSecond - attackedAt);
    ASSERT_NE(enemy.Get(), nullptr);
    EXPECT_FALSE(enemy.Get()->IsDead());
    EXPECT_GT(HeroLost(), 0) << "never hurt the hero";
    for (const auto& line : sink.Lines())
        if (line.level >= Engine::Log::Level::Warning) ADD_FAILURE() << line.message;
}

// North of the cross wall (z 10), the hero in the open; the barrage stands
// still to fire, so its line to the hero runs clear of the pillar.
const RangedKind kKinds[] = {
    {"JetpackGunner", 1080, {2, 0, 13}, {2, 0, 19}},
    {"MortarCaster", 1081, {3, 0, 13}, {6, 0, 19}},
    {"Lobber", 1082, {3, 0, 13}, {6, 0, 19}},
    {"RingCaster", 1084, {4, 0, 14}, {5, 0, 18}},
    {"Flyer", 1086, {3, 0, 13}, {6, 0, 19}},
};

std::string KindName(const ::testing::TestParamInfo<RangedKind>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Authored, RangedKindScenario, ::testing::ValuesIn(kKinds), KindName);

}  // namespace
}  // namespace ScenarioTesting
