// The lob on authored enemies without a room: the lobs' pacing and end, aim
// points scattered about the hero's spot at the start, each layout slot's
// own turn of its aim point, and the wait for a weapon that is not ready.

#include "ranged_kinds_fixture.h"

#include "enemies/controllers/lob_attack_controller.h"
#include "weapons/kinds/projectile_weapon.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace RangedKindsTesting {
namespace {

using Quor::AI::Controllers::LobAttackController;

class LobTest : public RangedKindsFixture {
protected:
    void SetUp() override {
        RangedKindsFixture::SetUp();
        // A gun whose front volley the claw's record lays out.
        Write("weapons/claw.json", R"({"name": "Claw", "components": [{"type": "SimpleWeapon", "attackTag": "claw",
            "projectilePrefab": {"template": "shots/missile"}, "projectilesPerShot": 1,
            "shotSectors": [{"sectorType": "Front", "evenArcSpread": false, "minAngle": 60, "maxAngle": 120}]}]})");
    }
    LobAttackController& MakeLobber(const std::string& tuning, int shotsPerVolley = 1) {
        MakeHero({0, 0, 8});
        tuneClaw = [shotsPerVolley](auto& claw) { claw.numProjectiles = shotsPerVolley; };
        enemy = &Spawn("lobber", R"({"type": "LobAttackController", "attackTag": "claw", "bodyMover": {"object": "."},
            "tuning": {)" + tuning + "}}",
                       {0, 0, 0});
        lob = enemy->GetGameObject().GetComponent<LobAttackController>();
        return *lob;
    }
    Quor::Weapons::ProjectileWeapon& Gun() const {
        return *dynamic_cast<Quor::Weapons::ProjectileWeapon*>(lob->Weapon());
    }
    // Steps until done; the step of each new shot and the step the lobbing ended.
    std::vector<int> Run(int& doneStep, int budget = 600) {
        std::vector<int> steps;
        doneStep = -1;
        for (int step = 0; step < budget && doneStep < 0; ++step) {
            Steps(1);
            for (std::size_t n = NewShots().size(); n > 0; --n) steps.push_back(step);
            if (lob->IsDoneLobbing()) doneStep = step;
        }
        return steps;
    }

    Quor::AI::EnemyController* enemy = nullptr;
    LobAttackController* lob = nullptr;
};

TEST_F(LobTest, ThreeLobsAnIntervalApartAndDoneTwoIntervalsAfterTheLast) {
    auto& attack = MakeLobber(R"("numberOfProjectilesToFire": 3)");
    ASSERT_NE(attack.Weapon(), nullptr);
    attack.StateEnter();
    const std::vector<Quor::Combat::Projectile*> first = LiveShots();
    int done = 0;
    std::vector<int> steps = Run(done);
    if (first.size() == 1) steps.insert(steps.begin(), -1);  // the first left at the start
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[1] - steps[0], 64, 2);
    EXPECT_NEAR(steps[2] - steps[1], 64, 2);
    EXPECT_NEAR(done - steps[2], 128, 2);
    EXPECT_TRUE(attack.ShouldTransitionOut());
    EXPECT_TRUE(AnimatorOf(*enemy).GetBool("Idling"));
}

TEST_F(LobTest, EveryLobAimsAboutTheSpotCapturedAtTheStartThoughTheHeroWalksOff) {
    auto& attack = MakeLobber(R"("numberOfProjectilesToFire": 3, "projectileSpread": 1, "launchHeight": 1.5)");
    const auto* slots = Gun().GetShotDataInSector(Quor::Combat::ShotSectorType::Front);
    ASSERT_TRUE(slots && slots->size() == 1u);
    const float slotTurn = std::max(std::abs(slots->front().minAngle), std::abs(slots->front().maxAngle));
    attack.StateEnter();
    MoveHero({20, 0, -20}, *enemy);
    int done = 0;
    Run(done);
    const std::vector<Quor::Combat::Projectile*> shots = LiveShots();
    ASSERT_EQ(shots.size(), 3u);
    const glm::vec3 spot(0, 0, 8);
    for (const Quor::Combat::Projectile* shot : shots) {
        // Scattered by up to 1 on each axis, turned by at most the slot's angle about the enemy.
        const float reach = std::sqrt(2.0f) + glm::radians(slotTurn) * 8.0f;
        EXPECT_LE(glm::distance(shot->TargetInitPosition(), spot), reach + 1e-3f);
        EXPECT_NEAR(shot->GetTransform().Position().y, 1.5f, 1e-4f);
    }
}

TEST_F(LobTest, EachSlotTurnsItsAimPointByAnAngleOfItsOwnRange) {
    auto& attack = MakeLobber(R"("numberOfProjectilesToFire": 1, "projectileSpread": 0)", 3);
    const auto* slots = Gun().GetShotDataInSector(Quor::Combat::ShotSectorType::Front);
    ASSERT_TRUE(slots && slots->size() == 3u);
    attack.StateEnter();
    int done = 0;
    Run(done);
    const std::vector<Quor::Combat::Projectile*>& volley = Gun().Volley();
    ASSERT_EQ(volley.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 aim = volley[i]->TargetInitPosition() - (*slots)[i].horizontalDisplacement * volley[i]->GetTransform().Right();
        const float yaw = glm::degrees(std::atan2(aim.x, aim.z));  // from the hero's spot at +z, turned about the enemy
        // The turn is about +y, which runs from +z towards +x for a positive angle.
        const float low = std::min((*slots)[i].minAngle, (*slots)[i].maxAngle);
        const float high = std::max((*slots)[i].minAngle, (*slots)[i].maxAngle);
        EXPECT_GE(yaw, low - 1e-2f) << i;
        EXPECT_LE(yaw, high + 1e-2f) << i;
        EXPECT_NEAR(glm::length(glm::vec2(aim.x, aim.z)), 8.0f, 1e-3f) << i;
    }
}

TEST_F(LobTest, ALobWaitsForTheWeaponToBeReady) {
    // A kind whose trigger paces the gun.
    Write("weapons/claw.json", R"({"name": "Claw", "components": [{"type": "AssaultRifleWeapon", "attackTag": "claw",
        "projectilePrefab": {"template": "shots/missile"}, "projectilesPerShot": 1,
        "shotSectors": [{"sectorType": "Front", "minAngle": 90, "maxAngle": 90}]}]})");
    auto& attack = MakeLobber(R"("numberOfProjectilesToFire": 1)");
    attack.StateEnter();  // the lob's wait is first checked after this frame's update
    ASSERT_TRUE(Gun().ReadyToFire());
    Gun().Trigger({0, 0, 0}, {0, 0, 1});  // the gun cools for a second
    ASSERT_FALSE(Gun().ReadyToFire());
    NewShots();
    int done = 0;
    const std::vector<int> steps = Run(done);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_NEAR(steps.front(), 64, 2);
}

}  // namespace
}  // namespace RangedKindsTesting
