// Enemy shields: the starting health scaled with the run (never below 1),
// the plasma overload that kills a non-boss owner and explodes onto enemies
// and destructible pieces nearby (at most 10 of each), and every other break,
// which only shows its effect.

#include "enemy_fixture.h"

#include "combat/combat_damage.h"
#include "combat/prop_health_provider.h"
#include "core/layer.h"
#include "core/pool_manager.h"
#include "enemies/shields/shield_controller.h"

#include <vector>

namespace EnemyTesting {
namespace {

using Quor::Layer;
using Quor::Combat::CombatDamage;
using Quor::Combat::CombatDamageResult;
using Quor::Combat::DamageModifier;
using Quor::Combat::DamageSource;
using Quor::Combat::DamageType;
using Quor::Combat::Health;
using Quor::Combat::HealthData;
using Quor::Combat::ShieldController;

// Differs from the attacker id 42 that Hit uses and from the 0 checked on the owner's own final
// blow, so an EntityId read from a final blow tells which of the three hits landed.
constexpr int kOwnerId = 77;

// A test builds an owner, then the shield, then any targets, and runs one more frame so that the
// targets' Health has its values. Hit then breaks the shield, and the damage, the final blows and
// the leased effects are read at once, with no frame between. The next frame removes the shield
// object, so a ShieldController or its Health must not be used after that.
class ShieldTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        regularFx = Engine::Content::LoadTemplate("enemies/fx/shield_break");
        plasmaFx = Engine::Content::LoadTemplate("enemies/fx/shield_overload");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty effect template.
        ASSERT_TRUE(regularFx && plasmaFx);
    }

    EnemyController& MakeOwner(glm::vec3 position = {5, 0, 5}) {
        EnemyController& owner = Spawn(Record(1000), position);
        owner.GetCombatant()->SetEntityId(kOwnerId);
        return owner;
    }

    // A shield under the owner (when given) at a world position, with a
    // 1 × 1 × 0.2 box on the Shield layer and the authored maximum; its
    // Health has its values after the first frame.
    ShieldController& MakeShield(EnemyController* owner, glm::vec3 position, int maxHealth = 100) {
        auto& object = Engine::GameObject::Create("Shield", owner ? &owner->GetTransform() : nullptr);
        // The object stays inactive until its collider, health data, owner and effects are all
        // set, so nothing wakes half configured.
        object.SetActive(false);
        object.SetLayer(static_cast<int>(Layer::Shield));
        object.GetTransform().SetPosition(position);
        // A scale other than 1 lets the plasma test tell an effect that takes the shield's scale
        // from one left at its own.
        object.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 1, 0.2f});
        object.AddComponent<Health>();
        auto& shield = object.AddComponent<ShieldController>();
        HealthData data;
        data.maxHealth = maxHealth;
        shield.SetHealthData(data);
        shield.SetOwner(owner);
        shield.SetDestroyFx(regularFx, plasmaFx);
        object.SetActive(true);
        Frames(1);
        return shield;
    }

    // A damageable piece with a small box on the layer; without health when asked.
    Health* MakeTarget(glm::vec3 position, Layer layer, int maxHealth = 100, bool withHealth = true) {
        auto& object = Engine::GameObject::Create("Target");
        object.SetActive(false);
        object.SetLayer(static_cast<int>(layer));
        object.GetTransform().SetPosition(position);
        // The half size of 0.05 counts towards reach: a target placed 0.8 away begins at 0.75, and
        // one placed 1.3 away begins at 1.25.
        object.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        Health* health = nullptr;
        if (withHealth) {
            HealthData data;
            data.maxHealth = maxHealth;
            object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
            health = &object.AddComponent<Health>();
        }
        object.SetActive(true);
        // Null when the target was made without health. No frame has run yet, so the caller steps
        // once before it reads the values or breaks a shield nearby.
        return health;
    }

    static Health& HealthOf(ShieldController& shield) { return *shield.GetGameObject().GetComponent<Health>(); }
    // The default damage is far above the largest maximum used here, 250, so a single call breaks
    // the shield.
    static void Hit(ShieldController& shield, DamageType type, int damage = 10000) {
        CombatDamage blow(damage, type, DamageSource::Player, DamageModifier::None, 0, 42);
        HealthOf(shield).TakeDamage(blow);
    }
    static int Lost(const Health& health) { return health.MaxHealth() - health.CurrentHealth(); }
    // Counts the copies in the template's pool lane, which the tests read as the number of times
    // that effect was shown.
    std::size_t Leased(const Engine::TemplateRef& fx) const {
        return Quor::Utils::PoolManager::Instance().LaneSize(fx);
    }

    // The first copy in the pool's lane of the named template.
    static Engine::GameObject* PooledCopy(const std::string& name) {
        Engine::Transform* pool = Quor::Utils::PoolManager::Instance().PoolTransform();
        Engine::Transform* lane = pool ? pool->Find("Lane(" + name + ")") : nullptr;
        return lane && lane->ChildCount() > 0 ? &lane->GetChild(0)->GetGameObject() : nullptr;
    }

    Engine::TemplateRef regularFx, plasmaFx;
};

// With the authored maximum of 100, the expected values follow 100 × (2 + totalScale): 0.5 gives
// 250 and -1.5 gives 50. At -2 the product is 0 and at -3 it is -100, and both are raised to 1
// with a warning.
struct ScaleCase {
    const char* name;
    float totalScale;
    int expectedMax;
    bool logged;
};

class ShieldScaleTest : public ShieldTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ShieldScaleTest, TheAuthoredMaximumGrowsWithTheRunAndNeverFallsBelowOne) {
    const ScaleCase& c = GetParam();
    // Set before the shield exists, because its health takes the scaled values during the frame
    // that MakeShield runs.
    mode->totalScale = c.totalScale;
    EnemyController& owner = MakeOwner();
    ShieldController& shield = MakeShield(&owner, {5, 0.9f, 5.5f}, 100);
    EXPECT_EQ(HealthOf(shield).MaxHealth(), c.expectedMax);
    EXPECT_EQ(HealthOf(shield).CurrentHealth(), c.expectedMax);
    EXPECT_EQ(Logged(Level::Warning, "is below 1; using 1"), c.logged);

    // Even the smallest shield still breaks.
    Hit(shield, DamageType::PhysicalDamage, c.expectedMax);
    // Still readable here, since the broken shield stays in the scene until the next frame.
    EXPECT_EQ(HealthOf(shield).CurrentHealth(), 0);
    EXPECT_EQ(Leased(regularFx), 1u);
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Shield"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, ShieldScaleTest,
                         ::testing::Values(ScaleCase{"zero_doubles", 0.0f, 200, false},
                                           ScaleCase{"half", 0.5f, 250, false},
                                           // negative scales are not clamped at 0
                                           ScaleCase{"minus_half", -0.5f, 150, false},
                                           ScaleCase{"minus_one", -1.0f, 100, false},
                                           ScaleCase{"minus_one_and_a_half", -1.5f, 50, false},
                                           ScaleCase{"minus_two_raised_to_one", -2.0f, 1, true},
                                           ScaleCase{"minus_three_raised_to_one", -3.0f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShieldPlasmaTest : public ShieldTest, public ::testing::WithParamInterface<DamageType> {};

TEST_P(ShieldPlasmaTest, APlasmaBreakKillsTheOwnerAndExplodesOntoEnemiesAndDestructiblesWithinOne) {
    const DamageType type = GetParam();
    EnemyController& owner = MakeOwner();
    const glm::vec3 at{5, 0.9f, 5.5f};
    ShieldController& shield = MakeShield(&owner, at);
    Health* enemyNear = MakeTarget(at + glm::vec3(0.8f, 0, 0), Layer::Enemy);
    Health* resistant = MakeTarget(at + glm::vec3(0, 0, 0.7f), Layer::Enemy);
    // Half resistance to plasma alone turns the blast's 20 into 10, which shows what type of
    // damage the explosion deals.
    resistant->IncreaseResistance(DamageType::PlasmaDamage, 0.5f);
    // Exactly as much health as the blast takes, so this target dies and keeps a final blow whose
    // attacker, type and source can be read.
    Health* doomed = MakeTarget(at + glm::vec3(-0.6f, 0, 0), Layer::Enemy, 20);
    Health* enemyFar = MakeTarget(at + glm::vec3(1.3f, 0, 0), Layer::Enemy);
    Health* piece = MakeTarget(at + glm::vec3(0, 0.5f, 0), Layer::Destructible);
    Health* otherLayer = MakeTarget(at + glm::vec3(0, -0.5f, 0), Layer::Default);
    MakeTarget(at + glm::vec3(0.3f, 0, 0), Layer::Enemy, 100, false);  // no health: skipped
    Frames(1);

    // Records one entry for each loss of health, so the later comparison with a single Player
    // entry also proves that the blast hit this enemy only once.
    std::vector<DamageSource> sources;
    Engine::Subscription tracked = enemyNear->HealthReduced.Subscribe(
        [&sources](const CombatDamageResult& result, Engine::Transform&) { sources.push_back(result.Source()); });
    Hit(shield, type);

    // The owner is killed without effects, by a hit of no type, source or attacker.
    Health& ownerHealth = *owner.GetHealth();
    EXPECT_EQ(ownerHealth.CurrentHealth(), 0);
    ASSERT_TRUE(ownerHealth.FinalBlow().has_value());
    EXPECT_EQ(ownerHealth.FinalBlow()->Modifiers(), DamageModifier::HideEffect);
    EXPECT_EQ(ownerHealth.FinalBlow()->EffectType(), DamageType::None);
    EXPECT_EQ(ownerHealth.FinalBlow()->Source(), DamageSource::None);
    EXPECT_EQ(ownerHealth.FinalBlow()->EntityId(), 0);

    EXPECT_EQ(Lost(*enemyNear), 20);
    EXPECT_EQ(sources, std::vector<DamageSource>{DamageSource::Player});
    EXPECT_EQ(Lost(*resistant), 10);  // plasma damage
    EXPECT_EQ(Lost(*piece), 20);
    EXPECT_EQ(Lost(*enemyFar), 0);
    EXPECT_EQ(Lost(*otherLayer), 0);
    ASSERT_TRUE(doomed->FinalBlow().has_value());
    // The blast carries the shield owner's id, not the 42 of the hit that broke the shield,
    // although its source is still the player.
    EXPECT_EQ(doomed->FinalBlow()->EntityId(), kOwnerId);
    EXPECT_EQ(doomed->FinalBlow()->EffectType(), DamageType::PlasmaDamage);
    EXPECT_EQ(doomed->FinalBlow()->Source(), DamageSource::Player);

    // The overload effect at the shield, at its scale; the shield goes.
    EXPECT_EQ(Leased(plasmaFx), 1u);
    EXPECT_EQ(Leased(regularFx), 0u);
    Engine::GameObject* effect = PooledCopy("ShieldOverload");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), at);
    EXPECT_EQ(effect->GetTransform().LocalScale(), glm::vec3(1.5f));
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Shield"), nullptr);
}

// The second value mixes two flags: plasma has to be found within the type, and a plain equality
// test would miss it.
INSTANTIATE_TEST_SUITE_P(PlasmaTypes, ShieldPlasmaTest,
                         ::testing::Values(DamageType::PlasmaDamage,
                                           DamageType::PlasmaDamage | DamageType::ProjectileDamage));

TEST_F(ShieldTest, TheExplosionDamagesAtMostTenCollidersOfEachLayer) {
    EnemyController& owner = MakeOwner({5, 0, 5});
    const glm::vec3 at{5, 0.9f, 12};  // well away from its owner's own collider
    ShieldController& shield = MakeShield(&owner, at);
    std::vector<Health*> enemies, pieces;
    for (int i = 0; i < 12; ++i) {
        // The last angle is 11 × 0.5 = 5.5 radians, short of a full turn, so no two targets share
        // a place. Enemies sit 0.5 from the shield and pieces about 0.58, so all 24 are in reach
        // and only the cap can spare some.
        const float angle = static_cast<float>(i) * 0.5f;
        const glm::vec3 ring{0.5f * std::cos(angle), 0, 0.5f * std::sin(angle)};
        enemies.push_back(MakeTarget(at + ring, Layer::Enemy));
        pieces.push_back(MakeTarget(at + ring + glm::vec3(0, 0.3f, 0), Layer::Destructible));
    }
    Frames(1);
    Hit(shield, DamageType::PlasmaDamage);
    auto damaged = [](const std::vector<Health*>& targets) {
        int count = 0;
        for (const Health* target : targets) count += Lost(*target) == 20 ? 1 : 0;
        return count;
    };
    // Which ten are hit is left open. Checking both layers shows that each has its own limit: one
    // shared limit of ten could not give ten of both.
    EXPECT_EQ(damaged(enemies), 10);
    EXPECT_EQ(damaged(pieces), 10);
}

TEST_F(ShieldTest, ABossSurvivesItsShieldsExplosion) {
    EnemyController& boss = MakeOwner();
    boss.SetIsBoss(true);
    ShieldController& shield = MakeShield(&boss, {5, 0.9f, 5.5f});
    Hit(shield, DamageType::PlasmaDamage);
    EXPECT_EQ(Lost(*boss.GetHealth()), 20);  // the blast reaches its own collider, nothing more
    EXPECT_FALSE(boss.IsDead());
    EXPECT_EQ(Leased(plasmaFx), 1u);
}

// The authored brute boss is a boss by its Boss component, so a plasma
// break of a shield it carries does not kill it either.
TEST_F(ShieldTest, TheAuthoredBossSurvivesAPlasmaBreak) {
    EnemyController& boss = Spawn(Record(1000), {5, 0, 5}, "enemies/brute_boss");
    ASSERT_TRUE(boss.IsBoss());
    // Tested before it is used below, because a boss that had been killed could be gone after the
    // five frames.
    Engine::Ref<EnemyController> alive = &boss;
    ShieldController& shield = MakeShield(&boss, {5, 0.9f, 5.5f});
    Frames(1);
    Hit(shield, DamageType::PlasmaDamage);
    Frames(5);
    ASSERT_TRUE(alive) << "the boss was killed by its shield's overload";
    EXPECT_FALSE(alive->IsDead());
    EXPECT_GT(alive->GetHealth()->CurrentHealth(), 0);
    EXPECT_EQ(Leased(plasmaFx), 1u);
}

// DamageType::None is no damage case here: it selects the branch that empties the health directly,
// leaving the shield to break with no final blow to inspect.
struct BreakCase {
    const char* name;
    DamageType type;  // None: emptied without a hit
    bool withOwner;
};

class ShieldPlainBreakTest : public ShieldTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ShieldPlainBreakTest, AnyOtherBreakShowsTheRegularEffectAndHurtsNobody) {
    const BreakCase& c = GetParam();
    // Spawned even when the shield is given no owner, so the checks that it is unhurt hold
    // something real in every case.
    EnemyController& owner = MakeOwner();
    const glm::vec3 at{5, 0.9f, 5.5f};
    ShieldController& shield = MakeShield(c.withOwner ? &owner : nullptr, at);
    // This enemy and the piece below stand 0.5 from the shield, well within the reach of a plasma
    // blast, so their full health shows that no explosion took place.
    Health* near = MakeTarget(at + glm::vec3(0.5f, 0, 0), Layer::Enemy);
    Health* piece = MakeTarget(at + glm::vec3(0, 0.5f, 0), Layer::Destructible);
    Frames(1);
    if (c.type == DamageType::None)
        HealthOf(shield).ReduceHealthToZero(false);  // records no final blow
    else
        Hit(shield, c.type);
    EXPECT_EQ(Leased(regularFx), 1u);
    EXPECT_EQ(Leased(plasmaFx), 0u);
    EXPECT_EQ(Lost(*owner.GetHealth()), 0);
    EXPECT_EQ(Lost(*near), 0);
    EXPECT_EQ(Lost(*piece), 0);
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Shield"), nullptr);
    EXPECT_FALSE(owner.IsDead());
}

// The last case breaks with plasma but has no owner, and it still expects the regular effect and
// no blast: the overload needs both.
INSTANTIATE_TEST_SUITE_P(Breaks, ShieldPlainBreakTest,
                         ::testing::Values(BreakCase{"fire", DamageType::FireDamage, true},
                                           BreakCase{"physical_shot", DamageType::PhysicalDamage |
                                                                          DamageType::ProjectileDamage, true},
                                           BreakCase{"emptied_without_a_blow", DamageType::None, true},
                                           BreakCase{"plasma_without_an_owner", DamageType::PlasmaDamage, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace EnemyTesting
