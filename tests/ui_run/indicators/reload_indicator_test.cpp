// The hero's reload ring: full and opaque for fast guns, the cooldown share
// at the reloading opacity while a slow gun waits, the ready state without a
// hero or a gun, and hidden during a finisher.

#include "indicator_fixture.h"

#include "hero/player/player_controller.h"

#include <gtest/gtest.h>

#include <vector>

namespace IndicatorTesting {
namespace {

using ReloadRing = IndicatorFixture;

struct RingCheck {
    int steps;    // physics steps of 0.02 s since the shot at 0
    float fill;   // the ring's share
    float alpha;  // of every image of the ring
};
struct RingCase {
    float secondsPerAttack;
    std::vector<RingCheck> checks;
};

TEST_F(ReloadRing, ShowsTheCooldownShareOnlyForGunsSlowerThanTheMinimum) {
    const std::vector<RingCase> cases = {
        // Faster than the 0.5 s minimum: full and opaque while the gun cools.
        {0.3f, {{1, 1.0f, 1.0f}, {7, 1.0f, 1.0f}, {14, 1.0f, 1.0f}, {20, 1.0f, 1.0f}}},
        // Exactly the minimum counts as fast.
        {0.5f, {{1, 1.0f, 1.0f}, {20, 1.0f, 1.0f}, {30, 1.0f, 1.0f}}},
        // 1 s: the cooldown share at 0.8 until ready, then full at 1.
        {1.0f, {{1, 0.02f, 0.8f}, {10, 0.2f, 0.8f}, {40, 0.8f, 0.8f}, {48, 0.96f, 0.8f}, {55, 1.0f, 1.0f}}},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.secondsPerAttack);
        Quor::PlayerController& hero = MakeHero(0.0f);
        Weapon& gun = GiveGun(*hero.GetCombatant(), c.secondsPerAttack);
        ReloadIndicator& ring = Ring(&hero.GetTransform());
        Steps(1);
        ASSERT_EQ(ring.BoundCombatant(), hero.GetCombatant());
        // Twice: the ring returns to the reloading look on the second shot.
        for (int shot = 0; shot < 2; ++shot) {
            ASSERT_TRUE(gun.ReadyToFire());
            gun.Trigger({}, {0, 0, 1});
            int done = 0;
            for (const RingCheck& check : c.checks) {
                Steps(check.steps - done);
                done = check.steps;
                EXPECT_NEAR(ring.Fill()->FillAmount(), check.fill, 1e-3f) << check.steps;
                for (const auto& image : ring.Indicators()) EXPECT_FLOAT_EQ(Alpha(image), check.alpha) << check.steps;
                EXPECT_EQ(ring.IsReloading(), check.alpha < 1.0f) << check.steps;
                // The checks fall clear of the moment the gun is ready again.
                EXPECT_EQ(gun.ReadyToFire(), check.steps * 0.02f > c.secondsPerAttack) << check.steps;
            }
        }
        ASSERT_EQ(ring.Indicators().size(), 2u);
        EXPECT_TRUE(ring.Canvas()->ActiveSelf());
        Engine::Destroy(hero.GetGameObject());
        Engine::Destroy(gun.GetGameObject());
        Steps(1);
    }
}

TEST_F(ReloadRing, FollowsTheCooldownFractionOfTheGunEveryFrame) {
    Quor::PlayerController& hero = MakeHero(0.0f);
    Weapon& gun = GiveGun(*hero.GetCombatant(), 1.0f);
    ReloadIndicator& ring = Ring(&hero.GetTransform());
    Steps(1);
    gun.Trigger({}, {0, 0, 1});
    for (int step = 1; step < 50; ++step) {
        Steps(1);
        ASSERT_FALSE(gun.ReadyToFire());
        EXPECT_FLOAT_EQ(ring.Fill()->FillAmount(), gun.ShotCooldownPercent()) << step;
    }
}

// The hero or its gun going away mid-reload leaves the ring ready, not frozen dim.
enum class Loss { Hero, Gun };

TEST_F(ReloadRing, WithoutAHeroOrAGunTheRingShowsTheReadyState) {
    for (Loss loss : {Loss::Hero, Loss::Gun}) {
        SCOPED_TRACE(static_cast<int>(loss));
        Quor::PlayerController& hero = MakeHero(0.0f);
        Weapon& gun = GiveGun(*hero.GetCombatant(), 1.0f);
        Engine::Ref<Engine::GameObject> gunObject = gun.GetGameObject();
        ReloadIndicator& ring = Ring();  // beside the hero, so it outlives it
        Steps(1);
        gun.Trigger({}, {0, 0, 1});
        Steps(10);
        ASSERT_TRUE(ring.IsReloading());
        ASSERT_LT(ring.Fill()->FillAmount(), 0.5f);
        Engine::Destroy(loss == Loss::Hero ? hero.GetGameObject() : gun.GetGameObject());
        Steps(2);
        EXPECT_FALSE(ring.IsReloading());
        EXPECT_FLOAT_EQ(ring.Fill()->FillAmount(), 1.0f);
        for (const auto& image : ring.Indicators()) EXPECT_FLOAT_EQ(Alpha(image), 1.0f);
        EXPECT_TRUE(ring.Canvas()->ActiveSelf());
        if (Engine::GameObject* left = gunObject.Get()) Engine::Destroy(*left);
        Engine::Destroy(ring.GetGameObject());
        if (loss == Loss::Gun) Engine::Destroy(hero.GetGameObject());
        Steps(1);
    }
}

TEST_F(ReloadRing, ARingStartedBeforeTheHeroFindsItLater) {
    ReloadIndicator& ring = Ring();
    Steps(2);
    EXPECT_EQ(ring.BoundCombatant(), nullptr);
    EXPECT_FLOAT_EQ(ring.Fill()->FillAmount(), 1.0f);
    Quor::PlayerController& hero = MakeHero(0.0f);
    Weapon& gun = GiveGun(*hero.GetCombatant(), 1.0f);
    gun.Trigger({}, {0, 0, 1});
    Steps(10);
    EXPECT_EQ(ring.BoundCombatant(), hero.GetCombatant());
    EXPECT_TRUE(ring.IsReloading());
}

TEST_F(ReloadRing, HidesWhileTheHeroPlaysAFinisher) {
    auto& object = Engine::GameObject::Create("FinishingHero");
    object.SetActive(false);
    auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
    fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    auto& finisher = object.AddComponent<FinisherStandIn>();
    object.SetActive(true);
    Weapon& gun = GiveGun(fighter, 1.0f);
    ReloadIndicator& ring = Ring(&object.GetTransform());
    ring.SetHero(finisher, fighter);
    struct Case {
        bool inFinisher;
        bool fire;
        bool shown;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, false},
                         Case{false, false, true}}) {
        finisher.inFinisher = c.inFinisher;
        if (c.fire) gun.Trigger({}, {0, 0, 1});
        Steps(1);
        EXPECT_EQ(ring.Canvas()->ActiveSelf(), c.shown) << c.inFinisher << c.fire;
    }
    // Hidden, it still followed the shot.
    EXPECT_TRUE(ring.IsReloading());
}

}  // namespace
}  // namespace IndicatorTesting
