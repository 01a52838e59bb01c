// The authored gauges: the hero's template brings its reload ring, bound to
// the hero once it starts, and every enemy template brings a finisher timer
// bound to its own enemy, all without a warning.

#include "indicator_fixture.h"

#include "hero/player/player_controller.h"
#include "server/data/game_data.h"
#include "server/registries/enemy_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace IndicatorTesting {
namespace {

using Engine::UI::Image;
using AuthoredIndicators = IndicatorFixture;

// Every template directly in content/enemies/, found on disk so a new enemy
// is checked without editing this list.
std::vector<std::string> EnemyTemplates() {
    std::vector<std::string> paths;
    // The iterator doesn't enter subfolders and gives no fixed order, so callers can't rely on
    // which template comes first.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QUOR_CONTENT_DIR) / "enemies"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back("enemies/" + entry.path().stem().string());
    return paths;
}

std::string AuthoredCatalogue() {
    // The catalogue lies outside the content folder, in a folder beside it. If it can't be opened
    // the result is an empty string, with no error raised here.
    std::ifstream file(std::string(QUOR_CONTENT_DIR) + "/../devserver/data/catalogue.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Below(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
    // An object is not below itself; the first test settles that whatever IsChildOf says about
    // equal transforms.
    return &object != &ancestor && object.GetTransform().IsChildOf(ancestor.GetTransform());
}

TEST_F(AuthoredIndicators, EveryEnemyTemplateCarriesAFinisherTimerBoundToItsEnemy) {
    // Listed enemies take their catalogue record, whose attacks their
    // controllers look for; the others (the testbed dummy) a bare one.
    auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(AuthoredCatalogue());
    ASSERT_NE(gameData, nullptr);
    auto list = Engine::Content::LoadAsset<Quor::Registries::EnemyListAsset>("lists/enemies");
    ASSERT_NE(list, nullptr);
    // Built from both the list and the game data, which are declared earlier and so outlive it.
    Quor::Registries::EnemyRegistry registry(*list, *gameData);
    MakeHero(0.0f);
    Frames(1);
    const std::vector<std::string> templates = EnemyTemplates();
    // Without a lower bound, a folder holding no templates would skip the loop and pass with
    // nothing checked.
    ASSERT_GE(templates.size(), 8u);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        const Engine::TemplateRef prefab = Engine::Content::LoadTemplate(path);
        ASSERT_NE(prefab, nullptr);
        const Quor::Registries::Enemy* listed = nullptr;
        for (const auto& enemy : registry.AllEnemies())
            if (enemy->prefab == prefab) listed = enemy.get();
        // Cleared after loading and before spawning, so the warnings checked below come from this
        // enemy's spawn and its two frames, not from the template before it.
        sink->Clear();
        EnemyController& enemy = listed ? Spawn(*listed, {5, 0, 8}) : Spawn(EnemyTesting::Record(40), {5, 0, 8}, path);
        Frames(2);
        auto* timer = enemy.GetGameObject().GetComponentInChildren<FenwoKillTimerIndicator>(true);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->Enemy(), &enemy);
        ASSERT_NE(timer->Canvas(), nullptr);
        EXPECT_TRUE(Below(*timer->Canvas(), timer->GetGameObject()));
        // A freshly spawned enemy isn't staggered. As the fill lies below the canvas, switching
        // the canvas off hides it too.
        EXPECT_FALSE(timer->Canvas()->ActiveSelf());
        ASSERT_NE(timer->Fill(), nullptr);
        EXPECT_TRUE(Below(timer->Fill()->GetGameObject(), *timer->Canvas()));
        EXPECT_EQ(timer->Fill()->GetFillMethod(), Image::FillMethod::Radial360);
        EXPECT_FLOAT_EQ(timer->Height(), 0.2f);
        EXPECT_NEAR(timer->GetTransform().Position().y, 0.2f, 1e-4f);
        for (const auto& line : sink->Lines())
            if (line.level >= Level::Warning) ADD_FAILURE() << line.message;
        // The next enemy is spawned at the same spot, so this one is destroyed and a frame run
        // first.
        Engine::Destroy(enemy.GetGameObject());
        Frames(1);
    }
}

TEST_F(AuthoredIndicators, TheHerosTemplateCarriesItsReloadRing) {
    Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("hero/hero"), {3, 0, 3},
                                                   glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    auto* hero = copy->GetComponent<Quor::PlayerController>();
    ASSERT_NE(hero, nullptr);
    // The hero is made the current player before the first frame runs, so it is in place by the
    // time the ring's binding is checked.
    controller->SetPlayer(*hero, true);
    sink->Clear();
    Frames(2);
    auto* ring = copy->GetComponentInChildren<ReloadIndicator>(true);
    ASSERT_NE(ring, nullptr);
    // The hero switches this object between the ring and the overheat bar.
    EXPECT_EQ(hero->CurrentIndicator(), &ring->GetGameObject());
    EXPECT_EQ(ring->BoundCombatant(), hero->GetCombatant());
    // BoundPlayer is compared through the finisher interface, so the hero is cast to that same
    // type first.
    EXPECT_EQ(ring->BoundPlayer(), static_cast<Quor::Combat::IFinisherTarget*>(hero));
    ASSERT_NE(ring->Fill(), nullptr);
    EXPECT_EQ(ring->Fill()->GetFillMethod(), Image::FillMethod::Radial360);
    // No shot has been fired, so the ring must be in its ready state: full here, and opaque in
    // both images below.
    EXPECT_FLOAT_EQ(ring->Fill()->FillAmount(), 1.0f);
    ASSERT_EQ(ring->Indicators().size(), 2u);
    for (const auto& image : ring->Indicators()) {
        ASSERT_NE(image.Get(), nullptr);
        EXPECT_TRUE(Below(image->GetGameObject(), *ring->Canvas()));
        EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    }
    EXPECT_TRUE(ring->Canvas()->ActiveSelf());
    EXPECT_NEAR(ring->GetTransform().Position().y, 0.2f, 1e-4f);
    for (const auto& line : sink->Lines())
        if (line.level >= Level::Warning && line.message.find("ndicator") != std::string::npos)
            ADD_FAILURE() << line.message;
}

}  // namespace
}  // namespace IndicatorTesting
