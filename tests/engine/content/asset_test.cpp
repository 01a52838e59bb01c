// Data and list assets: loading by path, sharing, types and cycles.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/log/capture_sink.h"
#include "engine/runtime/runtime.h"

using namespace ContentTesting;
using Engine::Log::Level;

namespace {

using Assets = ContentFixture;

TEST_F(Assets, LoadedOnceAndShared) {
    auto first = Engine::Content::LoadAsset<TestTuning>("assets/tuning");
    auto second = Engine::Content::LoadAsset<TestTuning>("assets/tuning");
    ASSERT_TRUE(first);
    // Compares the pointers, not the contents: both loads must give the same object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->AssetPath(), "assets/tuning");
    EXPECT_EQ(first->lives, 5);
    EXPECT_FLOAT_EQ(first->gravity, 20.5f);

    Engine::Content::SetRoot(DataRoot());  // a new root forgets what was loaded
    // The old asset is still held by first, so the new one cannot land at the same address and the
    // comparison is sound.
    EXPECT_NE(Engine::Content::LoadAsset<TestTuning>("assets/tuning"), first);
}

// Tests and shutdown reset through the runtime alone; the cache goes with it.
TEST_F(Assets, ARuntimeResetForgetsWhatWasLoaded) {
    auto first = Engine::Content::LoadAsset<TestTuning>("assets/tuning");
    auto firstTemplate = Engine::Content::LoadTemplate("templates/probe");
    ASSERT_TRUE(first);
    ASSERT_TRUE(firstTemplate);
    // The reset must drop both assets and templates, which is why one of each is loaded before it
    // and compared after it.
    Engine::Runtime::Get().Reset();
    EXPECT_NE(Engine::Content::LoadAsset<TestTuning>("assets/tuning"), first);
    EXPECT_NE(Engine::Content::LoadTemplate("templates/probe"), firstTemplate);
}

TEST_F(Assets, TheFileNamesItsTypeAndTheCallerChecksIt) {
    auto boss = Engine::Content::LoadAsset<TestTuning>("assets/boss_tuning");
    // The caller asked for TestTuning but the file names a derived type, so the object built is a
    // BossTuning behind a base pointer. Asking for a base type is allowed.
    auto* typed = dynamic_cast<BossTuning*>(boss.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_FLOAT_EQ(typed->rage, 3.5f);
    EXPECT_FLOAT_EQ(typed->gravity, 1.0f);  // inherited field
    EXPECT_EQ(typed->lives, 3);

    Engine::Log::CaptureSink sink;
    // The same path asked for as an unrelated type gives an empty result and an error naming the
    // path, although it loaded well a moment ago.
    EXPECT_FALSE(Engine::Content::LoadAsset<WeaponList>("assets/boss_tuning"));
    EXPECT_TRUE(sink.Contains(Level::Error, "assets/boss_tuning"));
}

TEST_F(Assets, ListAssetWithoutTypeReadsAsTheAskedType) {
    auto weapons = Engine::Content::LoadAsset<WeaponList>("assets/weapons");
    ASSERT_TRUE(weapons);
    ASSERT_EQ(weapons->items.size(), 2u);
    EXPECT_EQ(weapons->items[1].id, "rifle");
    ASSERT_TRUE(weapons->items[0].projectile);
    // The reference inside a list item is already a loaded template, not just a path.
    EXPECT_EQ(weapons->items[0].projectile->Name(), "Barrel");
}

TEST_F(Assets, ReferenceLoopIsAnError) {
    Engine::Log::CaptureSink sink;
    auto a = Engine::Content::LoadAsset<TestTuning>("assets/loop_a");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->fallback);
    // Only the reference that would close the ring is dropped: the first asset keeps its fallback,
    // and that fallback's own is empty.
    EXPECT_FALSE(a->fallback->fallback);  // the loop is cut, nothing holds itself
    EXPECT_TRUE(sink.Contains(Level::Error, "refer to each other in a loop"));
}

TEST_F(Assets, PathsStayInsideTheContentRoot) {
    // Covers a step up at the start, an absolute path, steps up in the middle, an empty path and a
    // backslash.
    struct Case {
        const char* path;
    } cases[] = {{"../templates/barrel"}, {"/etc/passwd"}, {"assets/../../x"}, {""}, {"assets\\tuning"}};
    for (const Case& c : cases) {
        // A new sink for each path, so the error of one case cannot pass for the next.
        Engine::Log::CaptureSink sink;
        EXPECT_FALSE(Engine::Content::LoadAsset<TestTuning>(c.path)) << c.path;
        EXPECT_TRUE(sink.Contains(Level::Error, "not a valid content path")) << c.path;
    }
}

TEST_F(Assets, MissingFileIsLoggedByName) {
    Engine::Log::CaptureSink sink;
    EXPECT_FALSE(Engine::Content::LoadAsset<TestTuning>("assets/nothing_here"));
    // The error cites the path as the caller wrote it, without a file extension.
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in assets/nothing_here"));
}

}  // namespace
