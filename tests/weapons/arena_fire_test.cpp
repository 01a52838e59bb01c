// The standing hero fires each of its weapons in the testbed arena, with the
// authored catalogue and weapon list: the volleys leave in their layouts and
// fly Speed × step per step; ClearAllProjectiles unregisters them and hands
// them back to their lanes, whence the next volley leases the same objects;
// shots end at walls; each shot damages a dummy once however many steps it
// spends inside it; the rocket's splash reaches a dummy in the open and
// spares one behind a wall; every leased effect is back in its lane once its
// particles stop.
//
// The arena's west half, seen from above (x to the right, z up):
//
//   z 12.2      C  |W1            |E     C: open to the splash, hidden from the hero
//   z 10    hero   (  A  )        |E     A: the target, a wide dummy; E: the end wall
//   z 8.6      ====W2             |E
//   z 7.6      B                  |E     B: behind W2 from the hit point
//        x 2    3.5  5           7.2

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/pool_manager.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "enemies/enemy_controller.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "presentation/effects/default_vfx.h"
#include "server/data/game_data.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/player_weapon_registry.h"
#include "server/gear/player_weapon_item.h"
#include "combat/hit_responder_type.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::Combat::Projectile;

constexpr float kEndWallFaceX = 7.2f;

// One shot of a volley as the test follows it.
struct Followed {
    Engine::Ref<Engine::GameObject> object;
    Projectile* shot = nullptr;
    glm::vec3 leftAt{0.0f};
    glm::vec3 forward{0.0f};
    glm::vec3 lastSeen{0.0f};
};

class ArenaFireTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        arenaLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
        for (int id = 4; id <= 7; ++id) arenaLoadout->Add<Quor::GameApi::DataObjects::WeaponResourceModel>(id, id);
        arenaLoadout->Items().Equip(Quor::Equipment::GearSlotType::PrimaryWeapon, std::int64_t{4});
        Quor::IPlayerLoadout::Install(arenaLoadout.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
        ASSERT_TRUE(InCombat());
        gameplay = GameplayController::Instance();
        hero = gameplay->Player();
        ASSERT_NE(hero, nullptr);
        // The testbed's invulnerable dummies make way for the scene below.
        for (const auto& enemy : gameplay->Enemies())
            if (auto* controller = enemy.Get()) Engine::Destroy(controller->GetGameObject());
        auto& defaults = Engine::GameObject::Create("DefaultVfx").AddComponent<Quor::DefaultVfx>();
        defaults.SetProjectileEffects(Effect("effects/impact_wall"), Effect("effects/impact_energy_barrier"),
                                      Effect("effects/impact_enemy"), Effect("effects/clear_projectile"));
        Frames(1, kStep);
        Frames(20, kStep);  // shots from before the change end
        hero->SnapPlayer({2.0f, 0.0f, 10.0f});
        Wall({2.75f, 1, 11.75f}, {0.3f, 2, 2.1f});  // W1
        Wall({3.3f, 1, 8.6f}, {1.4f, 2, 0.3f});     // W2
        Wall({7.7f, 1, 10.0f}, {1.0f, 2, 6.0f});    // E
        target = &Dummy("A", {5, 0, 10}, 1.2f);
        sheltered = &Dummy("B", {3.5f, 0, 7.6f}, 0.5f);
        open = &Dummy("C", {3.5f, 0, 12.2f}, 0.5f);
        // Only A is ever aimed at (without one in sight the hero takes the nearest).
        sheltered->SetTargetable(false);
        open->SetTargetable(false);
        fired = hero->FiredPrimaryWeapon.Subscribe([this] { OnFired(); });
        Frames(2, kStep);
    }
    void TearDown() override {
        fired.Reset();
        HeroFixture::TearDown();
        arenaLoadout.reset();
    }

    static constexpr double kStep = 0.02;

    static bool InCombat() {
        GameplayController* controller = GameplayController::Instance();
        return controller && controller->CurrentState() == GameplayState::InCombat;
    }

    Engine::TemplateRef Effect(const char* path) {
        Engine::TemplateRef effect = Engine::Content::LoadTemplate(path);
        EXPECT_TRUE(effect) << path;
        effects.push_back(effect);
        return effect;
    }
    void Wall(glm::vec3 center, glm::vec3 size) {
        auto& wall = Engine::GameObject::Create("Wall");
        wall.SetTag("Wall");
        wall.SetLayer(static_cast<int>(Quor::Layer::Wall));
        wall.GetTransform().SetPosition(center);
        wall.AddComponent<Engine::BoxCollider>().SetSize(size);
    }
    // The authored dummy with a health too large to lose and the given girth.
    Quor::AI::EnemyController& Dummy(const std::string& name, glm::vec3 at, float radius) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("enemies/dummy"));
        EXPECT_NE(copy, nullptr);
        copy->SetName(name);
        copy->GetTransform().SetPosition(at);
        Quor::Combat::HealthData data;
        data.maxHealth = 10'000'000;
        data.damagePercentAbsorbed = 1.0f;
        copy->GetComponent<Quor::Combat::PropHealthProvider>()->SetHealthData(data);
        auto* capsule = copy->GetComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(std::max(2.0f, 2.0f * radius));
        auto* enemy = copy->GetComponent<Quor::AI::EnemyController>();
        Quor::GameplayEvents::EnemySpawn(enemy);
        return *enemy;
    }
    static int Lost(const Quor::AI::EnemyController& enemy) {
        const Quor::Combat::Health* health = enemy.GetHealth();
        return health->MaxHealth() - health->CurrentHealth();
    }

    // --- Following volleys ---------------------------------------------------

    void OnFired() {
        ++volleys;
        volley.clear();
        const Engine::Transform& from = hero->GetTransform();
        spawn = from.Position();
        aim = from.Forward();
        for (const auto& item : gameplay->ActiveProjectiles().Items()) {
            auto* shot = dynamic_cast<Projectile*>(item.Get());
            if (!shot || shot->NormalizedLifetime() > 0.0f) continue;  // this volley's only
            const Engine::Transform& at = shot->GetTransform();
            volley.push_back({shot->GetGameObject().GetRef(), shot, at.Position(), at.Forward(), at.Position()});
        }
        if (hideTargetOnFire) ShowTarget(false);  // the volley flies on past it
        if (onFired) onFired();
    }
    // Out of the way, A is neither touched nor aimed at, so the hero holds its fire.
    void ShowTarget(bool shown) {
        target->GetGameObject().GetComponent<Engine::CapsuleCollider>()->SetEnabled(shown);
        target->SetTargetable(shown);
    }
    // Frames until the hero fires again (false after `seconds`).
    bool AwaitVolley(double seconds = 3.0) {
        const int before = volleys;
        for (int i = 0; i < static_cast<int>(seconds / kStep) && volleys == before; ++i) Frames(1, kStep);
        return volleys > before;
    }
    // Frames until no shot is registered and the followed ones are back in
    // their lane (a trail fades first), noting where each was last seen in flight.
    bool AwaitVolleyEnd(double seconds = 3.0) {
        auto settled = [this] {
            if (!gameplay->ActiveProjectiles().Empty()) return false;
            return std::none_of(volley.begin(), volley.end(),
                                [](const Followed& f) { return f.object && f.object->ActiveSelf(); });
        };
        for (int i = 0; i < static_cast<int>(seconds / kStep) && !settled(); ++i) {
            for (Followed& f : volley)
                if (f.object && f.shot->IsInFlight()) f.lastSeen = f.shot->GetTransform().Position();
            Frames(1, kStep);
        }
        return settled();
    }
    std::set<Engine::GameObject*> VolleyObjects() const {
        std::set<Engine::GameObject*> objects;
        for (const Followed& f : volley) objects.insert(f.object.Get());
        return objects;
    }
    // The copies of an effect's lane: every one inactive and under its lane.
    void ExpectLaneAtRest(const Engine::TemplateRef& effect) const {
        const std::size_t copies = Quor::Utils::PoolManager::Instance().LaneSize(effect);
        if (copies == 0) return;
        Engine::Transform* pool = Quor::Utils::PoolManager::Instance().PoolTransform();
        ASSERT_NE(pool, nullptr);
        Engine::Transform* lane = pool->Find("Lane(" + effect->Name() + ")");
        ASSERT_NE(lane, nullptr) << effect->Name();
        std::size_t resting = 0;
        for (std::size_t i = 0; i < lane->ChildCount(); ++i)
            resting += lane->GetChild(i)->GetGameObject().ActiveSelf() ? 0 : 1;
        EXPECT_EQ(resting, copies) << effect->Name();
        EXPECT_EQ(lane->ChildCount(), copies) << effect->Name();
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> arenaLoadout;
    GameplayController* gameplay = nullptr;
    PlayerController* hero = nullptr;
    Quor::AI::EnemyController* target = nullptr;
    Quor::AI::EnemyController* sheltered = nullptr;
    Quor::AI::EnemyController* open = nullptr;
    std::vector<Engine::TemplateRef> effects;
    Engine::Subscription fired;
    std::function<void()> onFired;
    bool hideTargetOnFire = false;
    int volleys = 0;
    std::vector<Followed> volley;
    glm::vec3 spawn{0.0f};
    glm::vec3 aim{0.0f};
};

// A hero weapon of the authored list and catalogue, and what its volley looks like.
struct HeroGun {
    int id;
    const char* shotTemplate;
    std::size_t shots;
    float maxYaw;              // degrees either side of the aim
    float maxForwardShift;     // of each shot along its own forward
    float speed;               // the catalogue's
    bool pierce;               // fired with a pierce responder in the damage volley
    bool splashes;
};

void PrintTo(const HeroGun& gun, std::ostream* out) { *out << "weapon " << gun.id << " (" << gun.shotTemplate << ")"; }

class ArenaFireTable : public ArenaFireTest, public ::testing::WithParamInterface<HeroGun> {};

TEST_P(ArenaFireTable, TheStandingHeroFiresItsWeaponAtTheDummies) {
    const HeroGun gun = GetParam();
    Quor::Combat::Combatant* fighter = hero->GetCombatant();
    ASSERT_NE(fighter, nullptr);
    ShowTarget(false);  // no shot of the starting rifle is left flying
    ASSERT_TRUE(AwaitVolleyEnd());
    ShowTarget(true);
    hero->SetPrimaryWeapon(arenaLoadout->Items().GetGear<Quor::Weapons::PlayerWeaponItem>(gun.id));
    Quor::Weapons::Weapon* weapon = hero->PrimaryWeaponInstance();
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(static_cast<int>(weapon->GetPlayerWeaponType()), gun.id - 3);
    const Engine::TemplateRef shotTemplate = Engine::Content::LoadTemplate(gun.shotTemplate);
    ASSERT_EQ(weapon->ProjectilePrefab(), shotTemplate);
    effects.push_back(shotTemplate);

    // 1. The first volley leaves in the layout and flies Speed × step a step.
    hideTargetOnFire = true;
    ASSERT_TRUE(AwaitVolley());
    ASSERT_EQ(volley.size(), gun.shots);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), aim));
    for (const Followed& f : volley) {
        EXPECT_TRUE(f.shot->IsInFlight());
        const float yaw = glm::degrees(std::atan2(glm::dot(f.forward, right), glm::dot(f.forward, aim)));
        EXPECT_LE(std::abs(yaw), gun.maxYaw + 0.01f);
        const glm::vec3 offset = f.leftAt - (spawn + glm::vec3(0, 0.5f, 0));
        EXPECT_LE(std::abs(glm::dot(offset, f.forward)), gun.maxForwardShift + 1e-3f);
        EXPECT_NEAR(glm::length(offset - f.forward * glm::dot(offset, f.forward)), 0.0f, 1e-3f);  // no side shift
        EXPECT_FLOAT_EQ(f.shot->Speed(), gun.speed);
    }
    if (gun.maxYaw > 0.0f) {  // a random spread: not all on one line
        float lowest = 90.0f, highest = -90.0f;
        for (const Followed& f : volley) {
            const float yaw = glm::degrees(std::atan2(glm::dot(f.forward, right), glm::dot(f.forward, aim)));
            lowest = std::min(lowest, yaw);
            highest = std::max(highest, yaw);
        }
        EXPECT_GT(highest - lowest, 1.0f);
    }
    Frames(1, kStep);
    std::vector<glm::vec3> before;
    for (const Followed& f : volley) before.push_back(f.shot->GetTransform().Position());
    Frames(1, kStep);
    for (std::size_t i = 0; i < volley.size(); ++i) {
        const glm::vec3 moved = volley[i].shot->GetTransform().Position() - before[i];
        EXPECT_NEAR(glm::length(moved), gun.speed * static_cast<float>(kStep), 1e-3f) << i;
        EXPECT_GT(glm::dot(glm::normalize(moved), volley[i].forward), 0.9999f) << i;
    }

    // 2. Cleared: unregistered and at rest in their lane; the next volley leases them again.
    gameplay->ClearAllProjectiles();
    EXPECT_TRUE(gameplay->ActiveProjectiles().Empty());
    Engine::Transform* lane =
        Quor::Utils::PoolManager::Instance().PoolTransform()->Find("Lane(" + shotTemplate->Name() + ")");
    ASSERT_NE(lane, nullptr);
    for (const Followed& f : volley) {
        ASSERT_TRUE(f.object);
        EXPECT_FALSE(f.object->ActiveSelf());
        EXPECT_EQ(f.object->GetTransform().Parent(), lane);
        EXPECT_FALSE(f.shot->IsInFlight());
    }
    const std::set<Engine::GameObject*> cleared = VolleyObjects();
    ShowTarget(true);

    // 3. With the dummy out of the way once they leave, the shots end at the end wall.
    ASSERT_TRUE(AwaitVolley());
    EXPECT_EQ(VolleyObjects(), cleared);
    ASSERT_TRUE(AwaitVolleyEnd());
    for (const Followed& f : volley) {
        EXPECT_FALSE(f.object->ActiveSelf());
        // Last seen within two steps and the casts' reach of the wall's face.
        EXPECT_GT(f.lastSeen.x, kEndWallFaceX - 2.0f * gun.speed * static_cast<float>(kStep) - 0.7f);
        EXPECT_LT(f.lastSeen.x, kEndWallFaceX);
    }

    // 4. Fired at the dummy: each shot damages it once (a piercing one passes
    // through and ends at the end wall); the splash spares the dummy behind W2.
    hideTargetOnFire = false;
    if (gun.pierce) fighter->AddHitResponder(Quor::Combat::HitResponderType::Pierce);
    int directHits = 0;
    auto counting = target->GetHealth()->HealthReduced.Subscribe(
        [&directHits](const Quor::Combat::CombatDamageResult&, Engine::Transform&) { ++directHits; });
    ShowTarget(true);
    const int openBefore = Lost(*open);
    ASSERT_TRUE(AwaitVolley());
    const int hitsBefore = directHits;
    EXPECT_EQ(hitsBefore, 0);
    int hitsOfTheVolley = -1;
    onFired = [&] {  // the next volley closes the tally and flies on past the dummy
        hitsOfTheVolley = directHits - hitsBefore;
        ShowTarget(false);
    };
    ASSERT_TRUE(AwaitVolley());
    onFired = nullptr;
    ASSERT_TRUE(AwaitVolleyEnd());
    EXPECT_EQ(hitsOfTheVolley, static_cast<int>(gun.shots));
    EXPECT_EQ(Lost(*sheltered), 0);
    if (gun.splashes) {
        EXPECT_GT(Lost(*open), openBefore);
    }
    if (gun.pierce) fighter->RemoveHitResponder(Quor::Combat::HitResponderType::Pierce);

    // 5. Every effect leased on the way is back in its lane once its particles stop.
    Frames(60, kStep);
    EXPECT_TRUE(gameplay->ActiveProjectiles().Empty());
    for (const char* path : {"effects/muzzle_flash", "effects/impact_enemy", "effects/impact_wall",
                             "effects/clear_projectile"})
        effects.push_back(Engine::Content::LoadTemplate(path));
    std::size_t leasedLanes = 0;
    for (const Engine::TemplateRef& effect : effects) {
        ExpectLaneAtRest(effect);
        leasedLanes += Quor::Utils::PoolManager::Instance().LaneSize(effect) > 0 ? 1 : 0;
    }
    EXPECT_GE(leasedLanes, 4u);  // the shots, the flash, the impacts and the clear effect
}

INSTANTIATE_TEST_SUITE_P(
    HeroWeapons, ArenaFireTable,
    ::testing::Values(HeroGun{4, "projectiles/linear_shot", 1, 0.0f, 0.0f, 25.0f, true, false},
                      HeroGun{5, "projectiles/spread_shot", 5, 20.0f, 0.3f, 20.0f, true, false},
                      HeroGun{6, "projectiles/rocket_shot", 1, 0.0f, 0.0f, 12.0f, false, true},
                      HeroGun{7, "projectiles/plasma_shot", 1, 0.0f, 0.0f, 30.0f, true, false}),
    [](const ::testing::TestParamInfo<HeroGun>& info) { return "Weapon" + std::to_string(info.param.id); });

}  // namespace
}  // namespace HeroTesting
