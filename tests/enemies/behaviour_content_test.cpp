// The behaviour components as an enemy template authors them: the machine's
// controller references point into each copy and the tuning is read.

#include "enemies/controllers/basic_attack_controller.h"
#include "enemies/controllers/basic_controllers.h"
#include "enemies/machines/behaviour_content.h"
#include "enemies/machines/no_attack_state_machine.h"
#include "enemies/machines/simple_enemy_state_machine.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quor::AI;

// Writes small enemy templates as JSON into scratch content, loads and instantiates them, then
// reads the components of the resulting copy. One case authors values and checks that the copy's
// machine and controllers carry them; the other leaves the values out and pins the defaults. Both
// rely on the setup having registered the enemy behaviour content, since the templates name their
// components by type string. A log sink shared through the fixture lets a case check what loading
// and instantiating reported.
class BehaviourContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        RegisterEnemyBehaviourContent(Engine::Content::Registry::Get());
    }
    void TearDown() override {
        // The sink is released only after the base teardown, so it still exists while the base
        // class cleans up.
        ScratchContentFixture::TearDown();
        sink.reset();
    }
    std::unique_ptr<Engine::Log::CaptureSink> sink;
};

TEST_F(BehaviourContent, AnAuthoredMachineHoldsTheCopysOwnControllersAndTheirTuning) {
    // Each authored value differs from the default pinned in the next case (speed 3 against 1, tag
    // slam against default, turn speed 90 against 1, idle time 2.5 against 1), so a field that was
    // silently skipped would fail its check. The object reference "." means the object that holds
    // the machine.
    Write("templates/chaser.json", R"({"name": "Chaser", "components": [
        {"type": "BasicMoveController", "moveSpeed": 3, "bodyMover": null},
        {"type": "BasicAttackController", "attackTag": "slam", "tuning": {"turnSpeedInDegrees": 90}},
        {"type": "BasicIdleController", "tuning": {"idleTime": 2.5}},
        {"type": "BasicStaggerController"},
        {"type": "BasicStunController"},
        {"type": "SimpleEnemyStateMachine", "moveController": {"object": "."}, "attackController": {"object": "."},
         "idleController": {"object": "."}, "staggerController": {"object": "."}, "stunController": {"object": "."}}]})");
    auto chaser = Engine::Content::LoadTemplate("templates/chaser");
    ASSERT_TRUE(chaser);
    // This first copy stays in the room unused. With two copies alive, the slot checks on the
    // second fail if its references lead to the template or to the earlier copy.
    Engine::Instantiate(*chaser);
    Engine::GameObject& copy = Engine::Instantiate(*chaser);
    auto* machine = copy.GetComponent<States::SimpleEnemyStateMachine>();
    auto* move = copy.GetComponent<Controllers::BasicMoveController>();
    auto* attack = copy.GetComponent<Controllers::BasicAttackController>();
    auto* idle = copy.GetComponent<Controllers::BasicIdleController>();
    ASSERT_TRUE(machine && move && attack && idle);
    EXPECT_TRUE(machine->IsBuilt());
    using M = States::SimpleEnemyStateMachine;
    EXPECT_EQ(machine->Slot(M::MoveSlot), move);
    EXPECT_EQ(machine->Slot(M::AttackSlot), attack);
    EXPECT_EQ(machine->Slot(M::IdleSlot), idle);
    // Stagger and stun have no tuning to compare here, so it is enough that their slots are
    // filled.
    EXPECT_NE(machine->Slot(M::StaggerSlot), nullptr);
    EXPECT_NE(machine->Slot(M::StunSlot), nullptr);
    EXPECT_FLOAT_EQ(move->OwnMoveSpeed(), 3.0f);
    EXPECT_EQ(attack->AttackTag(), "slam");
    EXPECT_FLOAT_EQ(attack->Tuning().turnSpeedInDegrees, 90.0f);
    EXPECT_FLOAT_EQ(idle->Tuning().idleTime, 2.5f);
    // Every field was known; the only complaint is the missing hero (none in this room).
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), 0u);
    EXPECT_FALSE(sink->Contains("No MoveController"));
}

TEST_F(BehaviourContent, DefaultsHoldWhereTheTemplateSaysNothing) {
    // The machine is given only its move and idle references. The attack controller sits on the
    // object unreferenced, just so that its defaults can be read.
    Write("templates/walker.json", R"({"name": "Walker", "components": [
        {"type": "BasicMoveController"}, {"type": "BasicIdleController"}, {"type": "BasicAttackController"},
        {"type": "NoAttackStateMachine", "moveController": {"object": "."}, "idleController": {"object": "."}}]})");
    auto walker = Engine::Content::LoadTemplate("templates/walker");
    ASSERT_TRUE(walker);
    Engine::GameObject& copy = Engine::Instantiate(*walker);
    EXPECT_FLOAT_EQ(copy.GetComponent<Controllers::BasicMoveController>()->OwnMoveSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(copy.GetComponent<Controllers::BasicIdleController>()->Tuning().idleTime, 1.0f);
    auto* attack = copy.GetComponent<Controllers::BasicAttackController>();
    EXPECT_EQ(attack->AttackTag(), "default");
    EXPECT_FLOAT_EQ(attack->Tuning().turnSpeedInDegrees, 1.0f);
    // Move and idle alone are enough for this machine to count as built.
    EXPECT_TRUE(copy.GetComponent<States::NoAttackStateMachine>()->IsBuilt());
}

}  // namespace
