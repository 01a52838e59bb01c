// Live hazards and mortar shells are cleared safely while they remove
// themselves; plain objects tick on the physics step.

#include "core/gameplay/gameplay_fixture.h"
#include "core/gameplay/i_clearable.h"
#include "core/gameplay/i_fixed_updatable.h"
#include "engine/object/transform.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace QuorTesting {
namespace {

// Stands in for an environmental hazard: clearing removes it from the set.
class TestHazard : public Engine::Component, public Quor::IClearable {
public:
    int clears = 0;
    // Removes itself while the controller is still going through its hazards, which is the
    // situation these tests need.
    void Clear() override {
        ++clears;
        Quor::GameplayController::Instance()->RemoveHazard(this);
    }
};

// Not a component, so it ticks only through its registration. Tickers share one list, which makes
// their relative order visible.
class Ticker : public Quor::IFixedUpdatable {
public:
    explicit Ticker(std::vector<int>& order, int id) : order(order), id(id) {}
    void FixedUpdate() override { order.push_back(id); }
    std::vector<int>& order;
    int id;
};

class GameplayLiveSetsTest : public GameplayFixture {
protected:
    TestHazard& Hazard(glm::vec3 at) {
        auto& object = Engine::GameObject::Create("Hazard");
        object.GetTransform().SetPosition(at);
        auto& hazard = object.AddComponent<TestHazard>();
        // The controller is given a plain pointer; the component itself belongs to its object.
        controller->RegisterHazard(&hazard);
        return hazard;
    }
};

TEST_F(GameplayLiveSetsTest, ClearingAllCallsEachOnceWhileTheyRemoveThemselves) {
    std::vector<TestHazard*> hazards;
    for (int i = 0; i < 5; ++i) hazards.push_back(&Hazard({float(i), 0, 0}));
    // Registering again must not add an entry: the size stays 5, and the hazard is cleared once,
    // not twice.
    controller->RegisterHazard(hazards[0]);  // held once
    EXPECT_EQ(controller->ActiveHazards().Size(), 5u);
    controller->ClearAllHazards();
    EXPECT_TRUE(controller->ActiveHazards().Empty());
    // The pointers are still good here because clearing takes a hazard off the set without
    // destroying its object.
    for (TestHazard* hazard : hazards) EXPECT_EQ(hazard->clears, 1);
}

// The edge counts as inside: (3, 4) lies at √(9 + 16) = 5 and is cleared, while (3, 4.1) lies at
// about 5.08 and remains as the one active hazard.
TEST_F(GameplayLiveSetsTest, AreaClearUsesTheClosedRadius) {
    TestHazard& inside = Hazard({1, 0, 1});
    TestHazard& onEdge = Hazard({3, 0, 4});  // distance exactly 5
    TestHazard& outside = Hazard({3, 0, 4.1f});
    controller->ClearHazardsInArea({0, 0, 0}, 5.0f);
    EXPECT_EQ(inside.clears, 1);
    EXPECT_EQ(onEdge.clears, 1);
    EXPECT_EQ(outside.clears, 0);
    EXPECT_EQ(controller->ActiveHazards().Size(), 1u);
}

TEST_F(GameplayLiveSetsTest, RegisteredObjectsTickOnEachPhysicsStepInOrder) {
    std::vector<int> order;
    Ticker first(order, 1), second(order, 2);
    controller->RegisterFixedUpdatable(&first);
    controller->RegisterFixedUpdatable(&second);
    // With a step of 0.02 s, a frame of 0.04 s holds two steps, and each runs both tickers in the
    // order they were registered.
    Engine::Time::SetFixedDeltaTime(0.02);
    Frames(1, 0.04);  // two physics steps
    EXPECT_THAT(order, ElementsAre(1, 2, 1, 2));
    controller->RemoveFixedUpdatable(&first);
    order.clear();
    Frames(1, 0.02);
    EXPECT_THAT(order, ElementsAre(2));
    // The tickers are locals, so both must be off the controller before the test ends, or it would
    // keep a pointer to a dead object.
    controller->RemoveFixedUpdatable(&second);
}

}  // namespace
}  // namespace QuorTesting
