// The hero with each authored launcher in the testbed arena: the launcher is
// copied from its template, draws one of the dummies and fires at it on its
// own timer while the hero walks (and so holds its gun).

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "combat/combatant.h"
#include "combat/i_combat_enemy.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "server/data/game_data.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "weapons/launcher/flame_skorler_launcher.h"
#include "weapons/launcher/launcher.h"
#include "weapons/launcher/launcher_targeting.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::Combat::Projectile;
using Quor::Weapons::Launchers::PlayerLauncherType;

// One launcher under test. The name becomes the suffix of the generated test name, so it must be
// unique and made of letters, digits or underscores. The id picks the launcher put into the
// loadout, and the type is what the hero must then report.
struct LauncherCase {
    const char* name;
    int id;
    PlayerLauncherType type;
};

class LauncherArenaTest : public HeroFixture, public ::testing::WithParamInterface<LauncherCase> {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        launcherLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
        launcherLoadout->AddAndEquip<Quor::GameApi::DataObjects::WeaponResourceModel>(4, 1, Quor::Equipment::GearSlotType::PrimaryWeapon);
        launcherLoadout->AddAndEquip<Quor::GameApi::DataObjects::LauncherResourceModel>(GetParam().id, 2, Quor::Equipment::GearSlotType::Launcher);
        // Install gets a bare pointer, so the fixture keeps ownership. It comes before the scene
        // load, so the loadout is already in place when the hero appears.
        Quor::IPlayerLoadout::Install(launcherLoadout.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        // Steps at most 20 frames and stops at the first one in combat. The assert below tells
        // arrival from running out of frames.
        for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
        ASSERT_TRUE(InCombat());
        hero = GameplayController::Instance()->Player();
        ASSERT_NE(hero, nullptr);
    }
    void TearDown() override {
        // The base teardown runs while the loadout still exists, because the installed pointer
        // does not keep it alive. Resetting first would leave that pointer dangling during the
        // teardown.
        HeroFixture::TearDown();
        launcherLoadout.reset();
    }
    // Tolerates a missing controller, so it can be polled while the scene is still starting.
    static bool InCombat() {
        GameplayController* gameplay = GameplayController::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::InCombat;
    }
    // Collects the projectiles in flight that count as launcher shots, leaving out the hero's
    // gunfire. The pointers are borrowed from the controller's list.
    static std::vector<Projectile*> LauncherShots() {
        std::vector<Projectile*> shots;
        for (const auto& item : GameplayController::Instance()->ActiveProjectiles().Items())
            if (auto* shot = dynamic_cast<Projectile*>(item.Get()); shot && shot->IsLauncherProjectile())
                shots.push_back(shot);
        return shots;
    }
    // Compares addresses only and never dereferences the argument, so a stale pointer simply finds
    // no match. Null gives false even if a slot in the list is null.
    static bool IsLiveEnemy(const Quor::Combat::ICombatEnemy* enemy) {
        GameplayController* gameplay = GameplayController::Instance();
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (gameplay->CombatEnemyAt(i) == enemy) return enemy != nullptr;
        return false;
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> launcherLoadout;
    PlayerController* hero = nullptr;
};

TEST_P(LauncherArenaTest, TheLauncherFiresAtADrawnDummyWhileTheHeroWalks) {
    Quor::Weapons::Launchers::Launcher* launcher = hero->GetLauncher();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(hero->EquippedLauncherType(), GetParam().type);
    ASSERT_TRUE(launcher->Initialized());
    ASSERT_NE(launcher->Targeting(), nullptr);
    EXPECT_EQ(launcher->Targeting()->PlayerObject(), &hero->GetGameObject());
    // Long enough to reach the dummies from wherever the walk goes.
    Quor::Combat::Combatant* fighter = hero->GetGameObject().GetComponent<Quor::Combat::Combatant>();
    ASSERT_NE(fighter, nullptr);
    fighter->IncreaseCombatAttribute(Quor::Combat::CombatantAttributes::LauncherRange,
                                     Quor::Combat::CombatantAttributeModType::Flat, 15);

    // Press and drag fall in separate frames, and the finger ends 100 units left of where it went
    // down. It stays down until after the loop, which keeps the hero walking.
    Engine::Input::ScriptedInput::FingerDown(1, {400, 300});
    Frames(1, Engine::Time::FixedDeltaTime());
    Engine::Input::ScriptedInput::FingerMove(1, glm::vec2(300, 300));
    std::vector<Projectile*> seen;
    // Holds the shots of the last walking frame. Frames where the hero stands still skip the
    // update, so a shot that appeared then and is still flying is checked on the next walking
    // frame.
    std::vector<Projectile*> before;
    int walkingFrames = 0;
    bool flameOpened = false;
    const double step = Engine::Time::FixedDeltaTime();
    // Covers six seconds of game time whatever the step is: a step of 0.02 s would give 300
    // frames.
    for (int frame = 0; frame < static_cast<int>(6.0 / step); ++frame) {
        Frames(1, step);
        if (!hero->IsMoving()) continue;
        ++walkingFrames;
        EXPECT_TRUE(IsLiveEnemy(launcher->Targeting()->Target())) << "frame " << frame;
        // The cast gives null for other launchers. The flag latches, so a flame that was on in one
        // walking frame is enough even if it is off at the end.
        if (auto* flame = dynamic_cast<Quor::Weapons::Launchers::FlameSkorlerLauncher*>(launcher))
            flameOpened = flameOpened || flame->FlameOn();
        std::vector<Projectile*> now = LauncherShots();
        for (Projectile* shot : now) {
            // A shot is recognised by its address: with A in the previous list and A and B now,
            // only B is checked. An object that left the list and returned in a later walking
            // frame counts as a new shot, so the same pointer may appear in the list of seen shots
            // twice.
            if (std::find(before.begin(), before.end(), shot) != before.end()) continue;
            seen.push_back(shot);
            EXPECT_EQ(shot->Spawner(), fighter);
            EXPECT_EQ(shot->Damage(), launcher->Damage());
            if (GetParam().type == PlayerLauncherType::Grenade) {
                // Lobbed at where the drawn dummy stood.
                glm::vec3 at;
                ASSERT_TRUE(launcher->Targeting()->TryGetTargetPosition(at));
                EXPECT_LT(glm::length(shot->TargetInitPosition() - at), 1e-3f);
            }
        }
        before = std::move(now);
    }
    Engine::Input::ScriptedInput::FingerUp(1);
    EXPECT_GT(walkingFrames, 250);
    EXPECT_FALSE(seen.empty());
    if (GetParam().type == PlayerLauncherType::FlameSkorl) {
        EXPECT_TRUE(flameOpened);
        EXPECT_GE(seen.size(), 5u);
    }
    EXPECT_GT(launcher->Damage(), 0);
}

// Runs the test once per case. The last argument turns the case's name into the test's suffix, so
// a failure shows which launcher it belongs to.
INSTANTIATE_TEST_SUITE_P(Launchers, LauncherArenaTest,
                         ::testing::Values(LauncherCase{"FlameSkorl", 40, PlayerLauncherType::FlameSkorl},
                                           LauncherCase{"GrenadeLauncher", 41, PlayerLauncherType::Grenade}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace HeroTesting
