#include "core/pool_manager.h"

#include "core/gameplay/gameplay_controller.h"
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

#include <gtest/gtest.h>

namespace Quor::Utils {
namespace {

class CountingPoolable : public Engine::Component, public IPoolableObject {
public:
    int initCalls = 0;
    void InitPoolableObject() override { ++initCalls; }
    void ReturnPoolableObject() override { PoolManager::Instance().ReturnLeasedObj(GetGameObject()); }
    static void Describe(Engine::Content::TypeBuilder<CountingPoolable>&) {}
};

class PoolManagerTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::Registry::Get().RegisterComponent<CountingPoolable>("CountingPoolable");
        Engine::Content::SetRoot(QUOR_CORE_TEST_DATA);
        spark = Engine::Content::LoadTemplate("templates/fx/spark");
        smoke = Engine::Content::LoadTemplate("templates/fx/smoke");
        ASSERT_TRUE(spark && smoke);
    }
    void TearDown() override {
        spark.reset();
        smoke.reset();
        EngineFixture::TearDown();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    PoolManager& Pool() { return PoolManager::Instance(); }
    Engine::Transform* LaneHolder(const std::string& name) {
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
    EXPECT_EQ(a.Name(), "Spark(Clone)");
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(Pool().LaneSize(spark), 2u);
}

TEST_F(PoolManagerTest, AReturnedCopyIsLeasedAgainAndReinitialised) {
    Engine::GameObject& first = Pool().LeasePooledObj(spark, glm::vec3(3, 0, 0));
    first.GetComponent<CountingPoolable>()->ReturnPoolableObject();
    EXPECT_FALSE(first.ActiveSelf());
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
    EXPECT_EQ(&Pool().LeasePooledObj(smoke), &newer);
    EXPECT_EQ(&Pool().LeasePooledObj(smoke), &older);
}

TEST_F(PoolManagerTest, ReturningAnUnknownNameWarnsAndStillParksTheObject) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject& copy = Pool().LeasePooledObj(spark);
    Engine::GameObject& elsewhere = Engine::GameObject::Create("Elsewhere");
    copy.GetTransform().SetParent(&elsewhere.GetTransform(), true);
    copy.GetTransform().SetLocalPosition(glm::vec3(1, 2, 3));
    copy.SetName("Renamed");
    Pool().ReturnLeasedObj(copy);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Could not find matching pool for obj: Renamed."));
    EXPECT_FALSE(copy.ActiveSelf());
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
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
}

TEST_F(PoolManagerTest, TeardownClearsEveryCopyAndLaneHolder) {
    Engine::GameObject& leased = Pool().LeasePooledObj(spark);
    Engine::Ref<Engine::GameObject> leasedRef(leased);
    Engine::Ref<Engine::GameObject> idle(Pool().LeasePooledObj(smoke));
    Pool().ReturnLeasedObj(*idle);
    Engine::GameObject& levelObject = Engine::GameObject::Create("Level");
    levelObject.AddComponent<GameplayController>().ChangeState(GameplayState::Teardown);
    Frames(1);
    EXPECT_FALSE(leasedRef);
    EXPECT_FALSE(idle);
    EXPECT_EQ(LaneHolder("Spark"), nullptr);
    EXPECT_EQ(LaneHolder("Smoke"), nullptr);
    EXPECT_EQ(Pool().LaneCount(), 0u);
    ASSERT_NE(Pool().PoolTransform(), nullptr);

    Engine::GameObject& fresh = Pool().LeasePooledObj(spark);
    EXPECT_EQ(Pool().LaneSize(spark), 1u);
    EXPECT_EQ(fresh.GetTransform().Parent(), LaneHolder("Spark"));
}

TEST_F(PoolManagerTest, CleanAndClearOneLane) {
    Engine::GameObject& busy = Pool().LeasePooledObj(spark);
    Engine::Ref<Engine::GameObject> idle(Pool().LeasePooledObj(spark));
    Pool().ReturnLeasedObj(*idle);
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
    EXPECT_TRUE(copy.ActiveSelf());
    Pool().ClearAllPools();
    EXPECT_EQ(Pool().LaneCount(), 1u);
    EXPECT_NE(&Pool().LeasePooledObj(spark), &copy);  // leasing still works
}

TEST_F(PoolManagerTest, ParentedLeasesTakeTheParentsPosition) {
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    parent.GetTransform().SetPosition(glm::vec3(5, 0, 2));
    Engine::GameObject& copy = Pool().LeasePooledObj(spark, parent.GetTransform(), glm::quat(1, 0, 0, 0), glm::vec3(2));
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(5, 0, 2));
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2));
}

}  // namespace
}  // namespace Quor::Utils
