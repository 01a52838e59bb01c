// Hazard areas: the one timer all hazards share (two hazards hurt no faster
// than one, the next in line takes over the running timer, a fresh contact
// hurts at once), the list and the controller's set a destroyed hazard
// leaves, and clearing with the own or the default effect and sound, also
// through a delayed despawn.

#include "hazards_fixture.h"

#include "core/pool_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"
#include "rooms/hazards/delayed_despawn.h"
#include "rooms/hazards/environmental_hazard.h"

#include <algorithm>

namespace HazardsTesting {
namespace {

using Quor::LevelPieces::EnvironmentalHazard;

// Adds the hits as (step, damage) pairs and a heal to the shared fixture. The tests deliver
// contacts themselves through Enter and Exit, so a contact lasts until the test ends it or the
// hazard goes.
class EnvironmentalHazardTest : public HazardsFixture {
protected:
    // The environment's hits, as (step, damage).
    std::vector<std::pair<int, int>> EnvironmentHits() const {
        // Hides the fixture's method of the same name, which returns whole Hit records; pairs can
        // be compared with make_pair and unpacked in a loop.
        std::vector<std::pair<int, int>> found;
        for (const Hit& hit : hits)
            if (hit.source == Quor::Combat::DamageSource::Environment) found.emplace_back(hit.step, hit.damage);
        return found;
    }
    // Heals once and does not block damage, so the hits after it are still dealt and recorded.
    void KeepHeroAlive() { hero->GetHealth()->Heal(10000); }
};

TEST_F(EnvironmentalHazardTest, OneHazardHurtsOnTheNextStepThenEveryDamageTime) {
    Quor::Levels::Level& room = Build({{"hazard_area", {2, 2}}});
    EnvironmentalHazard& a = At<EnvironmentalHazard>(room, {2, 2});
    // Read before the contact: Step raises the counter before it runs the frame, so the first step
    // after the contact is touched + 1.
    const int touched = step;
    Enter(a, HeroCollider());
    // Hits fall due at touched + 1 and then one, two and three seconds later, four in all. The 5
    // spare steps cover that first step and one step of drift in each of the three intervals.
    Step(StepsOf(3.0) + 5);
    const auto found = EnvironmentHits();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], std::make_pair(touched + 1, 10));
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_NEAR(found[i].first - found[i - 1].first, StepsOf(1.0), 1) << "hit " << i;
    EXPECT_EQ(Played("hazard_hit"), 4u);  // the hit sound each time

    // Leaving stops the hits; a stranger touching changes nothing.
    Exit(a, HeroCollider());
    // Its contact comes after the hero's has ended, so any further hit or list entry could only
    // stem from the stranger.
    auto& stranger = Engine::GameObject::Create("Stranger");
    stranger.SetTag("Enemy");
    Enter(a, stranger.AddComponent<Engine::BoxCollider>());
    Step(StepsOf(2.0));
    EXPECT_EQ(EnvironmentHits().size(), 4u);
    EXPECT_TRUE(EnvironmentalHazard::HazardsInContact().empty());
}

TEST_F(EnvironmentalHazardTest, ASecondHazardKeepsTheFirstsRateUntilTheFirstIsLeft) {
    // The two areas can be told apart by their hits: hazard_area deals 10 every second,
    // hazard_area_fast deals 5 every 0.25 s.
    Quor::Levels::Level& room = Build({{"hazard_area", {2, 2}}, {"hazard_area_fast", {3, 2}}});
    EnvironmentalHazard& a = At<EnvironmentalHazard>(room, {2, 2});
    EnvironmentalHazard& b = At<EnvironmentalHazard>(room, {3, 2});
    Enter(a, HeroCollider());
    // The first hit comes on step 1 and the second a second later; the 3 extra steps leave room
    // for both.
    Step(StepsOf(1.0) + 3);  // A's first two hits
    ASSERT_EQ(EnvironmentHits().size(), 2u);
    Enter(b, HeroCollider());
    // Two more seconds bring two more hits of A, 4 in total. If B ran a timer of its own, its 0.25
    // s rate would add about eight.
    Step(StepsOf(2.0) + 3);
    auto found = EnvironmentHits();
    ASSERT_EQ(found.size(), 4u);
    for (const auto& [at, damage] : found) EXPECT_EQ(damage, 10) << "at step " << at;
    const int lastOfA = found.back().first;

    // B takes over the running timer (set to A's second), then hits every 0.25 s.
    Exit(a, HeroCollider());
    ASSERT_EQ(EnvironmentalHazard::HazardsInContact().size(), 1u);
    KeepHeroAlive();
    Step(StepsOf(2.0));
    found = EnvironmentHits();
    // Hits are only ever appended, so the first four are still those of A checked above.
    std::vector<std::pair<int, int>> ofB(found.begin() + 4, found.end());
    ASSERT_GE(ofB.size(), 4u);
    // The first gap is still A's full second, because the change of hazard does not restart the
    // timer; B's own 0.25 s counts only from its first hit on.
    EXPECT_NEAR(ofB[0].first - lastOfA, StepsOf(1.0), 1);
    EXPECT_EQ(ofB[0].second, 5);
    for (std::size_t i = 1; i < ofB.size(); ++i) EXPECT_NEAR(ofB[i].first - ofB[i - 1].first, StepsOf(0.25), 1);
}

TEST_F(EnvironmentalHazardTest, LeavingAndComingBackWithinTheSecondHurtsOnTheNextStep) {
    Quor::Levels::Level& room = Build({{"hazard_area", {2, 2}}});
    EnvironmentalHazard& a = At<EnvironmentalHazard>(room, {2, 2});
    Enter(a, HeroCollider());
    Step(StepsOf(0.3));
    ASSERT_EQ(EnvironmentHits().size(), 1u);
    Exit(a, HeroCollider());
    // Only 0.5 s have passed since the first contact, so a timer still running from it would not
    // be due on the next step.
    Step(StepsOf(0.2));
    const int back = step;
    Enter(a, HeroCollider());
    Step(1);
    ASSERT_EQ(EnvironmentHits().size(), 2u);
    EXPECT_EQ(EnvironmentHits()[1].first, back + 1);
}

TEST_F(EnvironmentalHazardTest, ADestroyedHazardLeavesTheContactListAndTheControllersHazards) {
    Quor::Levels::Level& room = Build({{"hazard_area_destroyable", {2, 2}}, {"hazard_area", {3, 2}}});
    EnvironmentalHazard& destroyable = At<EnvironmentalHazard>(room, {2, 2});
    EnvironmentalHazard& plain = At<EnvironmentalHazard>(room, {3, 2});
    Quor::GameplayController& gameplay = *Quor::GameplayController::Instance();
    // The controller's set holds destroyable hazards, while the contact list takes both kinds, as
    // the two entries below show.
    EXPECT_EQ(gameplay.ActiveHazards().Size(), 1u);  // only the destroyable one
    EXPECT_TRUE(destroyable.DestroyableHazard());
    EXPECT_FALSE(plain.DestroyableHazard());
    Enter(destroyable, HeroCollider());
    Enter(plain, HeroCollider());
    ASSERT_EQ(EnvironmentalHazard::HazardsInContact().size(), 2u);

    // The test sends no trigger exit here, so the destruction itself has to take the hazard off
    // both lists. The reference must not be used after the next step.
    Engine::Destroy(destroyable.GetGameObject());
    Step(1);
    ASSERT_EQ(EnvironmentalHazard::HazardsInContact().size(), 1u);
    EXPECT_EQ(EnvironmentalHazard::HazardsInContact().front().Get(), &plain);
    EXPECT_EQ(gameplay.ActiveHazards().Size(), 0u);
    // The one left hurts on with its own damage.
    const std::size_t before = EnvironmentHits().size();
    Step(StepsOf(1.0) + 1);
    EXPECT_GT(EnvironmentHits().size(), before);
    // The room going takes the last one off the shared list.
    builder->DestroyLevel();
    Step(1);
    // The list is static and shared by all hazards, so an entry left behind would outlast its
    // room.
    EXPECT_TRUE(EnvironmentalHazard::HazardsInContact().empty());
}

// Provides a default clear effect and sound, so a test can tell by pool lane and sound key whether
// a hazard used its own or fell back on the default.
class HazardClearTest : public EnvironmentalHazardTest {
protected:
    void SetUp() override {
        EnvironmentalHazardTest::SetUp();
        auto& defaults = Engine::GameObject::Create("Defaults");
        vfx = &defaults.AddComponent<Quor::DefaultVfx>();
        sfx = &defaults.AddComponent<Quor::Audio::DefaultSfx>();
        defaultEffect = Engine::Content::LoadTemplate("effects/clear_projectile");
        vfx->SetHazardClearVfx(defaultEffect);
        Quor::Audio::SfxConfig clear;
        clear.sfxName = "hazard_clear";
        sfx->SetHazardClearSfx(clear);
    }
    // Reads the size of the template's pool lane, which grows by one when a clear shows that
    // effect.
    static std::size_t Leased(const Engine::TemplateRef& effect) {
        return Quor::Utils::PoolManager::Instance().LaneSize(effect);
    }

    Quor::DefaultVfx* vfx = nullptr;
    Quor::Audio::DefaultSfx* sfx = nullptr;
    Engine::TemplateRef defaultEffect;
};

TEST_F(HazardClearTest, ClearingAllHazardsShrinksTheDestroyableOneWithItsOwnEffectAndTheDefaultSound) {
    Quor::Levels::Level& room = Build({{"hazard_area_destroyable", {2, 2}}, {"hazard_area", {3, 2}}});
    EnvironmentalHazard& destroyable = At<EnvironmentalHazard>(room, {2, 2});
    // A Ref reads null once its object is destroyed, so it can be checked after the despawn, when
    // the plain reference would dangle.
    Engine::Ref<Engine::GameObject> cleared{destroyable.GetGameObject()};
    Engine::TemplateRef own = Engine::Content::LoadTemplate("effects/clear_hazard");
    Quor::GameplayController::Instance()->ClearAllHazards();
    // Effect and sound are chosen separately: this piece brings its own effect but still plays the
    // default sound.
    EXPECT_EQ(Leased(own), 1u);
    EXPECT_EQ(Leased(defaultEffect), 0u);
    EXPECT_EQ(Played("hazard_clear"), 1u);
    // Through its DelayedDespawn: it shrinks, then goes; the plain hazard stays.
    Step(StepsOf(0.25));
    ASSERT_NE(cleared.Get(), nullptr);
    EXPECT_LT(cleared->GetTransform().LocalScale().x, 1.0f);
    // 0.75 s after the clear the shrink is over and the object gone; at 0.25 s it was still there.
    Step(StepsOf(0.5));
    EXPECT_EQ(cleared.Get(), nullptr);
    EXPECT_NE(room.GetPieceAtPosition<EnvironmentalHazard>(3, 2), nullptr);
    EXPECT_EQ(Quor::GameplayController::Instance()->ActiveHazards().Size(), 0u);
}

TEST_F(HazardClearTest, AHazardWithoutItsOwnEffectOrDespawnShowsTheDefaultsAndIsDestroyed) {
    Quor::Levels::Level& room = Build({{"hazard_area", {2, 2}}});
    EnvironmentalHazard& plain = At<EnvironmentalHazard>(room, {2, 2});
    Engine::Ref<Engine::GameObject> cleared{plain.GetGameObject()};
    plain.Clear();
    EXPECT_EQ(Leased(defaultEffect), 1u);
    EXPECT_EQ(Played("hazard_clear"), 1u);
    // Without a DelayedDespawn there is no shrink to wait for, so one step is enough.
    Step(1);
    EXPECT_EQ(cleared.Get(), nullptr);

    // Without any default nothing is shown, and the hazard still goes.
    Quor::Levels::Level& next = (builder->DestroyLevel(), Build({{"hazard_area", {2, 2}}}));
    // The defaults are removed after the room is built, so the clear has to look them up when it
    // runs.
    vfx->SetHazardClearVfx(nullptr);
    sfx->SetHazardClearSfx({});
    EnvironmentalHazard& bare = At<EnvironmentalHazard>(next, {2, 2});
    Engine::Ref<Engine::GameObject> goes{bare.GetGameObject()};
    // The count still includes the sound of the first clear, so the check compares against it
    // instead of zero.
    const std::uint32_t playing = Played("hazard_clear");
    bare.Clear();
    EXPECT_EQ(Played("hazard_clear"), playing);
    EXPECT_EQ(Leased(defaultEffect), 1u);
    Step(1);
    EXPECT_EQ(goes.Get(), nullptr);
}

}  // namespace
}  // namespace HazardsTesting

namespace HazardsTesting {
namespace {

// Covers a hazard in the middle of its shrink and one never cleared: the change to
// LevelDestruction must remove both.
TEST_F(HazardClearTest, TheRoomsEndTakesADespawningHazardAtOnceAndASecondClearShrinksAgain) {
    Quor::Levels::Level& room = Build({{"hazard_area_destroyable", {2, 2}}, {"hazard_area_destroyable", {3, 2}}});
    EnvironmentalHazard& first = At<EnvironmentalHazard>(room, {2, 2});
    EnvironmentalHazard& second = At<EnvironmentalHazard>(room, {3, 2});
    Engine::Ref<Engine::GameObject> shrinking{first.GetGameObject()};
    Engine::Ref<Engine::GameObject> waiting{second.GetGameObject()};
    // Its countdown is off: only a clear despawns it.
    StepFor(1.0);
    ASSERT_NE(waiting.Get(), nullptr);
    first.Clear();
    first.Clear();  // the shrink starts over; the object still goes once
    Step(StepsOf(0.25));
    ASSERT_NE(shrinking.Get(), nullptr);
    Quor::GameplayController::Instance()->ChangeState(Quor::GameplayState::LevelDestruction);
    // A single step after 0.25 s is too short for the shrink to finish by itself, so it is the
    // state change that removes the first hazard.
    Step(1);
    EXPECT_EQ(shrinking.Get(), nullptr);
    EXPECT_EQ(waiting.Get(), nullptr);
}

}  // namespace
}  // namespace HazardsTesting
