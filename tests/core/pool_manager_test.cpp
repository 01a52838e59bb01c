/*
 * Tests a pool that keeps a lane of copies for each template: a lease hands out an idle copy or
 * makes a new one, and a return switches the copy off and zeroes its local position. The tests
 * make copies idle, busy or dead in various ways, then judge the pool by which copy the next lease
 * gives and by LaneSize, which counts leased and idle copies together. Among idle copies the
 * newest goes first, where newest means created last, not returned last. After a destroy a frame
 * runs before the results are read.
 */
#include "core/pool_manager.h"

#include "core/i_poolable_object.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quor::Utils {
namespace {

class CountingPoolable : public Engine::Component, public IPoolableObject {
public:
    // Goes up by one at each hand-out, so a copy leased, returned and leased again reads 2.
    int initCalls = 0;
    void InitPoolableObject() override { ++initCalls; }
    // The component passes only its object and not the template; the pool finds the lane from the
    // object's name.
    void ReturnPoolableObject() override { PoolManager::Instance().ReturnLeasedObj(GetGameObject()); }
    static void Describe(Engine::Content::TypeBuilder<CountingPoolable>&) {}
};

class PoolManagerTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registered before the templates load, because copies of spark carry this component.
        Engine::Content::Registry::Get().RegisterComponent<CountingPoolable>("CountingPoolable");
        Engine::Content::SetRoot(QUOR_CORE_TEST_DATA);
        spark = Engine::Content::LoadTemplate("templates/fx/spark");
        smoke = Engine::Content::LoadTemplate("templates/fx/smoke");
        // A fatal failure in SetUp makes gtest skip the test body, so no test leases from a null
        // template.
        ASSERT_TRUE(spark && smoke);
    }
    void TearDown() override {
        // The templates are dropped while the engine is still up. The content root is changed back
        // last, since it is set globally and would otherwise stay on the test data.
        spark.reset();
        smoke.reset();
        EngineFixture::TearDown();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    PoolManager& Pool() { return PoolManager::Instance(); }
    Engine::Transform* LaneHolder(const std::string& name) {
        // Null both when the pool has no root yet and when the lane has no holder, so a test can
        // check for a missing lane without first checking the root.
        return Pool().PoolTransform() ? Pool().PoolTransform()->Find("Lane(" + name + ")") : nullptr;
    }

    Engine::TemplateRef spark;
    Engine::TemplateRef smoke;
};

TEST_F(PoolManagerTest, TwoLeasesGiveTwoCopiesUnderTheLaneHolder) {
    Engine::GameObject& a = Pool().LeasePooledObj(spark);
    Engine::GameObject& b = Pool().LeasePooledObj(spark);
    EXPECT_NE(&a, &b);
    Engine::Transform* holder = LaneHolder("Spark");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Parent(), Pool().PoolTransform());
    EXPECT_EQ(Pool().PoolTransform()->GetGameObject().Name(), "Pool");
    EXPECT_EQ(a.GetTransform().Parent(), holder);
    EXPECT_EQ(b.GetTransform().Parent(), holder);
    // The name matters beyond display: a return matches a copy to its lane by it, and a renamed
    // copy is not matched.
    EXPECT_EQ(a.Name(), "Spark(Clone)");
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(Pool().LaneSize(spark), 2u);
}

TEST_F(PoolManagerTest, AReturnedCopyIsLeasedAgainAndReinitialised) {
    Engine::GameObject& first = Pool().LeasePooledObj(spark, glm::vec3(3, 0, 0));
    first.GetComponent<CountingPoolable>()->ReturnPoolableObject();
    EXPECT_FALSE(first.ActiveSelf());
    // The lease placed the copy at x = 3, so the zero can only come from the return.
    EXPECT_EQ(first.GetTransform().LocalPosition(), glm::vec3(0));
    Engine::GameObject& again = Pool().LeasePooledObj(spark);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(again.GetComponent<CountingPoolable>()->initCalls, 2);
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
}

TEST_F(PoolManagerTest, TheNewestIdleCopyIsTakenFirst) {
    Engine::GameObject& older = Pool().LeasePooledObj(smoke);
    Engine::GameObject& newer = Pool().LeasePooledObj(smoke);
    EXPECT_TRUE(older.ActiveSelf());  // an inactive template's copies are activated
    Pool().ReturnLeasedObj(older);
    Pool().ReturnLeasedObj(newer);
    // Here the order of return and the order of age agree. The test with thousands of copies
    // returns them out of order and so tells the two apart.
    EXPECT_EQ(&Pool().LeasePooledObj(smoke), &newer);
    EXPECT_EQ(&Pool().LeasePooledObj(smoke), &older);
}

TEST_F(PoolManagerTest, ReturningAnUnknownNameWarnsAndStillParksTheObject) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject& copy = Pool().LeasePooledObj(spark);
    Engine::GameObject& elsewhere = Engine::GameObject::Create("Elsewhere");
    copy.GetTransform().SetParent(&elsewhere.GetTransform(), true);
    // Set after the reparenting, which keeps the world position and may therefore change the local
    // one.
    copy.GetTransform().SetLocalPosition(glm::vec3(1, 2, 3));
    // This rename is what makes the lane lookup fail; the new parent alone would not.
    copy.SetName("Renamed");
    Pool().ReturnLeasedObj(copy);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Could not find matching pool for obj: Renamed."));
    EXPECT_FALSE(copy.ActiveSelf());
    // Parking an unmatched object switches it off and zeroes its position where it is; it is not
    // moved under a lane holder.
    EXPECT_EQ(copy.GetTransform().Parent(), &elsewhere.GetTransform());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(0));
}

TEST_F(PoolManagerTest, CopiesDestroyedElsewhereAreDroppedAtTheNextLease) {
    Engine::GameObject& a = Pool().LeasePooledObj(spark);
    Engine::GameObject& b = Pool().LeasePooledObj(spark);
    Pool().ReturnLeasedObj(a);
    Engine::Destroy(b);
    Frames(1);
    EXPECT_EQ(&Pool().LeasePooledObj(spark), &a);
    // The lane held a and b. The lease drops the dead b and reuses a, so the size falls from 2 to
    // 1.
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
}

TEST_F(PoolManagerTest, TeardownClearsEveryCopyAndLaneHolder) {
    Engine::GameObject& leased = Pool().LeasePooledObj(spark);
    Engine::Ref<Engine::GameObject> leasedRef(leased);
    Engine::Ref<Engine::GameObject> idle(Pool().LeasePooledObj(smoke));
    Pool().ReturnLeasedObj(*idle);
    Engine::GameObject& levelObject = Engine::GameObject::Create("Level");
    // The pool is not called directly: entering Teardown is enough to make it clear its lanes.
    levelObject.AddComponent<GameplayController>().ChangeState(GameplayState::Teardown);
    Frames(1);
    EXPECT_FALSE(leasedRef);
    EXPECT_FALSE(idle);
    EXPECT_EQ(LaneHolder("Spark"), nullptr);
    EXPECT_EQ(LaneHolder("Smoke"), nullptr);
    EXPECT_EQ(Pool().LaneCount(), 0u);
    ASSERT_NE(Pool().PoolTransform(), nullptr);

    // A lease after the clear has to build both the lane and its holder anew under the surviving
    // pool root.
    Engine::GameObject& fresh = Pool().LeasePooledObj(spark);
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
    EXPECT_EQ(fresh.GetTransform().Parent(), LaneHolder("Spark"));
}

TEST_F(PoolManagerTest, CleanAndClearOneLane) {
    Engine::GameObject& busy = Pool().LeasePooledObj(spark);
    Engine::Ref<Engine::GameObject> idle(Pool().LeasePooledObj(spark));
    Pool().ReturnLeasedObj(*idle);
    // CleanPool destroys only idle copies, while ClearPool below takes leased ones as well. The
    // size goes from 2 to 1 to 0.
    Pool().CleanPool(spark);
    Frames(1);
    EXPECT_FALSE(idle);
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
    Engine::Ref<Engine::GameObject> busyRef(busy);
    Pool().ClearPool(spark);
    Frames(1);
    EXPECT_FALSE(busyRef);
    EXPECT_EQ(Pool().LaneSize(spark), 0u);
    EXPECT_NE(LaneHolder("Spark"), nullptr);  // the lane and its holder stay
}

TEST_F(PoolManagerTest, AfterQuittingReturnsAndClearsDoNothing) {
    Engine::GameObject& copy = Pool().LeasePooledObj(spark);
    Engine::Runtime::Get().NotifyQuit();
    EXPECT_TRUE(Pool().IsQuitting());
    Pool().ReturnLeasedObj(copy);
    // Still active, so the return stopped before parking the copy.
    EXPECT_TRUE(copy.ActiveSelf());
    Pool().ClearAllPools();
    EXPECT_EQ(Pool().LaneCount(), 1u);
    // The ignored return left the first copy in use, so this lease has to make another.
    EXPECT_NE(&Pool().LeasePooledObj(spark), &copy);  // leasing still works
}

TEST_F(PoolManagerTest, ParentedLeasesTakeTheParentsPosition) {
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    parent.GetTransform().SetPosition(glm::vec3(5, 0, 2));
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    Engine::GameObject& copy = Pool().LeasePooledObj(spark, parent.GetTransform(), glm::quat(1, 0, 0, 0), glm::vec3(2));
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(5, 0, 2));
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2));
}


// Three copies leased A, B, C (oldest first), then some go idle by one of the
// paths a copy can take; the next leases must give the idle ones newest first.
struct IdlePathRow {
    // Becomes part of the gtest name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Makes copy `index` idle, or for "destroy" gets rid of it.
    void (*makeIdle)(PoolManager& pool, Engine::GameObject& copy);
    // Selects the expected outcome: true means the copies are gone and a lease makes a new one,
    // false means they are reused.
    bool destroyed;
};

class PoolLeaseOrderTest : public PoolManagerTest, public ::testing::WithParamInterface<IdlePathRow> {};

TEST_P(PoolLeaseOrderTest, IdleCopiesComeBackNewestFirstWhicheverWayTheyWentIdle) {
    const IdlePathRow& row = GetParam();
    std::vector<Engine::GameObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(&Pool().LeasePooledObj(spark));
    Engine::GameObject& parked = Engine::GameObject::Create("Parked");
    // Moves the copies out from under the lane holder, so finding the idle ones again cannot
    // depend on where they sit in the hierarchy.
    for (Engine::GameObject* copy : copies) copy->GetTransform().SetParent(&parked.GetTransform(), true);
    // A (oldest) and C (newest) go idle; B stays out.
    row.makeIdle(Pool(), *copies[0]);
    row.makeIdle(Pool(), *copies[2]);
    if (row.destroyed) Frames(1);
    if (row.destroyed) {
        // Both dropped: the next lease makes a new copy after B.
        Engine::GameObject& fresh = Pool().LeasePooledObj(spark);
        // Compared with B only. A and C are destroyed, and a new object may reuse their addresses,
        // so comparing with those could fail by chance.
        EXPECT_NE(&fresh, copies[1]);
        // B plus the fresh copy; the entries of A and C are gone.
        EXPECT_EQ(Pool().LaneSize(spark), 2u);
        return;
    }
    // Each leased copy is put to use under an active object (a copy under a
    // switched-off parent stays idle until it is moved out).
    auto lease = [&] {
        Engine::GameObject& copy = Pool().LeasePooledObj(spark);
        copy.GetTransform().SetParent(&parked.GetTransform(), true);
        return &copy;
    };
    EXPECT_EQ(lease(), copies[2]);
    EXPECT_EQ(lease(), copies[0]);
    // Both leases reused a copy, so the lane still holds just A, B and C.
    EXPECT_EQ(Pool().LaneSize(spark), 3u);
    // None idle: a fourth copy is made.
    Engine::GameObject& fourth = *lease();
    EXPECT_TRUE(std::find(copies.begin(), copies.end(), &fourth) == copies.end());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PoolLeaseOrderTest,
    ::testing::Values(
        IdlePathRow{"Return", [](PoolManager& pool, Engine::GameObject& copy) { pool.ReturnLeasedObj(copy); }, false},
        IdlePathRow{"SetActiveFalse", [](PoolManager&, Engine::GameObject& copy) { copy.SetActive(false); }, false},
        // Each copy under a parent of its own that is switched off.
        IdlePathRow{"ParentDeactivated",
                    [](PoolManager&, Engine::GameObject& copy) {
                        // A box for each call lets the test idle one copy at a time. Only the box
                        // is switched off, so the copy goes idle through its hierarchy, not
                        // through a SetActive call of its own.
                        Engine::GameObject& box = Engine::GameObject::Create("Box");
                        copy.GetTransform().SetParent(&box.GetTransform(), true);
                        box.SetActive(false);
                    },
                    false},
        IdlePathRow{"Destroyed", [](PoolManager&, Engine::GameObject& copy) { Engine::Destroy(copy); }, true},
        IdlePathRow{"ParentDestroyed",
                    [](PoolManager&, Engine::GameObject& copy) {
                        Engine::GameObject& box = Engine::GameObject::Create("Box");
                        copy.GetTransform().SetParent(&box.GetTransform(), true);
                        // The copy dies with its parent, with no call on the copy itself or on the
                        // pool.
                        Engine::Destroy(box);
                    },
                    true}),
    [](const ::testing::TestParamInfo<IdlePathRow>& info) { return std::string(info.param.name); });

TEST_F(PoolManagerTest, ACopyReactivatedElsewhereIsNotLeasedAndReturnsTwiceCountOnce) {
    Engine::GameObject& a = Pool().LeasePooledObj(spark);
    Engine::GameObject& b = Pool().LeasePooledObj(spark);
    Pool().ReturnLeasedObj(a);
    Pool().ReturnLeasedObj(b);
    Pool().ReturnLeasedObj(b);  // a second return changes nothing
    b.SetActive(true);          // taken back into use without the pool
    // b is newer, but it is active again, so the pool passes over it and gives a.
    EXPECT_EQ(&Pool().LeasePooledObj(spark), &a);
    Engine::GameObject& third = Pool().LeasePooledObj(spark);
    EXPECT_NE(&third, &a);
    EXPECT_NE(&third, &b);
    // With a leased and b in use, third had to be created: a, b and third make 3. The double
    // return of b added no entry.
    EXPECT_EQ(Pool().LaneSize(spark), 3u);
}

TEST_F(PoolManagerTest, RemovedAndCleanedCopiesLeaveTheOrderOfTheRestIntact) {
    std::vector<Engine::GameObject*> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(&Pool().LeasePooledObj(spark));
    Pool().RemoveObj(spark, *copies[1], false);  // untracked, stays alive
    for (Engine::GameObject* copy : copies) Pool().ReturnLeasedObj(*copy);
    copies[3]->SetActive(true);
    Pool().CleanPool(spark);  // destroys the idle 0 and 2; 3 is in use
    Frames(1);
    // Four copies, less the one removed and the two cleaned, leaves copy 3.
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
    Pool().ReturnLeasedObj(*copies[3]);
    // Copy 3 began as the fourth entry and is now the only one, so this shows that it is still
    // found idle after the entries before it went.
    EXPECT_EQ(&Pool().LeasePooledObj(spark), copies[3]);
    // The removed copy is no longer the pool's: going idle does not make it leasable.
    copies[1]->SetActive(false);
    EXPECT_NE(&Pool().LeasePooledObj(spark), copies[1]);
}

// Takes a second copy of its own lane while being handed out.
class LeasingPoolable : public Engine::Component, public IPoolableObject {
public:
    // While this is null, InitPoolableObject returns early and no nested lease takes place.
    static inline Engine::TemplateRef lane;
    static inline Engine::GameObject* nested = nullptr;
    static inline int depth = 0;
    void InitPoolableObject() override {
        // The nested lease calls this method again on the second copy. The outer call raises depth
        // from 0 to 1, so the inner one returns here; without the check each hand-out would start
        // another without end.
        if (!lane || depth > 0) return;
        ++depth;
        nested = &PoolManager::Instance().LeasePooledObj(lane);
        --depth;
    }
    void ReturnPoolableObject() override { PoolManager::Instance().ReturnLeasedObj(GetGameObject()); }
    static void Describe(Engine::Content::TypeBuilder<LeasingPoolable>&) {}
};

TEST_F(PoolManagerTest, ALeaseFromInsideAHandOutGetsAnotherCopy) {
    Engine::Content::Registry::Get().RegisterComponent<LeasingPoolable>("LeasingPoolable");
    // Set before the first lease, since the hand-out reads it to decide whether to nest.
    LeasingPoolable::lane = Engine::Content::LoadTemplate("templates/fx/echo");
    ASSERT_TRUE(LeasingPoolable::lane);
    Engine::GameObject& outer = Pool().LeasePooledObj(LeasingPoolable::lane);
    Engine::GameObject* inner = LeasingPoolable::nested;
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, &outer);
    EXPECT_TRUE(outer.ActiveInHierarchy());
    EXPECT_TRUE(inner->ActiveInHierarchy());
    // Both idle: the newer copy is handed out, and the lease inside its
    // hand-out gets the older one, not the copy being handed out.
    Pool().ReturnLeasedObj(*inner);
    Pool().ReturnLeasedObj(outer);
    EXPECT_EQ(&Pool().LeasePooledObj(LeasingPoolable::lane), inner);
    EXPECT_EQ(LeasingPoolable::nested, &outer);
    // The second round reused both copies, one for the outer lease and one for the nested lease,
    // so nothing was added.
    EXPECT_EQ(Pool().LaneSize(LeasingPoolable::lane), 2u);
    // Statics outlive the test, so they are cleared here; otherwise the template would still be
    // held after the fixture's teardown.
    LeasingPoolable::lane.reset();
    LeasingPoolable::nested = nullptr;
}

TEST_F(PoolManagerTest, ALaneOfThousandsStillHandsOutTheNewestIdleCopy) {
    constexpr int kCopies = 5000;  // past one summary word of idle positions
    std::vector<Engine::GameObject*> copies;
    copies.reserve(kCopies);
    for (int i = 0; i < kCopies; ++i) copies.push_back(&Pool().LeasePooledObj(spark));
    // The returns are out of order on purpose, and the indices sit at group edges: 64 starts the
    // second group of 64, and 64 × 64 = 4096 puts 4095 and 4096 on either side of the larger
    // boundary.
    for (int index : {7, 4500, 64, 4095, 4096}) Pool().ReturnLeasedObj(*copies[static_cast<std::size_t>(index)]);
    // Highest index first, whatever the order of return: 4500 was returned second but comes back
    // first, and 4096 was returned last but comes back second.
    for (int index : {4500, 4096, 4095, 64, 7})
        EXPECT_EQ(&Pool().LeasePooledObj(spark), copies[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(Pool().LaneSize(spark), static_cast<std::size_t>(kCopies));
}

}  // namespace
}  // namespace Quor::Utils
