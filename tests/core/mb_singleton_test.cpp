#include "core/mb_singleton.h"

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

namespace Quor::Utils {
namespace {

class CountingService : public MbSingleton<CountingService> {
public:
    static inline int initCalls = 0;

protected:
    void Init() override { ++initCalls; }
};

class MbSingletonTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CountingService::initCalls = 0;
    }
};

TEST_F(MbSingletonTest, FirstAccessCreatesThePersistentHolderAndInitsOnce) {
    ASSERT_EQ(Engine::GameObject::Find("MBSingletons"), nullptr);
    CountingService& service = CountingService::Instance();
    Engine::GameObject* holder = Engine::GameObject::Find("MBSingletons");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&service.GetGameObject(), holder);
    EXPECT_EQ(holder->SceneIndex(), Engine::kPersistentScene);
    EXPECT_EQ(&CountingService::Instance(), &service);
    Frames(2);
    EXPECT_EQ(&CountingService::Instance(), &service);
    EXPECT_EQ(CountingService::initCalls, 1);
}

TEST_F(MbSingletonTest, AuthoredComponentOnTheHolderIsUsed) {
    Engine::GameObject& holder = Engine::GameObject::Create("MBSingletons");
    CountingService& authored = holder.AddComponent<CountingService>();
    EXPECT_EQ(&CountingService::Instance(), &authored);
    EXPECT_EQ(holder.ComponentCount(), 1u);
    EXPECT_EQ(CountingService::initCalls, 1);
}

TEST_F(MbSingletonTest, ASecondInstanceRemovesOnlyItselfWithoutInit) {
    Engine::GameObject& holder = Engine::GameObject::Create("MBSingletons");
    CountingService& first = holder.AddComponent<CountingService>();
    Engine::GameObject& other = Engine::GameObject::Create("Elsewhere");
    other.AddComponent<CountingService>();
    Frames(1);
    EXPECT_EQ(other.GetComponent<CountingService>(), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Elsewhere"), nullptr);
    EXPECT_EQ(&CountingService::Instance(), &first);
    EXPECT_EQ(CountingService::initCalls, 1);
}

TEST_F(MbSingletonTest, ADestroyedInstanceIsReplacedOnNextAccess) {
    CountingService& first = CountingService::Instance();
    Engine::Destroy(first);
    Frames(1);
    EXPECT_EQ(CountingService::Existing(), nullptr);
    CountingService& second = CountingService::Instance();
    EXPECT_NE(CountingService::Existing(), nullptr);
    EXPECT_EQ(&second.GetGameObject(), Engine::GameObject::Find("MBSingletons"));
    EXPECT_EQ(CountingService::initCalls, 2);
}

}  // namespace
}  // namespace Quor::Utils
