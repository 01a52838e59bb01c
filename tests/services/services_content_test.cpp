// The service components authored in content: their keys and ids reach the
// advert and attribution kits, and a misspelt field is logged.

#include "../engine/content/test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_kit.h"
#include "services/attribution/apps_flyer_controller.h"
#include "services/attribution/attribution_kit.h"
#include "services/services_content.h"

#include <gtest/gtest.h>

#include <string>

namespace Quor {
namespace {

using Engine::Log::Level;

class ServicesContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The component types must be registered before Load reads a template that names them.
        RegisterServicesContent(Engine::Content::Registry::Get());
    }

    // Wraps the given components in a template with a single object, writes it to the scratch
    // content, then loads and instantiates it. The name chooses the file; the object itself is
    // called "Services" each time, which is why the field errors below start with that word.
    Engine::GameObject& Load(const std::string& name, const std::string& components) {
        Write(name + ".json", R"({ "name": "Services", "components": [ )" + components + " ] }");
        Engine::TemplateRef loaded = Engine::Content::LoadTemplate(name);
        EXPECT_TRUE(loaded);
        return Engine::Instantiate(*loaded);
    }
};

TEST_F(ServicesContent, AuthoredIdsReachTheKits) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject& services = Load("services", R"(
        { "type": "AdController", "androidGameId": "android-42", "iosGameId": "ios-42" },
        { "type": "AppsFlyerController", "devKey": "dev-key", "appID": "id123", "getConversionData": true })");
    // All the authored fields are known and of the right type, so loading must log no error.
    EXPECT_FALSE(sink.Contains(Level::Error, ""));

    auto* ads = services.GetComponent<Ads::AdController>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->AndroidGameId(), "android-42");
    EXPECT_EQ(ads->IosGameId(), "ios-42");
    ads->Init(Ads::AdMode::Debug);  // the Android id goes to the kit on every platform
    EXPECT_EQ(Ads::AdKit::Get().GameId(), "android-42");
    // Test mode follows from the Debug argument to Init, not from the authored content.
    EXPECT_TRUE(Ads::AdKit::Get().TestMode());

    ASSERT_NE(services.GetComponent<AppsFlyerController>(), nullptr);
    Frames(1);  // Start initialises the attribution kit
    EXPECT_TRUE(AttributionKit::Get().IsInitialized());
    EXPECT_EQ(AttributionKit::Get().AppId(), "id123");
    EXPECT_TRUE(AttributionKit::Get().ListensToConversionData());
    // The shared instance must be the very component that the template created.
    EXPECT_EQ(AppsFlyerController::Instance(), services.GetComponent<AppsFlyerController>());
}

TEST_F(ServicesContent, UnknownAndMisfitFieldsAreLogged) {
    // Three kinds of mistake: a field the component does not have, a number for a string, and a
    // string for a boolean.
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({ "type": "AdController", "gameId": "x" })", "field Services:AdController.gameId: unknown field"},
        {R"({ "type": "AdController", "iosGameId": 7 })", "field Services:AdController.iosGameId: expected a string"},
        {R"({ "type": "AppsFlyerController", "getConversionData": "yes" })",
         "field Services:AppsFlyerController.getConversionData: expected true or false"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own template, bad0 to bad2, so the path in the message shows which
        // file is at fault.
        const std::string path = "bad" + std::to_string(index++);
        // A new sink for each case, so an error from an earlier one cannot satisfy the check.
        Engine::Log::CaptureSink sink;
        Engine::GameObject& copy = Load(path, c.component);
        // The message joins template, object, component and field, for example "Content error in
        // bad1: field Services:AdController.iosGameId: expected a string".
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path + ": " + c.expected)) << c.component;
        // The refused 7 must not be converted to text; the field keeps its default. The last case
        // has no AdController, hence the null check.
        if (const auto* ads = copy.GetComponent<Ads::AdController>()) {
            EXPECT_EQ(ads->IosGameId(), "");
        }
    }
}

}  // namespace
}  // namespace Quor
