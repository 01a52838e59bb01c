// Contact damage: an enemy body hurts the hero touching it once per contact
// interval, scaled by the run's difficulty, one enemy at a time; an attack
// volume hits once per touch with its tagged weapon's damage.

#include "collider_fixture.h"

#include "levels/level_builder.h"
#include "weapons/colliders/contact_damage.h"
#include "weapons/colliders/enemy_contact_damage.h"
#include "weapons/weapon/weapon.h"
#include "gameplay/room_stand_in_mode.h"

namespace ColliderTesting {
namespace {

// A mode that gives only its difficulty scale.
class ContactDamageTest : public ColliderFixture {
protected:
    void SetUp() override {
        ColliderFixture::SetUp();
        mode = &Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
        controller->UseGameMode(*mode);
        hero = &MakeHero({0, 0, 0});
        Track(*hero, hits);
    }
    // An enemy with a body, a contact trigger around it and entity id `id`.
    Quor::AI::EnemyController& MakeToucher(const std::string& name, glm::vec3 position, int id) {
        auto& enemy = MakeEnemy(name, position);
        Engine::GameObject& object = enemy.GetGameObject();
        object.SetActive(false);
        enemy.GetCombatant()->SetEntityId(id);
        auto& reach = object.AddComponent<Engine::SphereCollider>();
        reach.SetRadius(1.5f);
        reach.SetIsTrigger(true);
        object.AddComponent<EnemyContactDamage>();
        object.SetActive(true);
        return enemy;
    }
    QuorTesting::RoomStandInMode* mode = nullptr;
    Combatant* hero = nullptr;
    HitLog hits;
};

TEST_F(ContactDamageTest, EachIntervalOfTouchDealsTheScaledDamage) {
    struct Case {
        float scale;
        int damage;
    };
    for (const Case& c : {Case{0.5f, 150}, Case{-1.0f, 100}, Case{0.0f, 100}}) {
        mode->scale = c.scale;
        hits.damages.clear();
        auto& enemy = MakeToucher("Toucher", {1, 1, 0}, 9);
        Steps(1);  // touched: the interval starts
        ASSERT_NE(EnemyContactDamage::ActiveContact(), nullptr) << c.scale;
        Steps(61);  // 1.22 s
        EXPECT_TRUE(hits.damages.empty()) << c.scale;
        Steps(2);  // 1.26 s
        EXPECT_EQ(hits.damages, std::vector<int>({c.damage})) << c.scale;
        Steps(63);  // another interval
        EXPECT_EQ(hits.damages, std::vector<int>({c.damage, c.damage})) << c.scale;
        Engine::DestroyImmediate(enemy.GetGameObject());
        EXPECT_EQ(EnemyContactDamage::ActiveContact(), nullptr);
    }
}

TEST_F(ContactDamageTest, OnlyTheFirstEnemyTouchedDamagesAndTheNextTakesOverWhenItDies) {
    auto& first = MakeToucher("First", {1, 1, 0}, 9);
    Steps(1);
    auto& second = MakeToucher("Second", {-1, 1, 0}, 10);
    Steps(70);
    ASSERT_EQ(hits.damages.size(), 1u);  // from one of them only
    auto* firstContact = first.GetGameObject().GetComponent<EnemyContactDamage>();
    EXPECT_EQ(EnemyContactDamage::ActiveContact(), firstContact);

    first.GetHealth()->ReduceHealthToZero(true);  // dies while active
    EXPECT_NE(EnemyContactDamage::ActiveContact(), firstContact);
    Steps(1);  // the next stay of the other enemy
    EXPECT_EQ(EnemyContactDamage::ActiveContact(), second.GetGameObject().GetComponent<EnemyContactDamage>());
}

TEST_F(ContactDamageTest, AnEnemyPlayingItsFinisherDealsNoContactDamage) {
    auto& enemy = MakeToucher("Toucher", {1, 1, 0}, 9);
    Steps(70);  // past the first interval of touch
    ASSERT_EQ(hits.damages.size(), 1u);
    enemy.StartFenwoKill();
    Steps(130);  // two more intervals
    EXPECT_EQ(hits.damages.size(), 1u);
}

TEST_F(ContactDamageTest, LeavingEndsTheContactAndAStaggeredEnemyHoldsItsTimer) {
    auto& enemy = MakeToucher("Toucher", {1, 1, 0}, 9);
    Steps(1);
    auto* contact = enemy.GetGameObject().GetComponent<EnemyContactDamage>();
    enemy.InstantStagger();  // the finisher window stays open 3 s
    Steps(100);
    EXPECT_TRUE(hits.damages.empty());
    EXPECT_FLOAT_EQ(contact->Timer(), 1.25f);
    hero->GetTransform().SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_EQ(EnemyContactDamage::ActiveContact(), nullptr);
    EXPECT_EQ(contact->Timer(), 0.0f);
    Steps(100);
    EXPECT_TRUE(hits.damages.empty());
}

TEST_F(ContactDamageTest, TheSharedContactIsForgottenWhenTheRoomIsDestroyed) {
    MakeToucher("Toucher", {1, 1, 0}, 9);
    Steps(1);
    ASSERT_NE(EnemyContactDamage::ActiveContact(), nullptr);
    Quor::Levels::LevelBuilder::DestroyingLevel.Raise(nullptr);
    EXPECT_EQ(EnemyContactDamage::ActiveContact(), nullptr);
}

// --- Attack volumes ---------------------------------------------------------------

class AttackVolumeTest : public ContactDamageTest {
protected:
    // An enemy far away with a weapon of 40 damage under the tag "default" and, in front of
    // the hero, an attack volume of its own with the given tag.
    ContactDamage& MakeVolumeFor(const std::string& tag) {
        auto& enemy = MakeEnemy("Brute", {0, 1, -10});
        auto& gunObject = Engine::GameObject::Create("Fists", &enemy.GetTransform());
        auto& gun = gunObject.AddComponent<Quor::Weapons::Weapon>();
        gun.Initialize(*enemy.GetCombatant());
        gun.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 40);
        enemy.GetCombatant()->SetEntityId(9);
        auto& object = Engine::GameObject::Create("AttackVolume", &enemy.GetTransform());
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 1, 20});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        AddBody(object);
        auto& volume = object.AddComponent<ContactDamage>();
        volume.SetAttackTag(tag);
        object.SetActive(true);
        Steps(2);  // started; attributes settled
        return volume;
    }
    void MoveVolume(ContactDamage& volume, glm::vec3 at) { volume.GetTransform().SetPosition(at); }
};

TEST_F(AttackVolumeTest, OneTouchIsOneHitUntilTheHeroLeaves) {
    ContactDamage& volume = MakeVolumeFor("default");
    ASSERT_NE(volume.GetWeapon(), nullptr);
    MoveVolume(volume, {0, 1, 0});
    Steps(1);
    EXPECT_EQ(hits.damages, std::vector<int>({40}));
    Steps(50);
    EXPECT_EQ(hits.damages.size(), 1u);  // staying inside
    MoveVolume(volume, {0, 1, 20});
    Steps(1);
    EXPECT_TRUE(volume.CanDamagePlayer());
    MoveVolume(volume, {0, 1, 0});
    Steps(1);
    EXPECT_EQ(hits.damages, std::vector<int>({40, 40}));
    Engine::DestroyImmediate(hero->GetGameObject());
    hero = &MakeHero({0, 0, 0}, 10);
    MoveVolume(volume, {0, 1, 20});
    Steps(1);
    MoveVolume(volume, {0, 1, 0});
    Steps(1);
    const auto& blow = hero->GetHealth()->FinalBlow();
    ASSERT_TRUE(blow.has_value());
    EXPECT_EQ(blow->EntityId(), 9);  // the enemy's own id
    EXPECT_EQ(blow->EffectType(), DamageType::PhysicalDamage);
}

TEST_F(AttackVolumeTest, TwoCollidersOfTheHeroEnteringTogetherAreOneTouch) {
    auto& hitbox = hero->GetGameObject().AddComponent<Engine::BoxCollider>();
    hitbox.SetSize({0.5f, 0.5f, 0.5f});
    ContactDamage& volume = MakeVolumeFor("default");
    MoveVolume(volume, {0, 1, 0});
    Steps(3);
    EXPECT_EQ(hits.damages, std::vector<int>({40}));
}

TEST_F(AttackVolumeTest, ATagMatchingNoWeaponIsLoggedAndDealsNothing) {
    ContactDamage& volume = MakeVolumeFor("sweep");
    EXPECT_EQ(volume.GetWeapon(), nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "AttackVolume"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "\"sweep\""));
    MoveVolume(volume, {0, 1, 0});
    Steps(5);
    EXPECT_TRUE(hits.damages.empty());
}

}  // namespace
}  // namespace ColliderTesting
