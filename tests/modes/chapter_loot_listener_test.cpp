// The chapter's loot in a run: chance and finisher pickups, a carrier's drop,
// the room's found loot and its claim, the collection flight and clearing.

#include "modes/chapter_fixture.h"

#include "modes/chapter/chapter_loot_distributor.h"
#include "modes/chapter/chapter_loot_event_listener.h"
#include "modes/chapter/loot_random.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "hero/player/player_controller.h"
#include "engine/physics/box_collider.h"
#include "rooms/pickups/armor_pickup.h"
#include "rooms/pickups/health_pickup.h"
#include "rooms/pickups/loot_dropper.h"
#include "server/data/resource_models.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using Quor::GameplayState;
namespace DataObjects = Quor::GameApi::DataObjects;

namespace ModesTesting {
namespace {

using ResourceList = Quor::ChapterLootEventListener::ResourceList;

std::shared_ptr<DataObjects::ResourceModel> Gold(std::int64_t amount) {
    return std::make_shared<DataObjects::CurrencyResourceModel>(1, amount);
}

std::int64_t GoldIn(const ResourceList& list) {
    std::int64_t total = 0;
    for (const auto& record : list)
        if (auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(record.get());
            currency && currency->rid == 1)
            total += currency->amount;
    return total;
}

class ChapterLootListenerTest : public ChapterFixture {
protected:
    void SetUp() override {
        ChapterFixture::SetUp();
        Quor::LootRandom::UseSeedSource([] { return 11u; });
    }

    Quor::ChapterLootEventListener& Listener() {
        auto* listener = mode ? mode->GetComponent<Quor::ChapterLootEventListener>() : nullptr;
        EXPECT_NE(listener, nullptr);
        return *listener;
    }

    // Starts a run of `rooms` empty rooms and runs the given action as the first
    // room's combat is about to start (the rooms have no enemies, so it ends at once).
    void StartAndDuringCombat(int rooms, std::function<void()> action) {
        std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> assets;
        for (int i = 0; i < rooms; ++i) assets.push_back(Room(4 + i, 4));
        Start(MakeChapter(assets));
        duringCombat = Quor::GameplayController::EnteredState.Subscribe([this, action](GameplayState state) {
            if (state != GameplayState::PreCombat || acted) return;
            acted = true;
            action();
        });
    }

    // A carrier's death at the position, dropping the loot.
    void Drop(const ResourceList& loot, glm::vec3 position = glm::vec3(1, 0, 1)) {
        Engine::GameObject& body = Engine::GameObject::Create("Body");
        body.GetTransform().SetPosition(position);
        Quor::Pickups::LootDropper::DroppingLoot.Raise(loot, body.GetTransform());
        Engine::Destroy(body);
    }

    std::size_t Shown() { return Listener().SpawnedLoot().size(); }
    void FlyWith(float duration, Engine::AnimationCurve curve);

    Engine::Subscription duringCombat;
    bool acted = false;
};

TEST_F(ChapterLootListenerTest, ChanceDropsFollowTheChances) {
    struct Case {
        float health;
        float armor;
        std::size_t shown;
    } cases[] = {{0.0f, 0.0f, 0}, {1.0f, 0.0f, 1}, {0.0f, 1.0f, 1}, {1.0f, 1.0f, 2}};
    CreateMode();
    for (const Case& c : cases) {
        Listener().Cleanup();
        Listener().healthDropChance = c.health;
        Listener().armorDropChance = c.armor;
        for (int death = 0; death < 20; ++death) Quor::GameplayEvents::EnemyDeath(nullptr);
        EXPECT_EQ(Shown(), 20 * c.shown) << "chances " << c.health << ", " << c.armor;
    }
    // The game's own draws are left alone.
    Engine::Random::Script({0.5});
    Quor::GameplayEvents::EnemyDeath(nullptr);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);
    Engine::Random::ClearScript();

    // With both chances at 1, one health and one armor pickup under the "Loot" holder.
    Listener().Cleanup();
    Quor::GameplayEvents::EnemyDeath(nullptr);
    Frames(1);
    const auto shown = Listener().SpawnedLoot();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0]->GetComponentInChildren<Quor::Pickups::HealthPickup>(), nullptr);
    EXPECT_NE(shown[1]->GetComponentInChildren<Quor::Pickups::ArmorPickup>(), nullptr);
    for (Engine::GameObject* object : shown)
        EXPECT_EQ(&object->GetTransform().Parent()->GetGameObject(), &Listener().LootHolder()->GetGameObject());
    EXPECT_EQ(Listener().LootHolder()->GetGameObject().Name(), "Loot");
}

TEST_F(ChapterLootListenerTest, AFinisherKillDropsItsPickupsAndTheChanceDrops) {
    CreateMode();
    Listener().healthDropChance = 1.0f;
    Quor::GameplayEvents::FinishFenwoKill(nullptr);
    EXPECT_EQ(Shown(), 2u) << "one finisher pickup and one health pickup";
    Listener().Cleanup();
    Listener().fenwoKillHealthDrops = 3;
    Listener().healthDropChance = 0.0f;
    Quor::GameplayEvents::FinishFenwoKill(nullptr);
    EXPECT_EQ(Shown(), 3u);
    Listener().Cleanup();
    Listener().fenwoKillHealthDrops = 0;
    Quor::GameplayEvents::FinishFenwoKill(nullptr);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(ChapterLootListenerTest, ACarriersGoldShowsOneObjectPerRecordAndCountsOnceMerged) {
    CreateMode();
    Drop({Gold(6), Gold(6), Gold(6), std::make_shared<DataObjects::WeaponResourceModel>(40)});
    EXPECT_EQ(Shown(), 4u);
    const ResourceList& found = Listener().FoundLoot();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(GoldIn(found), 18);
    EXPECT_NE(dynamic_cast<DataObjects::WeaponResourceModel*>(found[1].get()), nullptr);
}

TEST_F(ChapterLootListenerTest, UnknownKindsAreWarnedAboutAndNotRecorded) {
    CreateMode();
    Drop({std::make_shared<DataObjects::EnergyResourceModel>(20, 5, 0),
          std::make_shared<DataObjects::UltimateResourceModel>(90)});
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Unsupported loot: 20"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Unsupported loot: 90"));
    EXPECT_EQ(Shown(), 0u);
    EXPECT_TRUE(Listener().FoundLoot().empty());
}

TEST_F(ChapterLootListenerTest, WithoutRegistriesADropIsThePlaceholderCube) {
    CreateMode();
    Drop({Gold(5)});
    const auto shown = Listener().SpawnedLoot();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Missing loot prefab"));
    EXPECT_EQ(shown[0]->Layer(), 13);
    auto* collider = shown[0]->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    // It jumps out of the body and lands on the ground within reach.
    Frames(40);
    const glm::vec3 landed = shown[0]->GetTransform().Position();
    EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
    EXPECT_LE(std::abs(landed.x - 1.0f), 1.1f + 1e-4f);
    EXPECT_LE(std::abs(landed.z - 1.0f), 1.1f + 1e-4f);
}

TEST_F(ChapterLootListenerTest, TheRoomsLootIsClaimedOnceAtPostCombatAndTheObjectsFlyToTheHero) {
    StartAndDuringCombat(2, [this] { Drop({Gold(6), Gold(6), Gold(6)}); });
    ClearFirstRoom();
    ASSERT_TRUE(acted);
    EXPECT_TRUE(Listener().FoundLoot().empty());
    EXPECT_EQ(GoldIn(mode->GetCurrentLoot()), 18);
    EXPECT_EQ(mode->GetCurrentLoot().size(), 1u);
    EXPECT_EQ(Shown(), 3u);
    // Delay, lift, pause and flight: then the objects are gone.
    Frames(120);
    EXPECT_EQ(Shown(), 0u);
    NextRoomToComplete();
    EXPECT_EQ(GoldIn(mode->GetCurrentLoot()), 18) << "nothing claimed twice";
}

TEST_F(ChapterLootListenerTest, ObjectsStillFlyingAreDestroyedWithTheRoom) {
    StartAndDuringCombat(2, [this] { Drop({Gold(6), Gold(6)}); });
    Listener().lootCollectionDuration = 1000.0f;  // a flight that is still on its way
    ClearFirstRoom();
    const auto shown = Listener().SpawnedLoot();
    ASSERT_EQ(shown.size(), 2u);
    Frames(90);
    ASSERT_EQ(Shown(), 2u) << "still flying";
    std::vector<Engine::Ref<Engine::GameObject>> refs(shown.begin(), shown.end());
    controller->StartGameplayTransition(Quor::GameplayTransition::GoToNextLevel);
    ASSERT_TRUE(RunUntil(GameplayState::LevelConstruction));
    Frames(1);
    for (const auto& ref : refs) EXPECT_FALSE(ref) << "destroyed with the room";
    EXPECT_EQ(Shown(), 0u);
}

// A flight with this duration and curve, one object destroyed during the
// delay (as if collected): the collection still ends and clears.
void ChapterLootListenerTest::FlyWith(float duration, Engine::AnimationCurve curve) {
    StartAndDuringCombat(2, [this] { Drop({Gold(6), Gold(6), Gold(6)}); });
    Listener().lootCollectionDuration = duration;
    Listener().collectionCurve = std::move(curve);
    ClearFirstRoom();
    const auto shown = Listener().SpawnedLoot();
    ASSERT_EQ(shown.size(), 3u);
    Engine::Destroy(*shown[1]);
    // Delay 1 s, lift 0.1 s, pause 0.1 s, the flight's time, and a little more.
    Frames(60 + 6 + 6 + 12 + 5);
    EXPECT_EQ(Shown(), 0u) << "the collection ended and cleared";
}

TEST_F(ChapterLootListenerTest, AFlightOnALowCurveEndsWithItsTime) {
    FlyWith(0.2f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f));
}

TEST_F(ChapterLootListenerTest, AFlightWithoutDurationLandsAtOnce) {
    FlyWith(0.0f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
}

// A resumed run's rooms go on from its saved stage: the rooms played hold
// nothing, and the first room played is the list of its own stage, which,
// without carriers, moves on to the next room.
TEST_F(ChapterLootListenerTest, TheRoomCounterGoesOnFromTheSavedStageOnAResumedRun) {
    Quor::ChapterMode::ChapterRun saved;
    saved.ChapterId = 1;
    saved.Progress.StageCompleted = 2;
    saved.MaxLoot = {Gold(1000)};
    std::vector<std::shared_ptr<Quor::Levels::LevelAsset>> rooms;
    for (int i = 0; i < 5; ++i) rooms.push_back(Room(4 + i, 4));
    Resume(MakeChapter(rooms), saved);
    Quor::ChapterLootDistributor* distributor = Listener().Distributor();
    ASSERT_NE(distributor, nullptr);
    ASSERT_EQ(distributor->LevelLoot().size(), 5u);
    EXPECT_TRUE(distributor->LevelLoot()[0].empty());
    EXPECT_TRUE(distributor->LevelLoot()[1].empty());
    const std::int64_t room3 = GoldIn(distributor->LevelLoot()[2]);
    const std::int64_t room4 = GoldIn(distributor->LevelLoot()[3]);
    ASSERT_GT(room3, 0);
    ASSERT_TRUE(RunUntil(GameplayState::LevelComplete));
    EXPECT_EQ(Listener().CurrentStage(), 3);
    // The room has no carriers: room 3's share moved on to room 4.
    EXPECT_TRUE(distributor->LevelLoot()[2].empty());
    EXPECT_EQ(GoldIn(distributor->LevelLoot()[3]), room3 + room4);
}

}  // namespace
}  // namespace ModesTesting
