// The enemy list joined with the catalogue: each path is one template
// object, which the registry finds the definition by.

#include "enemy_fixture.h"

#include "engine/content/template.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"

#include <gtest/gtest.h>

namespace EnemyTesting {
namespace {

using Quor::GameApi::DataObjects::GameData;
using Quor::Registries::EnemyListAsset;
using Quor::Registries::EnemyRegistry;

using EnemyRegistryTest = EnemyFixture;

TEST_F(EnemyRegistryTest, EachPathIsOneTemplateObjectAndTheRegistryFindsItsDefinitionByIt) {
    auto gameData = GameData::ConstructFromJson(R"({"resources":[],"entities":[],
        "enemies":[{"id":1000,"health":{"max_health":60}},{"id":1001},{"id":1002}]})");
    ASSERT_NE(gameData, nullptr);
    // Two ids naming the same template, and one naming a template that does not exist.
    EnemyListAsset list({{1000, Engine::Content::LoadTemplate("enemies/grunt")},
                         {1001, Engine::Content::LoadTemplate("enemies/grunt")},
                         {1002, Engine::Content::LoadTemplate("enemies/ghost")}});
    EXPECT_TRUE(Logged(Level::Error, "enemies/ghost"));
    EnemyRegistry enemies(list, *gameData);

    auto grunt = Engine::Content::LoadTemplate("enemies/grunt");
    ASSERT_EQ(list.Enemies()[0].enemy, grunt);
    EXPECT_EQ(list.Enemies()[1].enemy, grunt);
    EXPECT_EQ(list.Enemies()[2].enemy, nullptr);
    ASSERT_NE(enemies.GetEnemy(1000), nullptr);
    EXPECT_EQ(enemies.GetEnemy(1000)->prefab, grunt);
    EXPECT_EQ(enemies.GetEnemy(1000)->entity.health.maxHealth, 60);
    EXPECT_EQ(enemies.GetEnemy(1002)->prefab, nullptr);
    EXPECT_EQ(enemies.GetEnemy(1234), nullptr);

    // By template: the definition entered last for it; none for another template.
    ASSERT_NE(enemies.GetEnemy(*grunt), nullptr);
    EXPECT_EQ(enemies.GetEnemy(*grunt)->id, 1001);
    EXPECT_EQ(enemies.GetEnemy(*Engine::Content::LoadTemplate("enemies/gunner")), nullptr);
}

TEST_F(EnemyRegistryTest, TheAuthoredListSharesTheCachesTemplateObjects) {
    auto list = Engine::Content::LoadAsset<EnemyListAsset>("lists/enemies");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->Enemies().empty());
    for (const auto& entry : list->Enemies()) {
        ASSERT_NE(entry.enemy, nullptr) << entry.id;
        EXPECT_EQ(entry.enemy, Engine::Content::LoadTemplate("enemies/" + entry.enemy->Name())) << entry.id;
    }
}

}  // namespace
}  // namespace EnemyTesting
