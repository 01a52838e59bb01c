// A hero weapon's volleys in a small room: the shots leave in their layout,
// fly Speed × step each physics step, damage an enemy once, end at the wall,
// and after ClearAllProjectiles the next volley leases the same objects.

#include "shot_fixture.h"
#include "weapons/kinds/weapon_kinds.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using namespace ShotTesting;
using Quor::Combat::ShotSector;
using Quor::Combat::ShotSectorType;

class WeaponVolleyTest : public ShotFixture {
protected:
    // Builds a rifle with one front sector that fires exactly the given number of shots for 10
    // damage each. The sector and the prefab are set before Initialize, the shots and attributes
    // after it. An AttackSpeed of 100 means an interval of 0.01 s, so the cooldown does not hold
    // back a later volley.
    Quor::Weapons::AssaultRifleWeapon& MakeRifle(Combatant& hero, int shots) {
        auto& rifle = Engine::GameObject::Create("Rifle").AddComponent<Quor::Weapons::AssaultRifleWeapon>();
        ShotSector front;
        front.sectorType = ShotSectorType::Front;
        rifle.SetShotSectors({front});
        rifle.SetProjectilePrefab(Template("shot_linear"));
        rifle.Initialize(hero);
        rifle.AddShotsOfTypeWithinSector(front, shots);
        rifle.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 10);
        rifle.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 100);
        return rifle;
    }
    // A snapshot of the moment: the cast skips entries that are not a Projectile. The pointers are
    // borrowed, so call it again after stepping instead of reusing an old list.
    std::vector<Projectile*> Live() const {
        std::vector<Projectile*> out;
        for (const auto& item : controller->ActiveProjectiles().Items())
            if (auto* shot = dynamic_cast<Projectile*>(item.Get())) out.push_back(shot);
        return out;
    }
};

TEST_F(WeaponVolleyTest, ShotsLeaveInLineFlyTheirSpeedDamageOnceAndEndAtTheWall) {
    Combatant& hero = MakeFighter("Hero", {0, 0, 0}, CombatLayerType::Player);
    hero.SetIgnoreLayerMask(ShotMask());
    auto& enemy = MakeEnemy("Dummy", {0.25f, 1, 4});
    MakeWall({0, 1, 9}, {6, 2, 1});
    auto& rifle = MakeRifle(hero, 2);
    hero.SetCurrentWeapon(rifle);
    // Lets the attribute edits reach the rifle's totals before it fires.
    Steps(2);
    rifle.Trigger({0, 0, 0}, {0, 0, 1});
    std::vector<Projectile*> shots = Live();
    ASSERT_EQ(shots.size(), 2u);
    std::vector<float> xs;
    for (auto* shot : shots) xs.push_back(shot->GetTransform().Position().x);
    // Sorting makes the check independent of the order in which the shots are listed. Two shots
    // stand 0.5 apart, centred on the muzzle.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -0.25f, 1e-4f);
    EXPECT_NEAR(xs[1], 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(shots[0]->Speed(), 25.0f);
    const float z0 = shots[0]->GetTransform().Position().z;
    Steps(1);
    EXPECT_NEAR(shots[0]->GetTransform().Position().z - z0, 25.0f * kStep, 1e-4f);

    // Read while the shots are still short of the enemy, so the difference below holds the whole
    // volley: 2 × 10 = 20.
    const int before = HealthOf(enemy);
    Steps(30);
    // Both shots cross the 1 m box: each damages it once and ends there.
    EXPECT_EQ(before - HealthOf(enemy), 20);
    EXPECT_TRUE(Live().empty());
}

TEST_F(WeaponVolleyTest, AfterClearingTheNextVolleyLeasesTheSameObjects) {
    Combatant& hero = MakeFighter("Hero", {0, 0, 0}, CombatLayerType::Player);
    hero.SetIgnoreLayerMask(ShotMask());
    auto& rifle = MakeRifle(hero, 3);
    hero.SetCurrentWeapon(rifle);
    Steps(2);
    rifle.Trigger({0, 0, 0}, {0, 0, 1});
    std::set<Engine::GameObject*> first;
    for (auto* shot : Live()) first.insert(&shot->GetGameObject());
    ASSERT_EQ(first.size(), 3u);
    controller->ClearAllProjectiles();
    Steps(1);
    EXPECT_TRUE(Live().empty());
    // The cleared objects are switched off but not destroyed, which is why these pointers can
    // still be followed and compared later.
    for (auto* object : first) EXPECT_FALSE(object->ActiveSelf());
    Steps(5);
    rifle.Trigger({0, 0, 0}, {0, 0, 1});
    std::set<Engine::GameObject*> second;
    for (auto* shot : Live()) second.insert(&shot->GetGameObject());
    // Comparing sets ignores the lease order, yet fails if even one shot uses a new object.
    EXPECT_EQ(second, first);
}

}  // namespace
