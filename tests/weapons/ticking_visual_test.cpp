// A fighter's damage-over-time visual is leased from its pooled template
// while an effect of that type runs and is back in its lane once the last
// one ends; the next burn leases the same object.

#include "shot_fixture.h"

#include "gameplay/ability_config.h"

namespace ShotTesting {
namespace {

class TickingVisualTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        config = Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config");
        ASSERT_TRUE(config && config->fireDamageVfxPrefab);
        controller->SetAbilityConfig(config);
    }
    std::shared_ptr<Quor::AbilityConfig> config;
};

TEST_F(TickingVisualTest, TheVisualGoesBackWhenTheSecondBurnEnds) {
    auto& enemy = MakeEnemy("Burning", {0, 1, 0});
    Steps(1);
    Combatant& fighter = *enemy.GetCombatant();
    fighter.ApplyTickingEffect(5, 0.5f, DamageType::FireDamage, 1);
    fighter.ApplyTickingEffect(5, 1.0f, DamageType::FireDamage, 2);  // a second source: one visual
    Engine::Ref<Engine::GameObject> visual = fighter.TickingVfx(DamageType::FireDamage);
    ASSERT_TRUE(visual);
    EXPECT_TRUE(visual->ActiveSelf());
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneSize(config->fireDamageVfxPrefab), 1u);
    Steps(35);  // 0.7 s: the first burn is over, the second runs
    EXPECT_TRUE(visual->ActiveSelf());
    Steps(20);  // 1.1 s: both over
    EXPECT_EQ(fighter.TickingVfx(DamageType::FireDamage), nullptr);
    EXPECT_FALSE(visual->ActiveSelf());
    fighter.ApplyTickingEffect(5, 1.0f, DamageType::FireDamage, 3);
    EXPECT_EQ(fighter.TickingVfx(DamageType::FireDamage), visual.Get());
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneSize(config->fireDamageVfxPrefab), 1u);
}

}  // namespace
}  // namespace ShotTesting
