// An attack state on a spawned enemy takes its weapon from the enemy's
// weapon instances by tag (the record gives each instance its tag).

#include "enemy_fixture.h"

#include "enemies/controllers/attack_controller.h"
#include "engine/content/content.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

namespace EnemyTesting {
namespace {

class ProbeAttack : public Quor::AI::Controllers::AttackController {
protected:
    void AttackStart() override {}
    void AttackUpdate() override {}
    void AttackStop() override {}
    void OnAwake() override {}
};

using AttackWeapon = EnemyFixture;

TEST_F(AttackWeapon, TheTagPicksAmongTheSpawnedEnemysWeaponInstances) {
    MakeHero(1.0f);
    auto claw = Engine::Content::LoadTemplate("enemies/weapons/claw");
    auto slam = Engine::Content::LoadTemplate("enemies/weapons/slam");
    ASSERT_TRUE(claw && slam);
    EnemyController& enemy = Spawn(Record(100, 3), {5, 0, 5}, kShellEnemy, {claw, slam, slam});
    ASSERT_EQ(enemy.WeaponInstances().size(), 3u);
    auto& attack = enemy.GetGameObject().AddComponent<ProbeAttack>();
    attack.SetAttackTag("attack2");  // the record names its attacks attack1, attack2, attack3
    auto& missing = enemy.GetGameObject().AddComponent<ProbeAttack>();
    missing.SetAttackTag("nothing");
    Frames(1);
    EXPECT_EQ(attack.Weapon(), enemy.WeaponInstances()[1].Get());
    EXPECT_EQ(missing.Weapon(), nullptr);
    EXPECT_TRUE(Logged(Level::Error, "Attack with tag nothing cannot be found on: "));
}

}  // namespace
}  // namespace EnemyTesting
