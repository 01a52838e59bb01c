// The launch's registries come from GameController's authored list fields.
#include "launch/core_fixture.h"

#include "launch/game_registries.h"
#include "engine/content/content.h"
#include "engine/content/type_builder.h"
#include "server/registries/gear_list_assets.h"
#include "server/data/game_data.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/currency_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/rarity_registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Engine::Log::Level;

// Reads the catalogue file whole and parses it. A file that fails to open is not reported here:
// the text handed to the parser is then empty, so callers check the result for null before using
// it.
std::shared_ptr<Quor::GameApi::DataObjects::GameData> DevServerCatalogue() {
    std::ifstream file(Quor::DevServer::DefaultCataloguePath());
    std::stringstream text;
    text << file.rdbuf();
    return Quor::GameApi::DataObjects::GameData::ConstructFromJson(text.str());
}

class GameRegistriesTest : public CoreTesting::CoreFixture {};

TEST_F(GameRegistriesTest, UnsetListFieldsAreLoggedByNameAndLeaveTheirRegistriesEmpty) {
    auto gameData = DevServerCatalogue();
    ASSERT_NE(gameData, nullptr);
    Engine::Log::CaptureSink sink;
    // The empty first argument leaves each list field unset while the catalogue is the real one,
    // so an empty registry below comes from its missing list and not from missing data. The sink
    // has to exist first, because the errors are logged during this construction.
    Quor::GameRegistries registries({}, *gameData);
    for (const char* field : {"weaponListAsset", "equipmentListAsset", "enemyListAsset", "currencyListAsset",
                              "chapterListAsset", "launcherListAsset", "energyListAsset", "ultimateListAsset"})
        EXPECT_TRUE(sink.Contains(Level::Error, std::string("Missing list asset ") + field)) << field;
    EXPECT_TRUE(registries.Weapons().AllWeapons().empty());
    EXPECT_TRUE(registries.Chapters().AllChapters().empty());
}

TEST_F(GameRegistriesTest, TheLoadingScenesListFieldsBuildEveryRegistry) {
    auto gameData = DevServerCatalogue();
    ASSERT_NE(gameData, nullptr);
    // The controller under test comes from this scene, so its list fields hold what the scene
    // authors and not values set by the test. One frame is run before the instance is looked up.
    ASSERT_NE(Engine::SceneManager::LoadScene(3), Engine::LoadStatus::Failed);
    Frames(1);
    Quor::GameController* controller = Quor::GameController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->RarityList(), nullptr);
    ASSERT_NE(controller->AttributeList(), nullptr);
    // The display registries are built when the controller is created.
    ASSERT_NE(controller->GetRarityRegistry(), nullptr);
    ASSERT_NE(controller->GetAttributeRegistry(), nullptr);
    auto common = controller->GetRarityRegistry()->GetRarityDisplayData(1);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->rarityName, "rarity_common");
    // Shared with anyone else loading the same path.
    EXPECT_EQ(controller->AuthoredListAssets().weaponListAsset,
              Engine::Content::LoadAsset<Quor::Registries::PlayerWeaponListAsset>("lists/weapons"));

    // Capturing starts only now, so the check for missing lists covers this construction alone and
    // not what the scene load logged.
    Engine::Log::CaptureSink sink;
    Quor::GameRegistries registries(controller->AuthoredListAssets(), *gameData);
    EXPECT_FALSE(sink.Contains(Level::Error, "Missing list asset"));
    // The sizes are compared with the catalogue's own counts, so the test survives added content
    // but fails when a registry drops an entry.
    EXPECT_EQ(registries.Weapons().AllWeapons().size(), gameData->Weapons.size());
    EXPECT_EQ(registries.Chapters().AllChapters().size(), gameData->ChapterMode.chapters.size());
    EXPECT_EQ(registries.Currencies().AllCurrencyData().size(), gameData->Currencies.size());
}

}  // namespace
