// Every authored enemy, copied and initialised from its catalogue record as
// a spawner does, lives its first frames without a warning or an error.

#include "enemy_fixture.h"

#include "core/quor_math.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace EnemyTesting {
namespace {

std::string AuthoredCatalogue() {
    std::ifstream file(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The catalogue's enemy registry and a bare hero that has lived its first frame.
class AuthoredEnemies : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(AuthoredCatalogue());
        ASSERT_NE(gameData, nullptr);
        list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
        ASSERT_NE(list, nullptr);
        registry = std::make_unique<Quor::Registries::EnemyRegistry>(*list, *gameData);
        MakeHero(0.0f);
        Frames(1);  // the bare hero's own complaints (no gear, no skins) come before the enemies are judged
    }
    void TearDown() override {
        registry.reset();
        list.reset();
        gameData.reset();
        EnemyFixture::TearDown();
    }

    std::shared_ptr<Quor::GameApi::DataObjects::GameData> gameData;
    std::shared_ptr<const Quor::Registries::EnemyListAsset> list;
    std::unique_ptr<Quor::Registries::EnemyRegistry> registry;
};

TEST_F(AuthoredEnemies, EveryListedEnemyCopiesAndLivesWithoutAWarning) {
    ASSERT_FALSE(registry->AllEnemies().empty());
    // The templates were read as the registry was made: a field they could not read is logged then.
    for (const auto& line : sink->Lines())
        if (line.message.rfind("Content error", 0) == 0) ADD_FAILURE() << "while loading: " << line.message;
    for (const auto& enemy : registry->AllEnemies()) {
        ASSERT_NE(enemy->prefab, nullptr) << enemy->id;
        sink->Clear();
        EnemyController& copy = Spawn(*enemy, {5, 0, 8});
        Frames(3);
        for (const auto& line : sink->Lines())
            if (line.level >= Level::Warning) ADD_FAILURE() << enemy->id << ": " << line.message;
        EXPECT_EQ(copy.WeaponInstances().size(), enemy->entity.attacks.size()) << enemy->id;
        EXPECT_EQ(copy.GetHealth()->MaxHealth(),
                  Quor::Utils::QuorMath::RoundToInt(1.5f * static_cast<float>(enemy->entity.health.maxHealth)))
            << enemy->id;
        EXPECT_FALSE(copy.IsDead()) << enemy->id;
        Engine::Destroy(copy.GetGameObject());
        Frames(1);
    }
}

// Each authored enemy hands out a finisher move (the slash and the plain one).
TEST_F(AuthoredEnemies, EveryListedEnemyOffersAFinisher) {
    for (const auto& enemy : registry->AllEnemies()) {
        ASSERT_NE(enemy->prefab, nullptr) << enemy->id;
        EnemyController& copy = Spawn(*enemy, {5, 0, 8});
        Frames(1);
        EXPECT_TRUE(copy.OffersFenwoKill()) << enemy->entity.tag;
        Engine::Destroy(copy.GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace EnemyTesting
