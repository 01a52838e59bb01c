// Spawn triggers: each kind delays the spawn until its condition holds, fires
// once, warns and spawns at once when it cannot be placed, and is disarmed
// when combat ends. The authored record stays untouched.

#include "spawning_fixture.h"

#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "levels/piece_configs.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/spawning/spawn_triggers.h"
#include "rooms/waves/wave_controller.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace SpawningTesting {
namespace {

using namespace Quor::LevelPieces;
using Level = Engine::Log::Level;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// Like the two helpers after it, returns the base pointer, so that cases of different kinds fit in
// one table. Tests cast back to the concrete type when they need its state.
std::shared_ptr<SpawnTrigger> Time(float seconds) {
    auto trigger = std::make_shared<TimeTrigger>();
    trigger->time = seconds;
    return trigger;
}
// Position is the lowest cell and size counts cells. Cells are centred on whole coordinates, so
// position (2, 5) with size (3, 2) covers x from 1.5 to 4.5 and z from 4.5 to 6.5.
std::shared_ptr<SpawnTrigger> Volume(glm::ivec2 position, glm::ivec2 size) {
    auto trigger = std::make_shared<VolumeTrigger>();
    trigger->volumePosition = position;
    trigger->volumeSize = size;
    return trigger;
}
std::shared_ptr<SpawnTrigger> Wave(int wave) {
    auto trigger = std::make_shared<WaveTrigger>();
    trigger->wave = wave;
    return trigger;
}

// Lists only the enemy without a spawn effect, so it appears the moment its trigger fires and the
// counts measure the trigger's delay alone.
class SpawnTriggers : public SpawningFixture {
protected:
    void SetUp() override {
        SpawningFixture::SetUp();
        UseEnemies({{1000, "enemies/imp"}});
    }
    SpawnPoint& RunPoint(std::shared_ptr<SpawnTrigger> trigger, glm::ivec2 size = {11, 22}) {
        // Must be read before the pointer is moved into Spawn below; afterwards the trigger is
        // null and the cast would report false for a wave trigger too.
        const bool wave = dynamic_cast<WaveTrigger*>(trigger.get()) != nullptr;
        auto room = Room({{"marker", {1, 1}, Spawn("imp", std::move(trigger))}}, size);
        // Wave triggers fire only in a room that has waves.
        if (wave) room->config = WavesConfig(3);
        Quor::Levels::Level& level = RunToCombat(room);
        // The point belongs to the built level, so the reference ends with DestroyLevel.
        return *level.GetPieces<SpawnPoint>().front();
    }
    int Spawned(const SpawnPoint& point) const {
        std::vector<Quor::AI::EnemyController*> found;
        point.GetGameObject().GetComponentsInChildren<Quor::AI::EnemyController>(found, true);
        return static_cast<int>(found.size());
    }
    // Runs frames of 0.1 s. Adding 0.5 rounds to the nearest frame: 2.9 s gives 29 frames even if
    // the product falls just short of 29, where plain truncation would give 28.
    void Seconds(double seconds) { ScratchContentFixture::Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    // Moves the hero body and lets the physics see it.
    void Place(Engine::GameObject& hero, glm::vec3 position) {
        hero.GetTransform().SetPosition(position);
        // Position changes take effect on the triggers only when physics steps, so a check made
        // directly after SetPosition would come too early.
        Frames(3);
    }
};

TEST_F(SpawnTriggers, EachKindHoldsTheEnemyBackUntilItsConditionThenSpawnsItOnce) {
    struct Case {
        const char* name;
        std::shared_ptr<SpawnTrigger> trigger;
        std::function<void()> almost;  // just short of the condition
        std::function<void()> fire;    // the condition, then a repeat of it
    };
    // The case lambdas capture this pointer by reference and are written before any hero exists.
    // The loop fills it for each case before it calls them.
    Engine::GameObject* hero = nullptr;
    const Case cases[] = {
        {"time 3", Time(3.0f), [&] { Seconds(2.9); }, [&] { Seconds(0.2); Seconds(5.0); }},
        {"volume at (2, 5) of size (3, 2)", Volume({2, 5}, {3, 2}), [&] { Place(*hero, {3, 0, 3.5f}); },
         [&] {
             Place(*hero, {3.9f, 0, 6.0f});
             Place(*hero, {3, 0, 0});
             Place(*hero, {3, 0, 5.5f});
         }},
        {"wave 2", Wave(2), [] { WaveController::WaveStarted.Raise(1); },
         [] {
             WaveController::WaveStarted.Raise(2);
             WaveController::WaveStarted.Raise(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero starts at z 0, outside the volume, whose near edge is at z 4.5. The almost step
        // moves it to z 3.5, where its 0.5 deep body reaches 3.75 and still does not touch.
        hero = &MakeHeroBody({3, 0, 0});
        SpawnPoint& point = RunPoint(c.trigger);
        // These frames count towards the timed wait as well. The following 2.9 s must leave room
        // for them below 3 s, and the 0.2 s of the fire step then carries the total past it.
        Frames(3);
        // An enemy held back by its trigger still counts as pending, so a room does not look
        // finished while one is waiting.
        EXPECT_EQ(point.NumPendingEnemies(), 1);
        c.almost();
        EXPECT_EQ(Spawned(point), 0);
        // Each fire step also repeats its condition: five more seconds, a second entry into the
        // volume, a second wave 2. The count of 1 therefore covers firing once as well as firing
        // at all.
        c.fire();
        EXPECT_EQ(Spawned(point), 1);
        EXPECT_EQ(point.NumPendingEnemies(), 0);
        Enter(State::PostCombat);
        builder->DestroyLevel();
        // The hero is not part of the level and would outlive it. One left inside the volume's
        // area could set off the next case at once.
        Engine::Destroy(*hero);
        Frames(1);
    }
    // The sink is not cleared between the cases, so this covers all three kinds.
    EXPECT_EQ(sink->Count(Level::Warning), 0u);
}

TEST_F(SpawnTriggers, TheVolumeIsABoxOverItsCellsOnTheRaycastIgnoringLayer) {
    SpawnPoint& point = RunPoint(Volume({2, 5}, {3, 2}));
    auto* volume = dynamic_cast<VolumeTrigger*>(point.Trigger());
    ASSERT_NE(volume, nullptr);
    Engine::GameObject* box = volume->TriggerObject();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "TriggerVolume");
    EXPECT_EQ(box->Layer(), 2);
    EXPECT_EQ(box->GetTransform().Parent(), &point.GetTransform());
    // The centre is the position plus half of size minus one: x is 2 + (3 - 1) / 2 = 3 and z is 5
    // + (2 - 1) / 2 = 5.5.
    EXPECT_TRUE(Near(box->GetTransform().Position(), {3, 0, 5.5f}));
    auto* collider = box->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_TRUE(Near(collider->Size(), {3, 1, 2}));
    // The whole offset sits in the box object's position; a collider centre other than zero would
    // shift the volume a second time.
    EXPECT_TRUE(Near(collider->Center(), {0, 0, 0}));

    // A hero of two colliders entering in one step, then again: one firing.
    int fired = 0;
    Engine::Subscription heard = volume->Triggered.Subscribe([&] { ++fired; });
    Engine::GameObject& hero = MakeHeroBody({3, 0, 0});
    // The child carries the Player tag and a collider of its own, at the hero's origin. Both
    // colliders enter the volume in the same step, so one arrival is reported twice.
    auto& feet = Engine::GameObject::Create("Feet", &hero.GetTransform());
    feet.SetTag("Player");
    feet.AddComponent<Engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    // Lets physics see the hero outside the volume first, so that the move afterwards is an entry.
    Frames(2);
    Place(hero, {3, 0, 5.5f});
    Place(hero, {3, 0, 0});
    Place(hero, {3, 0, 5.5f});
    EXPECT_EQ(fired, 1);
}

TEST_F(SpawnTriggers, AVolumeThatCannotBePlacedWarnsAndSpawnsAtCombatStart) {
    struct Case {
        glm::ivec2 position;
        glm::ivec2 size;
        const char* warning;
    };
    // In a room of size (11, 22) the valid cells run from 0 to 10 and from 0 to 21, so 11 and 22
    // are the first values outside. A size needs at least 1 in both directions.
    const Case cases[] = {
        {{11, 0}, {1, 1}, "Volume position (11, 0) is outside the level bounds"},
        {{0, 22}, {1, 1}, "Volume position (0, 22) is outside the level bounds"},
        {{-1, 3}, {1, 1}, "Volume position (-1, 3) is outside the level bounds"},
        {{4, 4}, {0, 2}, "Volume size (0, 2) is invalid"},
        {{4, 4}, {3, -1}, "Volume size (3, -1) is invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        sink->Clear();
        SpawnPoint& point = RunPoint(Volume(c.position, c.size), {11, 22});
        EXPECT_TRUE(Logged(Level::Warning, c.warning));
        // No frame has run since combat started, so the fallback spawn happens within the state
        // change itself and the room cannot hang on a trigger that will not fire.
        EXPECT_EQ(Spawned(point), 1);
        // The trigger still exists, but it has created no box object.
        EXPECT_EQ(dynamic_cast<VolumeTrigger*>(point.Trigger())->TriggerObject(), nullptr);
        Enter(State::PostCombat);
        builder->DestroyLevel();
        Frames(1);
    }
}

TEST_F(SpawnTriggers, ATimeOfZeroOrLessSpawnsInsideTheCombatStart) {
    for (float seconds : {0.0f, -2.0f}) {
        SpawnPoint& point = RunPoint(Time(seconds));
        // RunPoint runs no frames after entering combat, so an enemy found here was spawned during
        // the state change and not by the first timer tick. The streamed value tells which of the
        // two times failed.
        EXPECT_EQ(Spawned(point), 1) << seconds;
        Enter(State::PostCombat);
        builder->DestroyLevel();
        Frames(1);
    }
}

TEST_F(SpawnTriggers, CombatEndingFirstDisarmsEveryKindAndNothingSpawnsLater) {
    struct Case {
        const char* name;
        std::shared_ptr<SpawnTrigger> trigger;
        // Takes the point as an argument because the trigger to inspect is the level's own copy,
        // which exists only once the room has been built.
        std::function<void(SpawnPoint&)> disarmed;
        std::function<void()> fire;
    };
    Engine::GameObject* hero = nullptr;
    const Case cases[] = {
        {"time 3", Time(3.0f),
         [](SpawnPoint& point) { EXPECT_FALSE(dynamic_cast<TimeTrigger*>(point.Trigger())->IsWaiting()); },
         [&] { Seconds(5.0); }},
        {"volume", Volume({2, 5}, {3, 2}),
         [](SpawnPoint& point) {
             // The box object survives the end of combat but is inactive, so a hero who walks into
             // it sets nothing off.
             EXPECT_FALSE(dynamic_cast<VolumeTrigger*>(point.Trigger())->TriggerObject()->ActiveSelf());
         },
         [&] { Place(*hero, {3, 0, 5.5f}); }},
        {"wave 2", Wave(2),
         [](SpawnPoint& point) { EXPECT_FALSE(dynamic_cast<WaveTrigger*>(point.Trigger())->IsListening()); },
         [] { WaveController::WaveStarted.Raise(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero = &MakeHeroBody({3, 0, 0});
        SpawnPoint& point = RunPoint(c.trigger);
        int fired = 0;
        // Listens to the trigger directly. The point could ignore a late signal and still spawn
        // nothing, which would hide a trigger that went on firing.
        Engine::Subscription heard = point.Trigger()->Triggered.Subscribe([&] { ++fired; });
        // Long enough for the trigger to be running, yet short of the 3 s timer, so combat ends
        // while every kind is still armed.
        Seconds(1.0);
        Enter(State::PostCombat);
        c.disarmed(point);
        // Fulfils the condition in full after combat: 5 s exceed the wait of 3 s, the hero enters
        // the volume, or wave 2 starts.
        c.fire();
        // Disarmed itself, not only unheard by the point.
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(Spawned(point), 0);
        builder->DestroyLevel();
        Engine::Destroy(*hero);
        Frames(1);
    }
}

TEST_F(SpawnTriggers, EachBuildRunsItsOwnCopyOfTheAuthoredTrigger) {
    auto authored = Time(3.0f);
    auto asset = Room({{"marker", {1, 1}, Spawn("imp", authored)}});
    // The first room ends before its wait is over.
    Quor::Levels::Level& first = RunToCombat(asset);
    SpawnPoint& firstPoint = *first.GetPieces<SpawnPoint>().front();
    // Triggers hold running state such as a timer and listeners, while the asset is shared by
    // every build. The level therefore has to work on a copy.
    EXPECT_NE(firstPoint.Trigger(), authored.get());
    // Two of the three seconds pass here. If the wait carried over to the second room, its enemy
    // would appear about 1 s after combat start, and the check after 2 s there would fail.
    Seconds(2.0);
    Enter(State::PostCombat);
    builder->DestroyLevel();
    Frames(1);
    // The same asset built again waits its full time from its own combat start.
    Quor::Levels::Level& second = RunToCombat(asset);
    SpawnPoint& secondPoint = *second.GetPieces<SpawnPoint>().front();
    Seconds(2.0);
    EXPECT_EQ(Spawned(secondPoint), 0);
    // Brings the second room to 3.1 s, just past its full wait.
    Seconds(1.1);
    EXPECT_EQ(Spawned(secondPoint), 1);
    // The authored trigger's own event is still unused, since both points subscribed to their
    // copies.
    EXPECT_EQ(std::dynamic_pointer_cast<TimeTrigger>(authored)->Triggered.Count(), 0u);
}

// The defaults are usable as they stand: a time of 0 spawns at combat start, the volume covers the
// single cell (0, 0), and the wave is the first.
TEST_F(SpawnTriggers, TheFactoryMakesEachKindWithItsDefaults) {
    EXPECT_EQ(SpawnTriggerFactory::GetTrigger(SpawnTriggerType::None), nullptr);
    auto time = std::dynamic_pointer_cast<TimeTrigger>(SpawnTriggerFactory::GetTrigger(SpawnTriggerType::Time));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->time, 0.0f);
    auto volume = std::dynamic_pointer_cast<VolumeTrigger>(SpawnTriggerFactory::GetTrigger(SpawnTriggerType::Volume));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->volumePosition, glm::ivec2(0, 0));
    EXPECT_EQ(volume->volumeSize, glm::ivec2(1, 1));
    auto wave = std::dynamic_pointer_cast<WaveTrigger>(SpawnTriggerFactory::GetTrigger(SpawnTriggerType::Wave));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->wave, 1);
    // A value outside the enum yields null, just like None, but leaves a line in the log, so the
    // two can be told apart there.
    EXPECT_EQ(SpawnTriggerFactory::GetTrigger(static_cast<SpawnTriggerType>(7)), nullptr);
    EXPECT_TRUE(Logged(Level::Info, "Unhandled SpawnTriggerType: 7"));
}

TEST_F(SpawnTriggers, AuthoredTriggersLoadByKind) {
    // The type string inside each trigger object selects the concrete class, and the two-element
    // arrays become integer vectors. The fields chosen here differ from the defaults, so a field
    // skipped by the loader would show.
    Write("levels/timed.json", R"({"type": "LevelAsset", "size": [11, 22], "pieces": [
        {"prefab": {"template": "templates/marker"}, "position": [1, 1],
         "config": {"type": "SpawnPointData", "enemyToSpawn": {"template": "enemies/imp"},
                    "trigger": {"type": "VolumeTrigger", "volumePosition": [2, 5], "volumeSize": [3, 2]}}},
        {"prefab": {"template": "templates/marker"}, "position": [2, 1],
         "config": {"type": "SpawnPointData", "enemyToSpawn": {"template": "enemies/imp"},
                    "trigger": {"type": "WaveTrigger", "wave": 2}}}]})");
    auto asset = Engine::Content::LoadAsset<Quor::Levels::LevelAsset>("levels/timed");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->Pieces().size(), 2u);
    // Pieces hold their config through the base pointer, so both the record and the trigger within
    // it are checked by casting, and null means that the wrong kind was loaded.
    auto first = std::dynamic_pointer_cast<SpawnPointData>(asset->Pieces()[0].config);
    ASSERT_NE(first, nullptr);
    auto volume = std::dynamic_pointer_cast<VolumeTrigger>(first->trigger);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->volumePosition, glm::ivec2(2, 5));
    EXPECT_EQ(volume->volumeSize, glm::ivec2(3, 2));
    auto second = std::dynamic_pointer_cast<SpawnPointData>(asset->Pieces()[1].config);
    ASSERT_NE(second, nullptr);
    auto wave = std::dynamic_pointer_cast<WaveTrigger>(second->trigger);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->wave, 2);
    EXPECT_EQ(sink->Count(Level::Error), 0u);
}

}  // namespace
}  // namespace SpawningTesting
