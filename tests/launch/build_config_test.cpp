/*
 * Checks which build settings a run ends up with when an authored variant, a variant named at
 * startup and a server given on the command line compete. Each test applies startup options where
 * it needs them, then creates a BuildConfig and reads the result through its accessors. A named
 * variant replaces the authored one, and a server address or key from the options then replaces
 * that part alone. The options are shared state, so they must be applied before the component that
 * reads them is created. The last test follows the result into the GameController.
 */
#include "launch/build_config.h"

#include "core_fixture.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "launch/build_variant_loader.h"
#include "launch/core_content.h"
#include "launch/game_controller.h"
#include "launch/startup_options.h"

#include <gtest/gtest.h>

namespace Quor {
namespace {

using Engine::Log::Level;

class BuildConfigTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CoreTesting::UseTestDataFolder();
        RegisterCoreContent(Engine::Content::Registry::Get());
        // Named variants such as "tuned" are looked up under this root, so the tests do not depend
        // on shipped content.
        Engine::Content::SetRoot(QUOR_LAUNCH_TEST_DATA);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Puts the shipped content root back, so the next test in this process does not start on
        // the test data.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    // Startup options must already be applied when this is called. The new object owns the
    // returned component, and a test may call this several times to compare configurations.
    BuildConfig& MakeConfig(std::shared_ptr<BuildVariant> authored) {
        BuildConfig& config = Engine::GameObject::Create("GameController").AddComponent<BuildConfig>();
        config.SetBuildVariant(std::move(authored));
        return config;
    }
    // Builds a new variant on each call, so a change made through one configuration cannot show up
    // in another.
    static std::shared_ptr<BuildVariant> Authored() {
        auto variant = std::make_shared<BuildVariant>();
        variant->serverInfo = std::make_shared<GameServerInfo>("https://authored.example.test", "authored-key");
        return variant;
    }
};

TEST_F(BuildConfigTest, TheShippedLocalVariantKeepsItsKeyInContent) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    auto local = Engine::Content::LoadAsset<BuildVariant>("build/local");
    ASSERT_TRUE(local);
    ASSERT_TRUE(local->serverInfo);
    EXPECT_EQ(local->serverInfo->BaseUrl(), "local");  // the app starts the local game server
    EXPECT_FALSE(local->serverInfo->ApiKey().empty());
    EXPECT_FALSE(local->isQelEnabled);
    EXPECT_EQ(local->adMode, Ads::AdMode::None);
    ASSERT_TRUE(Engine::Content::LoadAsset<BuildVariant>("build/offline"));
    EXPECT_FALSE(Engine::Content::LoadAsset<BuildVariant>("build/offline")->serverInfo);
}

TEST_F(BuildConfigTest, PropertiesPassTheChosenVariantThrough) {
    // Every value checked below differs from the authored variant or is missing there, which shows
    // that the named one won.
    ApplyStartupOptions({.variant = "tuned"});
    BuildConfig& config = MakeConfig(Authored());
    ASSERT_NE(config.ServerInfo(), nullptr);
    EXPECT_EQ(config.ServerInfo()->BaseUrl(), "https://game.example.test");
    EXPECT_EQ(config.ServerInfo()->ApiKey(), "tuned-key");
    EXPECT_TRUE(config.IsQelEnabled());
    EXPECT_EQ(config.VoskEnvironment(), vosk::Environment::Staging);
    EXPECT_EQ(config.AdMode(), Ads::AdMode::Live);
    EXPECT_EQ(config.AppsflyerMode(), AppsFlyerController::AppsflyerMode::EnabledDebug);
}

TEST_F(BuildConfigTest, CommandLineReplacesTheServerOfTheVariantForThisRunOnly) {
    // Kept in a local so the asset can be inspected after the configuration has used it. An
    // override written into the shared server info would show up here as "run-key".
    auto authored = Authored();
    ApplyStartupOptions({.serverUrl = "http://127.0.0.1:4000", .apiKey = "run-key"});
    BuildConfig& config = MakeConfig(authored);
    EXPECT_EQ(config.ServerInfo()->BaseUrl(), "http://127.0.0.1:4000");
    EXPECT_EQ(config.ServerInfo()->ApiKey(), "run-key");
    EXPECT_EQ(authored->serverInfo->ApiKey(), "authored-key");  // the shared asset is untouched

    // This call replaces the earlier options as a whole. The address on port 4000 is forgotten, so
    // the authored address returns and only the key is overridden.
    ApplyStartupOptions({.apiKey = "only-key"});
    BuildConfig& keyOnly = MakeConfig(Authored());
    EXPECT_EQ(keyOnly.ServerInfo()->BaseUrl(), "https://authored.example.test");
    EXPECT_EQ(keyOnly.ServerInfo()->ApiKey(), "only-key");

    // A key alone names no server; an address gives one.
    BuildConfig& bare = MakeConfig(std::make_shared<BuildVariant>());
    EXPECT_EQ(bare.ServerInfo(), nullptr);
    // Again a full replacement: "only-key" is dropped, so the server made from the address alone
    // has an empty key.
    ApplyStartupOptions({.serverUrl = "http://127.0.0.1:4001"});
    BuildConfig& addressOnly = MakeConfig(std::make_shared<BuildVariant>());
    ASSERT_NE(addressOnly.ServerInfo(), nullptr);
    EXPECT_EQ(addressOnly.ServerInfo()->ApiKey(), "");
}

TEST_F(BuildConfigTest, VariantNamesThatAreNotPlainFileNamesAreRefused) {
    struct Case { const char* name; const char* log; };
    // The first four names are refused for their form, before any lookup matters. The last two are
    // well formed but yield no variant, so they log a different message.
    const Case cases[] = {
        {"../servers/tuned", "Invalid build variant name"}, {"servers/tuned", "Invalid build variant name"},
        {"", "Invalid build variant name"},                  {"tuned.json", "Invalid build variant name"},
        {"missing", "Build variant \"missing\" not found"},  {"not_a_variant", "not found"},
    };
    for (const Case& c : cases) {
        // A new sink for each case, created before the options are applied, so a message logged by
        // an earlier case cannot satisfy this one.
        Engine::Log::CaptureSink sink;
        ApplyStartupOptions({.variant = c.name});
        BuildConfig& config = MakeConfig(Authored());
        // A refused name falls back to the authored variant and does not leave the run without a
        // server.
        EXPECT_EQ(config.ServerInfo()->BaseUrl(), "https://authored.example.test") << c.name;
        EXPECT_TRUE(sink.Contains(Level::Error, c.log)) << c.name;
    }
}

TEST_F(BuildConfigTest, WithoutAVariantTheModesAreOff) {
    BuildConfig& config = MakeConfig(nullptr);
    EXPECT_EQ(config.ServerInfo(), nullptr);
    EXPECT_FALSE(config.IsQelEnabled());
    EXPECT_EQ(config.AdMode(), Ads::AdMode::None);
    EXPECT_EQ(config.AppsflyerMode(), AppsFlyerController::AppsflyerMode::Disabled);
}

TEST_F(BuildConfigTest, TheGameControllerReadsTheOverriddenServer) {
    Engine::Log::CaptureSink sink;
    ApplyStartupOptions({.variant = "tuned", .serverUrl = "http://127.0.0.1:4002"});
    Engine::GameObject& object = Engine::GameObject::Create("GameController");
    // The object has no BuildConfig at this point, so the server named in the options does not
    // reach the controller.
    object.AddComponent<GameController>();  // authored first: it reads the build settings on creation
    EXPECT_TRUE(sink.Contains(Level::Error, "Missing server info"));

    // A fresh start: the reset drops the options too, so they are applied again as the executable would.
    Engine::Runtime::Get().Reset();
    ApplyStartupOptions({.variant = "tuned", .serverUrl = "http://127.0.0.1:4002"});
    // The sink still holds the message from the first half, which would fail the check for its
    // absence below.
    sink.Clear();
    Engine::GameObject& second = Engine::GameObject::Create("GameController");
    // Must be added before the GameController. No variant is set on it, so the settings come from
    // the startup options alone.
    second.AddComponent<BuildConfig>();
    GameController& controller = second.AddComponent<GameController>();
    EXPECT_FALSE(sink.Contains(Level::Error, "Missing server info"));
    EXPECT_NE(controller.RequestHandler(), nullptr);
    // The address from the options wins over the one in "tuned", and the update path is appended
    // to it.
    EXPECT_EQ(controller.AppUpdateUrl(), "http://127.0.0.1:4002/update/android");
}

}  // namespace
}  // namespace Quor
