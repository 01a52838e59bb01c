// The frame loop calls a component only in the passes its type overrides,
// and keeps the order of adding within each pass.

#include "engine/object/component.h"
#include "engine/object/component_memory.h"
#include "engine/object/frame_hooks.h"
#include "engine/engine_fixture.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string>* calls = nullptr;

class Plain : public Component {};
class UpdateOnly : public Component {
protected:
    void Update() override { calls->push_back(GetGameObject().Name() + ".Update"); }
};
class LateOnly : public Component {
protected:
    void LateUpdate() override { calls->push_back(GetGameObject().Name() + ".LateUpdate"); }
};
// Overrides reach derived types that override nothing themselves.
class FixedBase : public Component {
protected:
    void FixedUpdate() override { calls->push_back(GetGameObject().Name() + ".FixedUpdate"); }
};
class FixedDerived : public FixedBase {};
class UpdateAndLate : public UpdateOnly {
protected:
    void LateUpdate() override { calls->push_back(GetGameObject().Name() + ".LateUpdate"); }
};
struct PublicHooks : Component {
    void Update() override {}
};
class Sealed final : public Component {};

constexpr std::uint8_t kUpdate = FrameHookBit(FrameHook::Update);
constexpr std::uint8_t kFixed = FrameHookBit(FrameHook::FixedUpdate);
constexpr std::uint8_t kLate = FrameHookBit(FrameHook::LateUpdate);

TEST(FrameHooksOf, FindsTheHooksATypeOverridesOrInherits) {
    struct Case {
        const char* type;
        std::uint8_t found;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"Plain", FrameHooksOf<Plain>(), 0},
        {"UpdateOnly", FrameHooksOf<UpdateOnly>(), kUpdate},
        {"LateOnly", FrameHooksOf<LateOnly>(), kLate},
        {"FixedDerived", FrameHooksOf<FixedDerived>(), kFixed},
        {"UpdateAndLate", FrameHooksOf<UpdateAndLate>(), kUpdate | kLate},
        {"PublicHooks", FrameHooksOf<PublicHooks>(), kUpdate},
        {"Sealed (cannot be probed: every hook)", FrameHooksOf<Sealed>(), kAllFrameHooks},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.type;
}

class FrameHooks : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls = &trace;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        calls = nullptr;
    }
    template <typename T>
    T& Add(const char* name) {
        return GameObject::Create(name).AddComponent<T>();
    }
    std::vector<std::string> trace;
};

TEST_F(FrameHooks, EachPassCallsItsOverridersInTheOrderTheyWereAdded) {
    Add<LateOnly>("a");
    Add<Plain>("b");
    Add<UpdateAndLate>("c");
    Add<FixedDerived>("d");
    Add<UpdateOnly>("e");
    Frames(1, 0.02);  // one physics step
    EXPECT_EQ(trace, (std::vector<std::string>{"d.FixedUpdate", "c.Update", "e.Update", "a.LateUpdate",
                                               "c.LateUpdate"}));
}

TEST_F(FrameHooks, DisabledAndDestroyedOverridersAreSkippedAndTheRestKeepTheirOrder) {
    Add<UpdateOnly>("a");
    auto& b = Add<UpdateAndLate>("b");
    Add<UpdateOnly>("c");
    Frames(1);
    trace.clear();
    b.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "c.Update"}));
    b.SetEnabled(true);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "b.LateUpdate"}));
    DestroyImmediate(b.GetGameObject());
    Add<UpdateOnly>("d");
    trace.clear();
    Frames(2);  // d starts in the first of these; the passes were compacted around b
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "c.Update", "d.Update", "a.Update", "c.Update", "d.Update"}));
}

// Which entries a pass calls is kept beside the pass: it has to follow the
// entries when destroyed ones are compacted away, and follow state changes
// made by an earlier component of the same pass.
class Enabler : public Component {
public:
    Component* target = nullptr;

protected:
    void Update() override {
        calls->push_back("enabler");
        if (target) target->SetEnabled(true);
        target = nullptr;
    }
};

TEST_F(FrameHooks, WhichEntriesAreCalledFollowsCompactionAndChangesMadeMidPass) {
    auto& enabler = Add<Enabler>("enabler");
    auto& doomed = Add<UpdateOnly>("doomed");
    auto& idle = Add<UpdateOnly>("idle");
    auto& hidden = Add<UpdateOnly>("hidden");
    Add<UpdateOnly>("last");
    Frames(1);
    idle.SetEnabled(false);
    hidden.GetGameObject().SetActive(false);
    DestroyImmediate(doomed.GetGameObject());
    trace.clear();
    Frames(1);  // the passes are compacted around the hole at this frame's end
    EXPECT_EQ(trace, (std::vector<std::string>{"enabler", "last.Update"}));
    enabler.target = &idle;
    hidden.GetGameObject().SetActive(true);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"enabler", "idle.Update", "hidden.Update", "last.Update"}));
}

// A component destroyed by one earlier in the same pass is not called.
class Destroyer : public Component {
public:
    Component* victim = nullptr;

protected:
    void Update() override {
        calls->push_back("destroyer");
        if (victim) DestroyImmediate(victim->GetGameObject());
        victim = nullptr;
    }
};

TEST_F(FrameHooks, AComponentDestroyedEarlierInThePassIsNotCalled) {
    auto& destroyer = Add<Destroyer>("x");
    destroyer.victim = &Add<UpdateOnly>("victim");
    Add<UpdateOnly>("after");
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"destroyer", "after.Update"}));
}

TEST(SlabPool, BlocksOfAClassAreDistinctInAddressOrderAndReusedOnceFreed) {
    SlabPool pool;
    EXPECT_EQ(pool.Allocate(0), nullptr);
    EXPECT_EQ(pool.Allocate(SlabPool::kLargest + 1), nullptr);
    const std::size_t perSlab = SlabPool::kSlabBytes / 64;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < perSlab + 1; ++i) blocks.push_back(pool.Allocate(60));  // class of 64
    EXPECT_EQ(pool.SlabCount(), 2u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[0]) % SlabPool::kSlabAlignment, 0u);  // one line each
    for (std::size_t i = 1; i < perSlab; ++i)
        EXPECT_EQ(static_cast<char*>(blocks[i]) - static_cast<char*>(blocks[i - 1]), 64) << i;
    std::set<void*> distinct(blocks.begin(), blocks.end());
    EXPECT_EQ(distinct.size(), blocks.size());
    for (void* block : blocks) std::memset(block, 0xAB, 60);  // each block is writable whole

    void* small = pool.Allocate(16);  // another class: not one of the 64-byte blocks
    EXPECT_EQ(distinct.count(small), 0u);
    pool.Free(blocks[5], 60);
    pool.Free(blocks[9], 64);
    EXPECT_EQ(pool.Allocate(49), blocks[9]);  // last freed first
    EXPECT_EQ(pool.Allocate(64), blocks[5]);
    EXPECT_EQ(pool.SlabCount(), 3u);  // the small class took a slab of its own
}

}  // namespace
