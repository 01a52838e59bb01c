// The shielded gunner, the pulser and the striker where the chapter puts
// them: the earth chapter's bucket rooms hold each in two rooms, so any
// three rooms the run draws meet all of them; and in the baked authored room
// each does what it is for against the hero: the gunner's shield breaks under
// fire while the gunner fights on, the pulser's blast and the striker's
// strike reach a hero beside them.

#include "authored_room_fixture.h"

#include "combat/combat_damage.h"
#include "engine/content/template.h"
#include "enemies/shields/shield_controller.h"
#include "levels/level_asset.h"
#include "levels/level_sequence.h"
#include "levels/piece_configs.h"
#include "presentation/tween/tweener.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace ScenarioTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::Combat::CombatDamage;
using Quor::Combat::DamageModifier;
using Quor::Combat::DamageSource;
using Quor::Combat::DamageType;

constexpr int kPulser = 1005, kStriker = 1006, kShieldedGunner = 1010;

// The enemy templates a room's spawn points name.
std::set<std::string> EnemiesOf(const Quor::Levels::LevelAsset& room) {
    std::set<std::string> names;
    for (const Quor::Levels::PieceInstance& piece : room.pieces)
        if (auto* spawn = dynamic_cast<const Quor::LevelPieces::SpawnPointData*>(piece.config.get()))
            if (spawn->enemyToSpawn) names.insert(spawn->enemyToSpawn->Name());
    return names;
}

TEST_F(AuthoredRoom, AnyThreeOfTheEarthBucketsRoomsMeetEachNewFoe) {
    auto bucket = Engine::Content::LoadAsset<Quor::Levels::LevelBucket>("levels/earth/bucket");
    ASSERT_NE(bucket, nullptr);
    ASSERT_EQ(bucket->levels.size(), 4u);
    for (std::size_t left = 0; left < bucket->levels.size(); ++left) {
        SCOPED_TRACE(left);
        std::set<std::string> met;
        for (std::size_t i = 0; i < bucket->levels.size(); ++i)
            if (i != left && bucket->levels[i]) met.merge(EnemiesOf(*bucket->levels[i]));
        for (const char* foe : {"shielded_gunner", "pulser", "striker"}) EXPECT_EQ(met.count(foe), 1u) << foe;
    }
}

TEST_F(AuthoredRoom, TheShieldedGunnersShieldBreaksUnderFireAndTheGunnerFightsOn) {
    Enter({5, 0, 18});
    // Facing +z, the shield stands between the gunner and the hero.
    EnemyController& gunner = Spawn(Definition(kShieldedGunner), {5, 0, 13});
    Step();
    auto* shield = gunner.GetGameObject().GetComponentInChildren<Quor::Combat::ShieldController>();
    ASSERT_NE(shield, nullptr);
    Engine::Ref<Quor::Combat::ShieldController> held = shield;
    auto* shieldHealth = shield->GetComponent<Quor::Combat::Health>();
    ASSERT_NE(shieldHealth, nullptr);
    ASSERT_GT(shieldHealth->CurrentHealth(), 0);
    const int gunnerHealth = gunner.GetHealth()->CurrentHealth();
    for (int shot = 0; shot < 100 && held; ++shot) {
        CombatDamage hit(25, DamageType::ProjectileDamage, DamageSource::Player, DamageModifier::None, 0, 1);
        shieldHealth->TakeDamage(hit);
        Step();
    }
    EXPECT_FALSE(held) << "the shield broke and is gone";
    EXPECT_FALSE(gunner.IsDead());
    EXPECT_EQ(gunner.GetHealth()->CurrentHealth(), gunnerHealth) << "an ordinary break spares its bearer";
    Step(64 * 2);
    EXPECT_FALSE(gunner.IsDead());
    EXPECT_NE(StateOf(gunner), Quor::AI::States::EnemyStateValue::Undefined) << "its machine runs on";
}

class CloseFoe : public AuthoredRoom, public ::testing::WithParamInterface<int> {};

TEST_P(CloseFoe, HurtsAHeroBesideIt) {
    Enter({5, 0, 18});
    EnemyController& foe = Spawn(Definition(GetParam()), {5, 0, 16});
    EXPECT_GT(StepUntil([&] { return HeroLost() > 0; }, 64 * 8), 0);
    EXPECT_FALSE(foe.IsDead());
}

INSTANTIATE_TEST_SUITE_P(PulserAndStriker, CloseFoe, ::testing::Values(kPulser, kStriker));

}  // namespace
}  // namespace ScenarioTesting

namespace ScenarioTesting {
namespace {

// The authored enemies carry a Tweener, so a shockwave moves one along an
// eased path instead of one plain push: 0.5 units take the shortest push,
// 0.1 s, eased out by a circle.
TEST_F(AuthoredRoom, AShockwaveMovesAnAuthoredEnemyAlongTheTenthOfASecondOutCircPath) {
    Enter({9, 0, 20});
    EnemyController& grunt = Spawn(Definition(kGrunt), {3, 0, 5});
    Step();
    ASSERT_NE(grunt.GetGameObject().GetComponent<Quor::Tween::Tweener>(), nullptr);
    const glm::vec3 start = grunt.GetTransform().Position();
    grunt.HitWithShockwave({0.5f, 0, 0}, false);
    auto outCirc = [](double t) { return std::sqrt(1.0 - (t - 1.0) * (t - 1.0)); };
    const double duration = 0.1;
    Step(2);
    EXPECT_NEAR(grunt.GetTransform().Position().x - start.x, 0.5 * outCirc(2 * kStep / duration), 1e-3);
    Step(2);
    EXPECT_NEAR(grunt.GetTransform().Position().x - start.x, 0.5 * outCirc(4 * kStep / duration), 1e-3);
    EXPECT_NEAR(grunt.GetTransform().Position().z, start.z, 1e-3);
    Step(4);
    EXPECT_NEAR(grunt.GetTransform().Position().x - start.x, 0.5, 1e-3);
}

}  // namespace
}  // namespace ScenarioTesting
