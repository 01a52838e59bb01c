// The hero as the gameplay flow holds it: set with its revivable flag and
// announced, then destroyed at the end of the run.

#include "engine/object/programming_error.h"
#include "engine/object/ref.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/i_player_access.h"
#include "hero/player/player_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace QuorTesting {
namespace {

// Records what the flow does to the hero, in order with the spawn notice.
class RecordingAccess final : public Quor::IPlayerAccess {
public:
    // Keeps a reference to the caller's list, so the list has to outlive this object. It also lets
    // the const SetRevivable append to it.
    explicit RecordingAccess(std::vector<std::string>& log) : log(log) {}
    void SetRevivable(Quor::PlayerController& hero, bool isRevivable) const override {
        log.push_back(hero.Name() + (isRevivable ? " revivable" : " not revivable"));
    }

private:
    std::vector<std::string>& log;
};

class GameplayHeroTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The access is set on the class, not on one controller, and points at a member of this
        // fixture. TearDown clears it, or the pointer would outlast the test.
        Quor::GameplayController::UsePlayerAccess(&access);
        spawned = Quor::GameplayEvents::PlayerSpawn.Subscribe(
            [this](Quor::PlayerController* hero) { calls.push_back("spawn " + (hero ? hero->Name() : "none")); });
    }
    void TearDown() override {
        Quor::GameplayController::UsePlayerAccess(nullptr);
        spawned.Reset();
        GameplayFixture::TearDown();
    }
    // Each call makes a new object with its own hero; the name shows up in the recorded calls.
    Quor::PlayerController& Hero(const std::string& name = "Hero") {
        return Engine::GameObject::Create(name).AddComponent<Quor::PlayerController>();
    }

    std::vector<std::string> calls;
    RecordingAccess access{calls};
    Engine::Subscription spawned;
};

// Listeners of the spawn notice must find the flag already set. The second pass also replaces the
// hero of the first.
TEST_F(GameplayHeroTest, SetPlayerSetsTheRevivableFlagBeforeAnnouncingTheHero) {
    for (bool revivable : {true, false}) {
        SCOPED_TRACE(revivable);
        calls.clear();
        Quor::PlayerController& hero = Hero();
        controller->SetPlayer(hero, revivable);
        EXPECT_THAT(calls, ElementsAre(revivable ? "Hero revivable" : "Hero not revivable", "spawn Hero"));
        EXPECT_EQ(controller->Player(), &hero);
        EXPECT_EQ(controller->PlayerObject(), &hero.GetGameObject());
    }
}

// Both refusals come before anything is stored or announced, so no hero is left half set.
TEST_F(GameplayHeroTest, SetPlayerRefusesAMissingHeroOrAMissingAccess) {
    EXPECT_THROW(controller->SetPlayer(nullptr, true), Engine::ProgrammingError);
    Quor::GameplayController::UsePlayerAccess(nullptr);
    EXPECT_THROW(controller->SetPlayer(Hero(), true), Engine::ProgrammingError);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(controller->Player(), nullptr);
}

// The controller forgets the hero at once, while the component is gone only after the next frame.
// The object itself stays, and the Ref confirms that before the plain reference is used again.
TEST_F(GameplayHeroTest, DestroyPlayerDestroysTheHeroComponentOnlyAndForgetsIt) {
    Quor::PlayerController& hero = Hero();
    Engine::GameObject& object = hero.GetGameObject();
    Engine::Ref<Engine::GameObject> kept = object;
    controller->SetPlayer(hero, true);
    controller->DestroyPlayer();
    EXPECT_EQ(controller->Player(), nullptr);
    EXPECT_EQ(controller->PlayerObject(), nullptr);
    controller->DestroyPlayer();  // nothing left: nothing happens
    Frames(1);
    ASSERT_TRUE(kept);  // the object goes with the scene
    EXPECT_EQ(object.GetComponent<Quor::PlayerController>(), nullptr);
}

// Also logs nothing, so a run that ends without a hero leaves no warning behind.
TEST_F(GameplayHeroTest, DestroyPlayerWithoutAHeroDoesNothing) {
    controller->DestroyPlayer();
    EXPECT_EQ(controller->Player(), nullptr);
    EXPECT_TRUE(sink.Lines().empty());
}

}  // namespace
}  // namespace QuorTesting
