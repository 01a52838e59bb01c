// The finisher in the testbed arena (manual clock, scripted stick): which
// enemy a walking hero finishes, the move's timing on dilated game time, its
// shockwave, the delayed clearing of its invulnerability, the faults of a
// move without a usable duration or whose enemy is gone, and the markers.

#include "hero_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "core/gameplay_events.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/enemy_controller.h"
#include "enemies/fenwo_kill.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/combat_ability_type.h"
#include "gameplay/gameplay_transition.h"
#include "hero/player/fenwo_kill_marker.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/pooled_particle_fx.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/data/combatant_attributes.h"
#include "weapons/weapon/weapon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::AI::FenwoKill;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::InvulnerabilitySources;

// One frame is 0.02 s, so frame counts below convert directly: 10 frames are 0.2 s and 50 are one
// second.
constexpr double kStep = 1.0 / 50.0;

// The invulnerability state is a set of source bits. Masking out the finisher's own bit keeps the
// answer right even while another source also protects the hero.
bool HasFenwoKillBit(const Quor::Combat::Health& health) {
    return (static_cast<int>(health.InvulnerabilityState()) & static_cast<int>(InvulnerabilitySources::FenwoKill)) != 0;
}

// Shared ground for the finisher tests: a hero in the arena, two extra clips on its model and
// counters on the start and finish events. A typical test puts the hero beside an enemy with a
// chosen move, staggers the enemy, then drags the stick and lets the clock run.
class FinisherArenaTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // Comes before the rest of the set-up because the lines below go through the hero to reach
        // its animator.
        EnterArena();
        Engine::Animator* animator = hero->GetVisualController()->GetVisualComponents()->GetAnimator();
        ASSERT_NE(animator, nullptr);
        clips = animator->GetComponent<Engine::AnimationClipList>();  // the model's authored clips
        ASSERT_NE(clips, nullptr);
        // A move's duration is the clip length over its speed: "Slash" lasts 1.2 s at speed 1 and
        // 0.8 s at 1.5. The zero-length "Instant" is a clip that exists but gives no duration.
        clips->AddClip({"Slash", 1.2f});
        clips->AddClip({"Instant", 0.0f});
        hero->SetFenwoKillMarkerPrefab(Engine::Content::LoadTemplate("hero/fenwo_kill_marker"));
        // The handlers write to members of this fixture, so their subscriptions are kept in events
        // and live as long as the test does.
        events.push_back(Quor::GameplayEvents::OnStartFenwoKill.Subscribe([this](EnemyController*) { ++starts; }));
        events.push_back(Quor::GameplayEvents::OnFinishFenwoKill.Subscribe([this](EnemyController*) { ++finishes; }));
    }
    void TearDown() override {
        // Dropped before the base class takes the arena down, so that the handlers no longer count
        // while it goes.
        events.clear();
        ArenaFixture::TearDown();
    }

    // Hands out a new move per call, so run state such as its clock and its impact flag is not
    // carried between tests. A test that wants to share a move has to pass the same pointer twice.
    static std::shared_ptr<FenwoKill> Move(const std::string& clip, float speed = 1.0f) {
        auto move = std::make_shared<FenwoKill>();
        move->animationName = clip;
        move->animationSpeedModifier = speed;
        return move;
    }
    // The hero 1.5 to the enemy's left (inside its reach of 2), the enemy's move set.
    void Beside(EnemyController& enemy, const std::shared_ptr<FenwoKill>& move) {
        // Replaces the enemy's whole list, which leaves this move as the sole choice. Staggering
        // and the stick are left to the caller, because the tests differ in their order.
        enemy.SetCompatibleFenwoKills({move});
        glm::vec3 at = enemy.GetTransform().Position();
        hero->SnapPlayer({at.x - 1.5f, 0.0f, at.z});
        // One frame for the snapped position to take effect before the caller goes on.
        Frames(1, kStep);
    }
    Quor::Combat::Health& HeroHealth() const { return *hero->GetHealth(); }

    Engine::AnimationClipList* clips = nullptr;
    std::vector<Engine::Subscription> events;
    // Counts events, not moves: a single finisher raises the start event twice and the finish
    // event once.
    int starts = 0;
    int finishes = 0;
};

TEST_F(FinisherArenaTest, StandingBesideAStaggeredEnemyDoesNothingTouchingTheStickStartsTheFinisher) {
    EnemyController* enemy = Enemies().front();
    auto move = Move("Slash");
    Beside(*enemy, move);
    enemy->InstantStagger();
    // Reach, stagger and a usable move are all given here, so these 0.2 s show that the resting
    // stick alone holds the finisher back.
    Frames(10, kStep);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_TRUE(enemy->IsStaggered());

    Drag({60, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    EXPECT_EQ(hero->CurrentFenwoKill(), move.get());  // a single entry is handed out itself
    EXPECT_TRUE(HasFenwoKillBit(HeroHealth()));
    EXPECT_TRUE(enemy->IsFenwoKill());
    EXPECT_EQ(starts, 2);  // raised by the enemy and again by the move
    // A checked reference, since the enemy is removed during the run: it turns false then, where
    // the plain pointer would dangle.
    Engine::Ref<EnemyController> held = enemy;
    Lift();
    // Outlasts the 1.2 s clip by 0.3 s, which leaves time for the finish and the enemy's removal.
    RunFor(1.5);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_FALSE(held);  // finished and removed
    EXPECT_EQ(finishes, 1);
}

TEST_F(FinisherArenaTest, ABerserkHeroFinishesAnUnstaggeredEnemyButNotABoss) {
    hero->GetCombatant()->SetBerserk(true);
    EnemyController* enemy = Enemies().front();
    // Set before the hero comes into reach, otherwise the berserk hero could finish the dummy
    // before it counts as a boss.
    enemy->SetIsBoss(true);
    Beside(*enemy, Move("Slash"));
    Drag({1, 0});
    Frames(3, kStep);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_FALSE(enemy->IsStaggered());

    // The stick is still held from the drag above, so dropping the boss flag is the one change,
    // and a single frame is enough to start the move.
    enemy->SetIsBoss(false);
    Frames(1, kStep);
    EXPECT_TRUE(hero->IsFenwoKill());
    EXPECT_TRUE(enemy->IsFenwoKill());  // staggered at once, then finished
}

// The authored brute boss is a boss by its Boss component: a berserk hero
// cannot finish it until it is staggered.
TEST_F(FinisherArenaTest, ABerserkHeroCannotFinishTheAuthoredBossUntilItIsStaggered) {
    // The scene's dummies have to go first: a berserk hero finishes ordinary enemies without a
    // stagger, and one in reach would start a move that has nothing to do with the boss.
    for (EnemyController* old : Enemies()) Engine::Destroy(old->GetGameObject());
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Content::LoadTemplate("enemies/brute_boss"),
                                                   glm::vec3(4.0f, 0.0f, 9.0f), glm::quat(1, 0, 0, 0));
    auto* boss = copy.GetComponent<EnemyController>();
    ASSERT_NE(boss, nullptr);
    Quor::GameplayEvents::EnemySpawn(boss);
    EXPECT_TRUE(boss->IsBoss());
    hero->GetCombatant()->SetBerserk(true);
    Beside(*boss, Move("Slash"));
    Drag({1, 0});
    Frames(5, kStep);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_FALSE(boss->IsStaggered());

    // With the stick still held and the hero still berserk, the stagger is all that was lacking.
    boss->InstantStagger();
    Frames(1, kStep);
    EXPECT_TRUE(hero->IsFenwoKill());
}

TEST_F(FinisherArenaTest, ABerserkStaggeredEnemyWithoutAMoveStaysStaggered) {
    hero->GetCombatant()->SetBerserk(true);
    EnemyController* enemy = Enemies().front();
    // The empty list is set directly and the hero placed by hand, because Beside would give the
    // enemy a move. Nothing here calls InstantStagger either: the stagger checked below comes from
    // the berserk hero, and it stays although no move can follow.
    enemy->SetCompatibleFenwoKills({});
    glm::vec3 at = enemy->GetTransform().Position();
    hero->SnapPlayer({at.x - 1.5f, 0.0f, at.z});
    Drag({1, 0});
    Frames(2, kStep);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_TRUE(enemy->IsStaggered());
}

TEST_F(FinisherArenaTest, OfTwoStaggeredEnemiesInReachTheEarlierInTheListIsTaken) {
    std::vector<EnemyController*> both = Enemies();
    ASSERT_EQ(both.size(), 2u);
    auto first = Move("Slash");
    auto second = Move("Slash");
    both[0]->SetCompatibleFenwoKills({first});
    both[1]->SetCompatibleFenwoKills({second});
    // Both within reach of the hero standing between them.
    glm::vec3 a = both[0]->GetTransform().Position();
    both[1]->GetTransform().SetPosition({a.x + 2.0f, 0.0f, a.z});
    // Halfway between the two, 1.0 from each and so inside the reach of 2 for both. Distance
    // cannot decide the choice.
    hero->SnapPlayer({a.x + 1.0f, 0.0f, a.z});
    Frames(1, kStep);
    both[0]->InstantStagger();
    both[1]->InstantStagger();
    Drag({0, 1});
    ASSERT_TRUE(hero->IsFenwoKill());
    // The list is read again after the start and the expected move is derived from it, so the test
    // does not depend on which dummy happens to come first.
    std::vector<EnemyController*> listed = Enemies();
    EXPECT_EQ(hero->CurrentFenwoKill(), listed[0] == both[0] ? first.get() : second.get());
    EXPECT_TRUE(listed[0]->IsFenwoKill());
    EXPECT_FALSE(listed[1]->IsFenwoKill());
}

TEST_F(FinisherArenaTest, TheShockwaveKnocksBackAndWithSplashDamageHurtsEachEnemyInRange) {
    struct Case {
        // The share of the hero's damage dealt as splash. With damage brought to 41, a share of
        // 0.5 gives 20.5, which rounds to 21; cutting off the fraction would give 20. A share of 0
        // must cost no health.
        float splash;
        int expectedLoss;
    };
    Drag({0, -60});  // a walking hero does not fire at the dummies meanwhile
    Quor::Combat::Combatant& fighter = *hero->GetCombatant();
    Quor::Weapons::Weapon* primary = hero->PrimaryWeaponInstance();
    ASSERT_NE(primary, nullptr);
    const float base = fighter.GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *primary);
    // Turns the present total into the percentage that lifts it to 41. With a base of 10 that is
    // (41 / 10 - 1) * 100 = 310 percent. The check below catches a total that does not scale this
    // way.
    fighter.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Percent,
                                    (41.0f / base - 1.0f) * 100.0f);
    Frames(1, kStep);  // the weapon's combined totals follow on the next step
    ASSERT_NEAR(fighter.GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *primary), 41.0f, 1e-3f);
    float splashSoFar = 0.0f;
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 21}}) {
        // Flat increases add up on the same hero, so just the difference to the previous case is
        // added: 0 in the first pass, 0.5 in the second.
        fighter.IncreaseCombatAttribute(CombatantAttributes::FenwoKillSplashDamage, CombatantAttributeModType::Flat,
                                        c.splash - splashSoFar);
        splashSoFar = c.splash;
        Frames(1, kStep);
        // Two fresh dummies (the scene's own are worn down by the hero's shots).
        for (EnemyController* old : Enemies()) Engine::Destroy(old->GetGameObject());
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& copy = Engine::Instantiate(*Engine::Content::LoadTemplate("enemies/dummy"),
                                                           glm::vec3(4.0f, 0.0f, 9.0f), glm::quat(1, 0, 0, 0));
            Quor::GameplayEvents::EnemySpawn(copy.GetComponent<EnemyController>());
        }
        Frames(1, kStep);
        std::vector<EnemyController*> both = Enemies();
        ASSERT_EQ(both.size(), 2u);
        glm::vec3 at = hero->GetTransform().Position();
        // At 3.0 and 4.5 from the hero, both inside the shockwave's range. No frame runs between
        // placing them and reading their health again, so the loss measured is the shockwave's
        // alone and not that of a shot.
        both[0]->GetTransform().SetPosition(at + glm::vec3(3.0f, 0.0f, 0.0f));
        both[1]->GetTransform().SetPosition(at + glm::vec3(0.0f, 0.0f, 4.5f));
        std::vector<int> before{both[0]->GetHealth()->CurrentHealth(), both[1]->GetHealth()->CurrentHealth()};
        hero->FenwoKillShockwave();
        EXPECT_EQ(before[0] - both[0]->GetHealth()->CurrentHealth(), c.expectedLoss) << c.splash;
        EXPECT_EQ(before[1] - both[1]->GetHealth()->CurrentHealth(), c.expectedLoss) << c.splash;
        // Checked for a splash of 0 as well: the push does not depend on damage being dealt.
        EXPECT_TRUE(both[0]->IsIdle()) << c.splash;  // the push idles it
    }
}

TEST_F(FinisherArenaTest, AnEnemyOnTheHerosOwnSpotIsPushedByZero) {
    // A dummy given a body that knock-back moves (under a switched-off holder,
    // so it wakes with the body), standing where the hero stands.
    const glm::vec3 at = hero->GetTransform().Position();
    Engine::GameObject& holder = Engine::GameObject::Create("Holder");
    holder.SetActive(false);
    Engine::GameObject* pushable = Engine::Instantiate(Engine::Content::LoadTemplate("enemies/dummy"), &holder.GetTransform());
    ASSERT_NE(pushable, nullptr);
    auto& body = pushable->AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, so the physics step does not move the body by itself and the
    // displacement measured below can be put down to the knock-back.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    pushable->AddComponent<Quor::AI::RigidbodyMover>().SetIsAffectedByKnockback(true);
    holder.SetActive(true);
    Frames(1, kStep);
    auto* enemy = pushable->GetComponent<EnemyController>();
    ASSERT_NE(enemy, nullptr);
    const std::vector<EnemyController*> listed = Enemies();
    // An enemy missing from the list might not be pushed at all, and the case of zero displacement
    // would then pass without testing anything.
    ASSERT_NE(std::find(listed.begin(), listed.end(), enemy), listed.end());

    // Pushed from one step aside it moves (the set-up works), from the hero's spot by zero.
    for (const float aside : {1.0f, 0.0f}) {
        enemy->GetTransform().SetPosition(at + glm::vec3(aside, 0, 0));
        Frames(1, kStep);
        hero->FenwoKillShockwave();
        Frames(3, kStep);
        const glm::vec3 now = enemy->GetTransform().Position();
        // From the hero's own spot the push direction has length zero, and normalizing such a
        // vector yields NaN. A NaN position would stay with the enemy, so it is ruled out before
        // the distances are compared.
        ASSERT_FALSE(std::isnan(now.x) || std::isnan(now.y) || std::isnan(now.z)) << "aside " << aside;
        if (aside > 0.0f) EXPECT_GT(now.x, at.x + aside + 0.5f);
        else EXPECT_NEAR(glm::distance(now, at), 0.0f, 1e-4f);
    }
}

TEST_F(FinisherArenaTest, ASecondFinisherWithinASecondLosesItsFlagToTheFirstsDelayedClearing) {
    std::vector<EnemyController*> both = Enemies();
    EnemyController* second = both[1];
    // This move ends on its first frame, which starts the hero's one-second wait for the second
    // clearing almost at once.
    Beside(*both[0], Move("Instant"));
    both[0]->InstantStagger();
    Drag({1, 0});
    Frames(2, kStep);
    ASSERT_EQ(finishes, 1);
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_FALSE(HasFenwoKillBit(HeroHealth()));  // the move cleared it; the hero clears it again in a second

    RunFor(0.3);
    // The stick is still held from the first finisher, so this one starts with the stagger and
    // needs no new drag.
    Beside(*second, Move("Slash"));
    second->InstantStagger();
    Frames(2, kStep);
    ASSERT_TRUE(hero->IsFenwoKill());
    // About 0.3 + 0.06 + 0.8 = 1.16 s have now passed since the first finish, beyond the hero's
    // one-second delay. The second move has run for little more than 0.8 of its 1.2 s, so it is
    // still going when its bit is cleared.
    RunFor(0.8);
    EXPECT_TRUE(hero->IsFenwoKill());
    EXPECT_FALSE(HasFenwoKillBit(HeroHealth()));
}

TEST_F(FinisherArenaTest, TheMoveLastsItsClipOverItsSpeedAndImpactsOnDilatedGameTime) {
    EnemyController* enemy = Enemies().front();
    auto move = Move("Slash", 1.5f);
    // The curve runs over the fraction of the move, not over seconds. It holds 0.2 for the first
    // half and jumps to 1 at 0.5, with the key at 0.499 keeping the change from being spread over
    // the whole half. At a duration of 1.2 / 1.5 = 0.8 s, the jump falls at 0.4 s.
    move->timeDilation = Engine::AnimationCurve({{0.0f, 0.2f, 0.0f, 0.0f}, {0.499f, 0.2f, 0.0f, 0.0f},
                                                  {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    int impacts = 0;
    Beside(*enemy, move);
    enemy->InstantStagger();
    // The finish event is raised at the impact, halfway through the move, and not again at its
    // end. That makes it usable as an impact counter.
    events.push_back(Quor::GameplayEvents::OnFinishFenwoKill.Subscribe([&impacts](EnemyController*) { ++impacts; }));
    Drag({1, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    EXPECT_FLOAT_EQ(move->AnimationTime(), 0.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 0.2f);
    EXPECT_FLOAT_EQ(GameplayController::Instance()->PlayingTimeScale(), 0.2f);

    // Paused, neither the clock nor the curve moves.
    const float clock = move->Time();
    GameplayController::Instance()->StartGameplayTransition(Quor::GameplayTransition::ToPaused);
    Frames(20, kStep);
    EXPECT_FLOAT_EQ(move->Time(), clock);
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 0.0f);
    GameplayController::Instance()->StartGameplayTransition(Quor::GameplayTransition::ToActive);

    // Real seconds of the slowed first half: 0.4 s of game time at 0.2 take 2 s.
    Frames(static_cast<int>(1.8 / kStep), kStep);
    // 1.8 real seconds at a scale of 0.2 are 0.36 s of game time, just short of the impact at 0.4
    // s.
    EXPECT_EQ(impacts, 0);
    EXPECT_LT(move->Time(), 0.4f);
    // Brings the real time to about 2.2 s. The impact is passed at 2.0 s and the rest runs at full
    // speed, so the move stands near 0.6 of its 0.8 s and has not ended yet.
    Frames(static_cast<int>(0.4 / kStep), kStep);
    EXPECT_EQ(impacts, 1);
    EXPECT_TRUE(move->HasImpacted());
    EXPECT_GE(move->Time(), 0.4f);
    RunFor(0.5);
    EXPECT_TRUE(move->HasFinished());
    EXPECT_EQ(impacts, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);
}

TEST_F(FinisherArenaTest, LosingHasteMidMoveRestoresAScaleOfOne) {
    // Stands for the faster clock of a hero with haste. The move notes this scale when it starts,
    // as the scale to return to.
    GameplayController::Instance()->ChangeTimeScale(1.3f);
    EnemyController* enemy = Enemies().front();
    auto move = Move("Slash");
    Beside(*enemy, move);
    enemy->InstantStagger();
    Drag({1, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    EXPECT_FLOAT_EQ(move->StartTimeScale(), 1.3f);
    // Raised by hand in the middle of the move. The move listens for it and drops the noted 1.3 to
    // 1; otherwise its end would bring back the speed of an ability the hero no longer has.
    hero->GetCombatant()->AbilityLost.Raise(Quor::Combat::CombatAbilityType::Haste);
    RunFor(2.0);
    EXPECT_TRUE(move->HasFinished());
    EXPECT_FLOAT_EQ(GameplayController::Instance()->PlayingTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);
}

TEST_F(FinisherArenaTest, AMoveWithoutAPositiveDurationImpactsAndFinishesOnItsFirstFrame) {
    struct Case {
        const char* clip;
        float speed;
        const char* logged;
    };
    // Ways to end up without a duration: a clip that is not in the list, a speed of 0 to divide
    // by, a negative speed (1.2 / -1 = -1.2 s) and a clip of length zero.
    for (const Case& c : {Case{"Missing", 1.0f, "No animation with name Missing found in "},
                          Case{"Slash", 0.0f, "has no positive duration"}, Case{"Slash", -1.0f, "has no positive duration"},
                          Case{"Instant", 1.0f, "has no positive duration"}}) {
        EnemyController* enemy = Enemies().front();
        auto move = Move(c.clip, c.speed);
        Beside(*enemy, move);
        enemy->InstantStagger();
        // The counter runs on across the cases, so each one compares with its own starting value.
        const int finishedBefore = finishes;
        Drag({1, 0});
        // Lifted at once, or the hero would still be walking when the next case sets up its enemy.
        Lift();
        EXPECT_TRUE(move->HasImpacted()) << c.clip << " " << c.speed;
        EXPECT_TRUE(move->HasFinished()) << c.clip << " " << c.speed;
        EXPECT_FALSE(hero->IsFenwoKill()) << c.clip << " " << c.speed;
        EXPECT_EQ(finishes, finishedBefore + 1);
        EXPECT_FLOAT_EQ(static_cast<float>(Engine::Time::TimeScale()), 1.0f);
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, c.logged)) << c.logged;
        // Longer than the hero's one-second delayed clearing, so that it does not reach into the
        // next case.
        RunFor(1.2);
        // The scene's second dummy stands in for the next case.
        if (Enemies().empty()) break;
    }
}

TEST_F(FinisherArenaTest, AnEnemyGoneBeforeTheImpactSkipsItsStepsButTheImpactAndFinishStillRun) {
    EnemyController* enemy = Enemies().front();
    auto move = Move("Slash");
    Beside(*enemy, move);
    enemy->InstantStagger();
    Drag({1, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    Engine::Destroy(enemy->GetGameObject());
    Frames(1, kStep);
    // Read after the frame in which the enemy goes, so the comparison covers just the impact and
    // the end of the move.
    const int before = finishes;
    RunFor(1.5);
    EXPECT_TRUE(move->HasImpacted());
    EXPECT_TRUE(move->HasFinished());
    EXPECT_FALSE(hero->IsFenwoKill());
    EXPECT_EQ(finishes, before);  // no enemy left to finish
}

TEST_F(FinisherArenaTest, TheSameMoveHandedOutAgainStartsFromScratch) {
    std::vector<EnemyController*> both = Enemies();
    // One move object for both enemies. After the first pass its impact and finish flags are true,
    // so finding them false right after the second start shows that starting resets them.
    auto shared = Move("Slash");
    for (EnemyController* enemy : both) {
        Beside(*enemy, shared);
        enemy->InstantStagger();
        Drag({1, 0});
        ASSERT_TRUE(hero->IsFenwoKill());
        EXPECT_FALSE(shared->HasImpacted());
        EXPECT_FALSE(shared->HasFinished());
        Lift();
        RunFor(2.0);
        EXPECT_TRUE(shared->HasFinished());
    }
}

TEST_F(FinisherArenaTest, AStartEffectWithoutDelayAndEqualTimedSoundsPlayOnce) {
    // Counts the log lines that contain the text. The sounds have unknown names and leave a line
    // per play, so this number is the number of plays.
    auto lines = [this](const std::string& text) {
        int found = 0;
        for (const auto& line : sink->Lines()) found += line.message.find(text) != std::string::npos ? 1 : 0;
        return found;
    };
    auto startEffects = [] {
        std::vector<Quor::PooledParticleFx*> all;
        Engine::World::Get().FindObjectsOfType(all, true);
        return std::count_if(all.begin(), all.end(), [](Quor::PooledParticleFx* fx) {
            return fx->GetGameObject().Name().find("FenwoKillStartFx") != std::string::npos;
        });
    };
    Quor::Audio::SoundManager::Instance().SetUseDebugLogs(true);  // an unknown sound is then logged per play
    EnemyController* enemy = Enemies().front();
    auto move = Move("Slash");
    move->hasStartFx = true;
    move->startFx = Engine::Content::LoadTemplate("effects/finisher/start");
    Quor::AI::FenwoKillSfx twice;
    twice.sfx.sfxName = "finisher_test_twice";
    twice.timing = 0.2f;
    Quor::AI::FenwoKillSfx later = twice;
    later.sfx.sfxName = "finisher_test_later";
    later.timing = 0.4f;
    // The same sound at the same timing is listed twice and must be heard once. The third entry
    // has its own timing and shows that merging equal ones does not swallow a later sound.
    move->fenwoKillSfxes = {twice, twice, later};
    Beside(*enemy, move);
    enemy->InstantStagger();
    Drag({1, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    RunFor(0.1);
    // The effect is there before the first sound is due, and the same count after the move shows
    // that it was not started again.
    EXPECT_EQ(startEffects(), 1);
    EXPECT_EQ(lines("finisher_test_twice"), 0);
    RunFor(2.0);
    EXPECT_TRUE(move->HasFinished());
    EXPECT_EQ(startEffects(), 1);
    EXPECT_EQ(lines("finisher_test_twice"), 1);
    EXPECT_EQ(lines("finisher_test_later"), 1);
}

TEST_F(FinisherArenaTest, AMarkerPointsAtEachStaggeredEnemyUntilItsEnemyEnds) {
    enum class End { Recover, Death, Finish, Gone, LeaveCombat };
    Engine::Transform& container = *hero->GetTransform().Find("FenwoKillMarkers");
    // Returns the first child that carries a marker and skips other children; null means that no
    // marker is left.
    auto marker = [&container]() -> Quor::FenwoKillMarker* {
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (auto* found = container.GetChild(i)->GetGameObject().GetComponent<Quor::FenwoKillMarker>()) return found;
        return nullptr;
    };
    for (End end : {End::Recover, End::Death, End::Finish, End::Gone, End::LeaveCombat}) {
        EnemyController* enemy = Enemies().front();
        enemy->InstantStagger();
        Frames(1, kStep);
        Quor::FenwoKillMarker* shown = marker();
        ASSERT_NE(shown, nullptr) << static_cast<int>(end);
        EXPECT_EQ(shown->Enemy(), enemy);
        EXPECT_NEAR(shown->GetTransform().Position().y, Quor::FenwoKillMarker::kHeight, 1e-5f);
        glm::vec3 toEnemy = enemy->GetTransform().Position() - shown->GetTransform().Position();
        // The marker floats at a fixed height, so the direction is compared on the ground plane. A
        // dot product of unit vectors above 0.99 allows about 8 degrees of error.
        toEnemy.y = 0.0f;
        glm::vec3 forward = shown->GetTransform().Forward();
        EXPECT_GT(glm::dot(glm::normalize(toEnemy), glm::normalize(glm::vec3(forward.x, 0.0f, forward.z))), 0.99f);
        ASSERT_NE(shown->Visuals(), nullptr);
        EXPECT_TRUE(shown->Visuals()->ActiveSelf());
        // The events are raised directly, without the recovery, death or finish behind them, so
        // the marker's reaction is tested by itself. Except for Gone, the enemy therefore still
        // exists afterwards.
        switch (end) {
            case End::Recover: Quor::GameplayEvents::EnemyRecover(enemy); break;
            case End::Death: Quor::GameplayEvents::EnemyDeath(enemy); break;
            case End::Finish: Quor::GameplayEvents::FinishFenwoKill(enemy); break;
            case End::Gone: Engine::Destroy(enemy->GetGameObject()); break;
            case End::LeaveCombat: GameplayController::ExitingState.Raise(GameplayState::InCombat); break;
        }
        Frames(2, kStep);
        EXPECT_EQ(marker(), nullptr) << static_cast<int>(end);
        // Removes the used enemy so that the next pass starts with another one. After Gone the
        // pointer is already dead and must not be followed.
        if (end != End::Gone) Engine::Destroy(enemy->GetGameObject());
        Frames(1, kStep);
        // The scene's two dummies are used up after two passes; from then on a fresh one is
        // spawned for the next ending.
        if (Enemies().empty()) {
            Engine::GameObject& copy = Engine::Instantiate(*Engine::Content::LoadTemplate("enemies/dummy"),
                                                           glm::vec3(4.0f, 0.0f, 9.0f), glm::quat(1, 0, 0, 0));
            Quor::GameplayEvents::EnemySpawn(copy.GetComponent<EnemyController>());
            Frames(1, kStep);
        }
    }
}

TEST_F(FinisherArenaTest, MarkersHideDuringAFinisher) {
    std::vector<EnemyController*> both = Enemies();
    both[1]->InstantStagger();  // its marker stays while the other one is finished
    Beside(*both[0], Move("Slash"));
    both[0]->InstantStagger();
    Frames(1, kStep);
    Drag({1, 0});
    ASSERT_TRUE(hero->IsFenwoKill());
    // Gives the markers a frame to react to the started move.
    Frames(1, kStep);
    Engine::Transform& container = *hero->GetTransform().Find("FenwoKillMarkers");
    int hidden = 0;
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        if (auto* found = container.GetChild(i)->GetGameObject().GetComponent<Quor::FenwoKillMarker>()) {
            EXPECT_FALSE(found->Visuals()->ActiveSelf());
            ++hidden;
        }
    // The other enemy's marker still exists with its visuals switched off. The count also keeps
    // the loop from passing when it finds no marker to check.
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace HeroTesting
