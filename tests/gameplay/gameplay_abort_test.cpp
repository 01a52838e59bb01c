// Leaving a level: the exit path reaches Teardown, and an abort (a relaunch)
// cleans up the shared services as Teardown does while nothing follows it.

#include "core/pool_manager.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "gameplay/gameplay_fixture.h"
#include "weapons/projectiles/projectile.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Quor::GameplayState;
using Quor::GameplayTransition;

namespace QuorTesting {
namespace {

// Loads a projectile template from the test data, so that the tests can watch pooled objects while
// a level is left.
class GameplayAbortTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The copies carry a Projectile, so the type is registered under its name before the
        // template is loaded.
        Engine::Content::Registry::Get().RegisterComponent<Quor::Combat::Projectile>("Projectile");
        Engine::Content::SetRoot(QUOR_GAMEPLAY_TEST_DATA);
        shot = Engine::Content::LoadTemplate("templates/shot");
        ASSERT_TRUE(shot);
    }
    void TearDown() override {
        // The template is let go before the engine is torn down. The content root is process-wide,
        // so it is set back for the tests that follow.
        shot.reset();
        GameplayFixture::TearDown();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    }
    // Leases n shots from the pool and fires them (registered as live).
    std::vector<Engine::Ref<Engine::GameObject>> FireShots(int n) {
        std::vector<Engine::Ref<Engine::GameObject>> shots;
        for (int i = 0; i < n; ++i) {
            Engine::GameObject& copy = Quor::Utils::PoolManager::Instance().LeasePooledObj(shot);
            copy.GetComponent<Quor::Combat::Projectile>()->Initialize(nullptr, 0, true);
            // The list holds Refs, not pointers, so a test can still ask about a copy after it was
            // destroyed.
            shots.emplace_back(copy);
        }
        return shots;
    }
    // A Ref tests false once its object is gone, so this counts the copies that still exist.
    static int Alive(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        int alive = 0;
        for (const auto& object : objects) alive += object ? 1 : 0;
        return alive;
    }

    Engine::TemplateRef shot;
};

// The first frame brings the deferred Teardown; the refs and the pool are checked after the
// second.
TEST_F(GameplayAbortTest, ExitToMenuReachesTeardownAndEmptiesThePool) {
    StartRun();
    Frames(3);
    auto shots = FireShots(3);
    EXPECT_EQ(controller->ActiveProjectiles().Size(), 3u);
    controller->StartGameplayTransition(GameplayTransition::ExitToMenu);
    Frames(2);
    EXPECT_EQ(controller->CurrentState(), GameplayState::Teardown);
    EXPECT_EQ(mode->teardownsHandled, 1);
    EXPECT_EQ(Alive(shots), 0);
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneCount(), 0u);
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
}

// Differs from the exit in the mode's count: the shared services are emptied all the same, but the
// mode never handles a Teardown.
TEST_F(GameplayAbortTest, AbortEmptiesThePoolWithoutTheModesTeardown) {
    StartRun();
    Frames(3);
    auto shots = FireShots(4);
    controller->AbortGameMode();
    Frames(2);
    EXPECT_EQ(Alive(shots), 0);  // no pooled copy survives into the menu
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneCount(), 0u);
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
    EXPECT_EQ(mode->teardownsHandled, 0);  // the run stays open: no end of run, no main menu
    EXPECT_EQ(controller->CurrentState(), GameplayState::Aborting);
}

// Pausing sets the scale to 0. No frame runs before the check, so the abort itself has to restore
// it.
TEST_F(GameplayAbortTest, AbortRestoresFullSpeedEvenWhenPaused) {
    StartRun();
    controller->StartGameplayTransition(GameplayTransition::ToPaused);
    controller->AbortGameMode();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
}

// Every kind of pending one-frame deferral is dropped by an abort.
struct PendingChange {
    const char* name;
    // Starts one deferral and leaves it pending. A plain function pointer takes only lambdas
    // without captures, hence the two parameters.
    void (*arrange)(Quor::GameplayController&, TestGameMode&);
};

class AbortCancelsDeferralTest : public GameplayFixture, public ::testing::WithParamInterface<PendingChange> {};

// With autoAdvance off, the arranged deferral is the one under test. The state left is PreCombat,
// or LevelDestruction in the exit row, which has already moved on, so only the "-" is matched.
// Three frames give a surviving one-frame deferral time to show up in the log.
TEST_P(AbortCancelsDeferralTest, NothingFollowsAborting) {
    mode->autoAdvance = false;
    StartRun();
    controller->ChangeState(GameplayState::PreCombat);
    GetParam().arrange(*controller, *mode);
    TakeLog();
    controller->AbortGameMode();
    Frames(3);
    EXPECT_THAT(TakeLog(), ElementsAre(::testing::StartsWith("-"), "+Aborting"));
    EXPECT_EQ(mode->teardownsHandled, 0);
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Deferrals, AbortCancelsDeferralTest,
    ::testing::Values(
        PendingChange{"ModeRoutine", [](Quor::GameplayController&, TestGameMode& m) { m.Defer(GameplayState::InCombat); }},
        PendingChange{"BossIntroFadeIn", [](Quor::GameplayController&, TestGameMode&) {
                          Quor::GameplayEvents::CompleteBossIntro();
                      }},
        PendingChange{"ExitRoutine", [](Quor::GameplayController& c, TestGameMode&) {
                          c.StartGameplayTransition(GameplayTransition::ExitToMenu);
                      }}),
    [](const ::testing::TestParamInfo<PendingChange>& info) { return std::string(info.param.name); });

// An abort drops what is pending at that moment but does not lock the flow: a change deferred
// later still runs.
TEST_F(GameplayAbortTest, AChangeDeferredAfterTheAbortStillRuns) {
    mode->autoAdvance = false;
    StartRun();
    controller->AbortGameMode();
    mode->Defer(GameplayState::Teardown);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), GameplayState::Teardown);
}

}  // namespace
}  // namespace QuorTesting
