// What a curse shows over the enemies it strengthens: the buff icon (only
// under an in-run interface's enemy health canvas) and the strike, and the
// controller's effects taken from the game's tuning.

#include "curse_fixture.h"

#include "curses/buff_icon/buff_icon_animator.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/runtime/time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace CurseTesting {
namespace {

using Quor::UI::BuffIconAnimator;

// Tests call UseEffects before the level starts, because the controller takes its effects from the
// tuning during Init. They then count the copies in the world by name with Named.
class CurseEffectsTest : public CurseFixture {
protected:
    // Strike and icon templates the tuning hands the controller.
    void UseEffects() {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before LoadTemplate reads it below.
        std::ofstream(content->Root() / "testing" / "strike.json") << R"({"name": "Strike"})";
        std::ofstream(content->Root() / "testing" / "icon.json")
            << R"({"name": "Icon", "components": [{"type": "BuffIconAnimator", "icon": {"object": "I"},
                  "outline": {"object": "O"}, "lifeDuration": 1.0}], "children": [{"name": "I"}, {"name": "O"}]})";
        config->buffStrikeVfx = Engine::Content::LoadTemplate("testing/strike");
        // Both strikes share one template, so counting "Strike(Clone)" finds either kind.
        config->curseStrikeVfx = Engine::Content::LoadTemplate("testing/strike");
        config->buffIconPrefab = Engine::Content::LoadTemplate("testing/icon");
    }
    // Copies carry the suffix "(Clone)", so callers pass "Icon(Clone)" rather than "Icon". Objects
    // already queued for destruction are left out. The pointers hold only while the objects live,
    // so ask again after running frames.
    static std::vector<Engine::GameObject*> Named(const char* name) {
        std::vector<Engine::GameObject*> found;
        for (const auto& object : Engine::World::Get().Objects())
            if (object && object->Name() == name && !object->IsDestroyQueued()) found.push_back(object.get());
        return found;
    }
};

struct InterfaceCase {
    const char* name;
    // When false, UseInterface is not called and the next two fields have no effect.
    bool withRoot;
    Quor::ModeType hudFor;  // the type the HUD is loaded for
    bool withCanvas;
    // The expected outcome: one icon for each enemy, or none.
    bool icons;
};

class BuffIconTest : public CurseEffectsTest, public ::testing::WithParamInterface<InterfaceCase> {};

// Icons need the in-run interface's enemy health canvas: none without a UI
// root, without a HUD (infinite waves loads none) or without the canvas.
// The strike shows either way.
TEST_P(BuffIconTest, IconsOnlyUnderTheEnemyHealthCanvasStrikesAlways) {
    const InterfaceCase c = GetParam();
    UseEffects();
    StartLevel(Quor::ModeType::Chapters);
    // The interface has to be in place before the curse is added, since icons are made at that
    // moment. UseInterface returns null when no HUD was loaded or the case wants no canvas.
    Engine::GameObject* canvas = c.withRoot ? UseInterface(c.hudFor, c.withCanvas) : nullptr;
    // The enemies stand at different x, 2 and 6, so that each strike below can be matched to its
    // enemy.
    auto& first = Spawn(100, {2, 0, 3});
    auto& second = Spawn(100, {6, 0, 3});
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    const auto icons = Named("Icon(Clone)");
    ASSERT_EQ(icons.size(), c.icons ? 2u : 0u) << c.name;
    if (c.icons) {
        ASSERT_NE(canvas, nullptr);
        std::set<Engine::GameObject*> targets;
        for (Engine::GameObject* icon : icons) {
            // The icon hangs under the canvas, not under the enemy, yet its world position must
            // equal the enemy's.
            EXPECT_EQ(icon->GetTransform().Parent(), &canvas->GetTransform());
            auto* animator = icon->GetComponent<BuffIconAnimator>();
            EXPECT_TRUE(animator->Animating());
            EXPECT_EQ(icon->GetTransform().Position(), animator->Target()->GetTransform().Position());
            targets.insert(animator->Target());
        }
        // Comparing the set of targets shows that the two icons belong to different enemies and
        // not twice to the same one.
        EXPECT_EQ(targets, (std::set<Engine::GameObject*>{&first.GetGameObject(), &second.GetGameObject()}));
    }
    std::set<float> strikeXs;
    for (Engine::GameObject* strike : Named("Strike(Clone)")) strikeXs.insert(strike->GetTransform().Position().x);
    // The expected places are read from the enemies themselves: a strike at each one's x, whatever
    // the interface.
    EXPECT_EQ(strikeXs, (std::set<float>{first.GetTransform().Position().x, second.GetTransform().Position().x}))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Curses, BuffIconTest,
    ::testing::Values(InterfaceCase{"no root", false, Quor::ModeType::Chapters, false, false},
                      InterfaceCase{"infinite waves loads no HUD", true, Quor::ModeType::InfiniteWavesPvp, true, false},
                      InterfaceCase{"HUD without canvas", true, Quor::ModeType::Chapters, false, false},
                      InterfaceCase{"HUD with canvas", true, Quor::ModeType::Chapters, true, true}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, and each
        // must be unique: "HUD with canvas" becomes "HUD_with_canvas".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(CurseEffectsTest, ALostTierAndAnApplyShowNothingNewAndSpawnsShowNothing) {
    UseEffects();
    StartLevel(Quor::ModeType::Chapters);
    UseInterface(Quor::ModeType::Chapters, true);
    Spawn();
    Curses().AddCurse(CurseType::IncreaseEnemyHp, "Bot", "bot");  // tier 1 shows; Apply's extra step does not
    EXPECT_EQ(Named("Icon(Clone)").size(), 1u);
    EXPECT_EQ(Named("Strike(Clone)").size(), 1u);
    Curses().AddCurse(CurseType::IncreaseEnemyHp, "Bot", "bot");
    // The strike template has no component that ends it, so copies add up: one from the first tier
    // and one from the second.
    EXPECT_EQ(Named("Strike(Clone)").size(), 2u);
    Curses().RemoveCurse(CurseType::IncreaseEnemyHp);
    // This enemy arrives while the curse still holds a tier. Spawn runs a frame, so a strike for
    // the lost tier or for the newcomer would be counted below.
    Spawn(100, {3, 0, 5});
    EXPECT_EQ(Named("Strike(Clone)").size(), 2u);
}

TEST_F(CurseEffectsTest, AnIconFollowsItsEnemyForItsLifeAndGoesWithIt) {
    UseEffects();
    StartLevel(Quor::ModeType::Chapters);
    UseInterface(Quor::ModeType::Chapters, true);
    auto& enemy = Spawn(100, {2, 0, 3});
    auto& other = Spawn(100, {6, 0, 3});
    Curses().AddCurse(CurseType::IncreaseEnemyDamage, "Bot", "bot");
    ASSERT_EQ(Named("Icon(Clone)").size(), 2u);
    enemy.GetTransform().SetPosition({3, 0, 4});
    // The icon catches up with its enemy during a frame, so one has to run between the move and
    // the check.
    Frames(1);
    for (Engine::GameObject* icon : Named("Icon(Clone)")) {
        // Only the moved enemy's icon is checked here; the other one still stands over an enemy at
        // x 6.
        if (icon->GetComponent<BuffIconAnimator>()->Target() == &enemy.GetGameObject()) {
            EXPECT_EQ(icon->GetTransform().Position(), glm::vec3(3, 0, 4));
        }
    }
    // The other enemy goes: its icon is removed in the same frame.
    Engine::Destroy(other.GetGameObject());
    Frames(1);
    ASSERT_EQ(Named("Icon(Clone)").size(), 1u);
    EXPECT_EQ(Named("Icon(Clone)")[0]->GetComponent<BuffIconAnimator>()->Target(), &enemy.GetGameObject());
    // Game seconds: a paused game keeps the icon.
    Engine::Time::SetTimeScale(0.0);
    Frames(120);
    EXPECT_EQ(Named("Icon(Clone)").size(), 1u);
    Engine::Time::SetTimeScale(1.0);
    // Two frames ran before the pause, and these 60 take the icon past its 1.0 second.
    Frames(60);
    EXPECT_TRUE(Named("Icon(Clone)").empty());
}

TEST_F(CurseEffectsTest, AnIconWithoutImagesWarnsAndStartsHidden) {
    // Neither icon nor outline is named, so both references stay null and each gives its own
    // warning when the copy is made.
    std::ofstream(content->Root() / "testing" / "bare_icon.json")
        << R"({"name": "Bare", "components": [{"type": "BuffIconAnimator"}]})";
    Engine::GameObject* icon = Engine::Instantiate(Engine::Content::LoadTemplate("testing/bare_icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Logged(Level::Warning, "icon sprite is null"));
    EXPECT_TRUE(Logged(Level::Warning, "outline sprite is null"));
    // Hidden means scaled to zero; the object itself stays in the world.
    EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(icon->GetComponent<BuffIconAnimator>()->Animating());
    Frames(120);  // never animated: stays
    EXPECT_FALSE(icon->IsDestroyQueued());
}

// Init takes the tuning's effects that are set and keeps the template's others.
TEST_F(CurseEffectsTest, InitTakesTheTuningsEffectsThatAreSet) {
    std::ofstream(content->Root() / "testing" / "own.json") << R"({"name": "Own"})";
    // The template sets both strikes but no icon, and the tuning below sets only the curse strike.
    // That covers three outcomes: kept from the template, replaced by the tuning, and null in
    // both.
    std::ofstream(content->Root() / "testing" / "curses.json")
        << R"({"name": "Curses", "components": [{"type": "CurseController",
              "buffStrikeVfx": {"template": "testing/own"}, "curseStrikeVfx": {"template": "testing/own"}}]})";
    std::ofstream(content->Root() / "testing" / "strike.json") << R"({"name": "Strike"})";
    config->curseStrikeVfx = Engine::Content::LoadTemplate("testing/strike");
    retriever = std::make_unique<CurseDataRetriever>(config);
    CurseDataRetriever::Install(retriever.get());
    // The level is built by hand because StartLevel has no place to pass a curse controller
    // template, which must be set before Init makes the controller. Filling the fixture's own
    // pointers lets Curses() work as usual.
    controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
    mode = &Engine::GameObject::Create("Mode").AddComponent<CurseMode>();
    controller->SetCurseControllerTemplate(Engine::Content::LoadTemplate("testing/curses"));
    controller->UseGameMode(*mode);
    controller->Init(Quor::ModeType::Testbed);
    // Loading the same path again gives the same template, so comparing pointers is enough.
    EXPECT_EQ(Curses().BuffStrikeVfx(), Engine::Content::LoadTemplate("testing/own"));
    EXPECT_EQ(Curses().CurseStrikeVfx(), config->curseStrikeVfx);
    EXPECT_EQ(Curses().BuffIconPrefab(), nullptr);
}

TEST_F(CurseEffectsTest, TheCurseStrikeShowsAtTheHeroAndNothingWithoutOne) {
    UseEffects();
    StartLevel(Quor::ModeType::Chapters);
    // No player has been set yet, so there is no place to show the strike and the call must simply
    // do nothing.
    Curses().ApplyCurseStrikeEffect();
    EXPECT_TRUE(Named("Strike(Clone)").empty());
    auto& hero = Engine::GameObject::Create("Hero");
    hero.GetTransform().SetPosition({4, 0, 9});
    // The hero stays inactive while its parts are added, so that they start together once Health,
    // Combatant and PlayerController are all present.
    hero.SetActive(false);
    hero.AddComponent<Quor::Combat::Health>();
    hero.AddComponent<Quor::Combat::Combatant>();
    auto& player = hero.AddComponent<Quor::PlayerController>();
    hero.SetActive(true);
    // The controller learns of the hero only through this call, so it must come before the second
    // strike.
    controller->SetPlayer(player, true);
    Curses().ApplyCurseStrikeEffect();
    const auto strikes = Named("Strike(Clone)");
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0]->GetTransform().Position(), glm::vec3(4, 0, 9));
}

}  // namespace
}  // namespace CurseTesting
