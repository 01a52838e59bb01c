/*
 * Turns the four character events into plain strings in one vector, so a test can check what
 * happened, and in which order, with a single comparison. Spawn and despawn events carry the
 * character while start and end events carry only its type, yet every entry reads as a verb
 * followed by the type's name. The subscriptions are made once the base arena is set up and
 * dropped before it is torn down. The vector is not emptied between the cases of one test, so a
 * test that loops has to clear it itself.
 */
#pragma once
// The hazards' arena (a hero in combat, a room built from authored pieces)
// with character points, the gameplay events of the characters recorded,
// and the hero's health shaped to the numbers a test needs.

#include "rooms/hazards/hazards_fixture.h"

#include "core/gameplay_events.h"
#include "gameplay/gameplay_controller.h"
#include "levels/piece_configs.h"
#include "rooms/npcs/npc_base.h"
#include "rooms/npcs/npc_spawn_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NpcsTesting {

using Quor::GameplayState;
using Quor::LevelPieces::NpcBase;
using Quor::LevelPieces::NpcSpawnPoint;
using Quor::LevelPieces::NpcType;

class NpcsFixture : public HazardsTesting::HazardsFixture {
protected:
    void SetUp() override {
        HazardsFixture::SetUp();
        subscriptions.push_back(Quor::GameplayEvents::NpcSpawn.Subscribe(
            [this](NpcBase* npc) { events.push_back("spawn " + Quor::LevelPieces::NpcTypeName(npc->GetNpcType())); }));
        subscriptions.push_back(Quor::GameplayEvents::NpcDespawn.Subscribe(
            [this](NpcBase* npc) { events.push_back("despawn " + Quor::LevelPieces::NpcTypeName(npc->GetNpcType())); }));
        subscriptions.push_back(Quor::GameplayEvents::NpcEncounterStarted.Subscribe(
            [this](NpcType type) { events.push_back("start " + Quor::LevelPieces::NpcTypeName(type)); }));
        subscriptions.push_back(Quor::GameplayEvents::NpcEncounterEnd.Subscribe([this](NpcType type) {
            // The pause state is read while the event is being raised, so the entry tells how the
            // game stood at that moment and not when the test compares it.
            events.push_back("end " + Quor::LevelPieces::NpcTypeName(type) +
                             (Quor::GameplayController::Instance()->IsPaused() ? " paused" : " running"));
        }));
    }
    void TearDown() override {
        subscriptions.clear();
        HazardsFixture::TearDown();
    }
    static std::shared_ptr<Quor::LevelPieces::NpcSpawnPointData> Record(NpcType type) {
        auto record = std::make_shared<Quor::LevelPieces::NpcSpawnPointData>();
        record->npcTypeSpawn = type;
        return record;
    }
    // The hero at current of maximum health, no armour in the way.
    void SetHeroHealth(int current, int maximum) {
        Quor::Combat::Health& health = *hero->GetHealth();
        health.Heal(health.MaxHealth());
        if (health.MaxHealth() > maximum) health.ReduceMaxHealth(health.MaxHealth() - maximum, false);
        else if (health.MaxHealth() < maximum) health.IncreaseMaxHealth(maximum - health.MaxHealth());
        // The armour goes by hits of its own size, repeated until it reads zero, and the heal
        // afterwards makes up for anything those hits took from health.
        health.Heal(maximum);
        while (health.CurrentArmor() > 0) health.TakeDamage(health.CurrentArmor(), Quor::Combat::DamageSource::Environment);
        health.Heal(maximum);
        // For 79 of 100 this is a hit of 21; at full health no hit is sent. A failed assertion
        // below ends only this helper, and the calling test runs on.
        if (current < maximum) health.TakeDamage(maximum - current, Quor::Combat::DamageSource::Environment);
        ASSERT_EQ(health.MaxHealth(), maximum);
        ASSERT_EQ(health.CurrentHealth(), current);
    }
    void EnterState(GameplayState state) { Quor::GameplayController::Instance()->ChangeState(state); }

    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace NpcsTesting
