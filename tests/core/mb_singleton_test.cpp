/*
 * Tests two ways of keeping a single live component: a service created on demand on an object
 * named "MBSingletons", and a slot that components claim in Awake and release in OnDestroy. The
 * first group counts Init calls in a static that its fixture zeroes before each test. The second
 * group points a static at a slot on the test's stack, so the components must be destroyed before
 * that slot goes out of scope. Frames run between a destroy and the checks on what it left behind.
 */
#include "core/mb_singleton.h"

#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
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
        // The counter outlives a test, so without this reset the exact counts below would depend
        // on which tests ran earlier.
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
    // A count of 1 shows that Instance() adopted the authored component instead of adding a second
    // one beside it.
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
    // Existing() looks without creating. Instance() could not show the gap, because it would fill
    // it.
    EXPECT_EQ(CountingService::Existing(), nullptr);
    CountingService& second = CountingService::Instance();
    EXPECT_NE(CountingService::Existing(), nullptr);
    // The holder is compared, not the addresses of first and second: first is dead and its memory
    // may be used again.
    EXPECT_EQ(&second.GetGameObject(), Engine::GameObject::Find("MBSingletons"));
    EXPECT_EQ(CountingService::initCalls, 2);
}

// A component that content places once; its Awake claims the slot that the
// test sets up with the removal rule under test.
class PlacedService : public Engine::Component {
public:
    static inline SceneSingleton<PlacedService>* slot = nullptr;
    // Ends at 1 on the component that owns the slot and stays 0 on a duplicate, whose Claim
    // returns false.
    int awakeRanPastClaim = 0;

protected:
    void Awake() override {
        if (slot->Claim(*this)) ++awakeRanPastClaim;
    }
    // Runs for a duplicate too, so it passes itself and Release can tell the owner from the rest.
    void OnDestroy() override { slot->Release(*this); }
};

using SceneSingletonTest = EngineTesting::EngineFixture;

TEST_F(SceneSingletonTest, ASecondInstanceIsLoggedAndDestroyedAndTheFirstStays) {
    struct Case {
        Engine::Log::Level level;
        DuplicateRemoval removal;
        bool objectStays;
    };
    for (const Case& c : {Case{Engine::Log::Level::Warning, DuplicateRemoval::Object, false},
                          Case{Engine::Log::Level::Info, DuplicateRemoval::Component, true}}) {
        SCOPED_TRACE(c.objectStays ? "component" : "object");
        Engine::Runtime::Get().Reset();
        SceneSingleton<PlacedService> slot("PlacedService", c.level, c.removal);
        PlacedService::slot = &slot;
        Engine::Log::CaptureSink sink;
        PlacedService& first = Engine::GameObject::Create("First").AddComponent<PlacedService>();
        EXPECT_EQ(slot.Get(), &first);
        EXPECT_EQ(sink.Count(c.level), 0u);

        Engine::GameObject& other = Engine::GameObject::Create("Second");
        // Held by Ref because the component dies during the next frame; the Ref then tests false,
        // where a plain reference would dangle.
        Engine::Ref<PlacedService> second(other.AddComponent<PlacedService>());
        EXPECT_EQ(second->awakeRanPastClaim, 0);
        Frames(1);
        EXPECT_TRUE(sink.Contains(c.level, "Duplicate PlacedService singleton created. It will be destroyed."));
        EXPECT_EQ(sink.Count(c.level), 1u);
        EXPECT_FALSE(second);
        EXPECT_EQ(Engine::GameObject::Find("Second") != nullptr, c.objectStays);
        EXPECT_EQ(slot.Get(), &first);  // the duplicate's OnDestroy left the slot alone
        EXPECT_EQ(first.awakeRanPastClaim, 1);

        // Once the holder is gone, the next instance takes the slot.
        Engine::Destroy(first.GetGameObject());
        Frames(1);
        EXPECT_EQ(slot.Get(), nullptr);
        PlacedService& next = Engine::GameObject::Create("Next").AddComponent<PlacedService>();
        EXPECT_EQ(slot.Get(), &next);
        EXPECT_EQ(next.awakeRanPastClaim, 1);
        Engine::Runtime::Get().Reset();  // destroys next while slot still exists
    }
    // The slots were local to the loop, so the static would otherwise be left pointing at a dead
    // one.
    PlacedService::slot = nullptr;
}

}  // namespace
}  // namespace Quor::Utils
