// The hero's ultimate: its point target, duration and damage from the item's
// base attributes, level row and tier row; the charge from kills reported as
// a fraction of the target; activation; and the chainsaw's timed mode.

#include "gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "launch/core_content.h"
#include "enemies/enemies_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "combat/combatant.h"
#include "server/gear/ultimate_item.h"
#include "weapons/ultimate/chainsaw_ultimate.h"
#include "weapons/ultimate/i_chainsaw_hero.h"
#include "weapons/ultimate/ultimate.h"
#include "scratch_path.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

#include <memory>
#include <string>
#include <vector>

namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::GameApi::DataObjects::BaseAttribute;
using Quor::GameApi::DataObjects::StatModifier;
using Quor::Weapons::Ultimates::ChainsawUltimate;
using Quor::Weapons::Ultimates::UltimateType;

// Gear rows hold attributes and modifier types as plain integers, so the enum values are converted
// once here.
constexpr int kPoints = static_cast<int>(CombatantAttributes::UltimatePointsToCharge);
constexpr int kDuration = static_cast<int>(CombatantAttributes::UltimateDuration);
constexpr int kDamage = static_cast<int>(CombatantAttributes::Damage);
constexpr int kFlat = static_cast<int>(CombatantAttributeModType::Flat);
constexpr int kPercent = static_cast<int>(CombatantAttributeModType::Percent);
constexpr int kMultiplier = static_cast<int>(CombatantAttributeModType::Multiplier);

// Stands in for the hero's chainsaw mode on the fighter's object.
class ChainsawHeroStandIn : public Engine::Component, public Quor::Weapons::Ultimates::IChainsawHero {
public:
    // Both calls go into one list, so a test can check their order and that neither came twice.
    void StartChainsaw() override { calls.push_back("start"); }
    void EndChainsaw() override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

// The gear an item is built from: its base attributes, its level-2 row, its
// tier-1 row and the stat bonus of that tier.
struct Gear {
    std::vector<BaseAttribute> base{};
    std::vector<StatModifier> levelRow{};
    std::vector<StatModifier> tierRow{};
    // At 1 the flat amounts of the level row count unchanged.
    float statBonus = 1.0f;
};

// Gives each test a player-side fighter with a recording chainsaw hero on the same object, and a
// fresh copy of the chainsaw template. The ultimate isn't initialized yet: a test calls Equip to
// give it an item, or leaves it out to see the state without one.
class UltimateTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& owner = Engine::GameObject::Create("Hero");
        // The fighter gets its side and its hero component before the object wakes.
        owner.SetActive(false);
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        hero = &owner.AddComponent<ChainsawHeroStandIn>();
        owner.SetActive(true);
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        // The component types and the content root have to be in place before NewUltimate loads
        // the template.
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        NewUltimate();
    }

    // A fresh copy of the authored chainsaw in place of the current ultimate.
    void NewUltimate() {
        if (ultimate) {
            // Destroy doesn't remove the object at once, unlike DestroyImmediate. Switching it off
            // first makes the old ultimate deaf to kills raised in the meantime.
            ultimate->GetGameObject().SetActive(false);
            Engine::Destroy(ultimate->GetGameObject());
        }
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("ultimates/chainsaw"));
        ASSERT_NE(copy, nullptr);
        ultimate = copy->GetComponent<ChainsawUltimate>();
        ASSERT_NE(ultimate, nullptr);
        fractions.clear();
        // Assigning the new subscription drops the one to the previous ultimate, so fractions
        // holds the reports of the current copy alone. It is in place before Equip, so a report
        // raised by Initialize would show up as well.
        updates = ultimate->UltimateChargeUpdate.Subscribe([this](float fraction) { fractions.push_back(fraction); });
    }

    // Builds an item in code from the given gear. The same id, 50, goes into the resource, the
    // definition and the instance.
    static std::unique_ptr<Quor::Weapons::Ultimates::UltimateItem> Item(const Gear& gear) {
        using namespace Quor::GameApi::DataObjects;
        using namespace Quor::GameApi::DataObjects::Resources;
        Resources::UltimateResource resource(50, "Chainsaw");
        resource.baseAttributes = gear.base;
        // Levels count from 1, so level 2 below picks the second row; the first is left empty.
        // Tier 1 likewise picks the first tier row.
        resource.levels = {GearLevelStats{}, GearLevelStats{gear.levelRow}};
        resource.tiers = {GearTierStats{gear.tierRow}};
        GearUpgrades upgrades;
        upgrades.tiers = {GearTier{.statBonus = gear.statBonus}};
        auto definition = std::make_shared<const Quor::Weapons::PlayerUltimate>(
            50, std::make_shared<const Quor::Weapons::UltimateAsset>(), resource,
            Quor::Registries::ItemVisualReferences{}, upgrades);
        auto instance = std::make_shared<UltimateResourceModel>(50);
        instance->level = 2;
        instance->tier = 1;
        return std::make_unique<Quor::Weapons::Ultimates::UltimateItem>(definition, instance);
    }
    // Initializes the ultimate from an item of the given gear.
    void Equip(const Gear& gear) {
        // The item lives until the end of this call, while the tests go on using the ultimate
        // afterwards.
        auto item = Item(gear);
        ultimate->Initialize(*fighter, *item);
    }
    // An ultimate of a point target and a duration, in base attributes only.
    void Equip(float points, float duration) {
        // With no level or tier rows the totals are exactly the two numbers passed in.
        Equip(Gear{.base = {BaseAttribute{kPoints, points}, BaseAttribute{kDuration, duration}}});
    }

    Quor::Combat::Combatant* fighter = nullptr;
    ChainsawHeroStandIn* hero = nullptr;
    ChainsawUltimate* ultimate = nullptr;
    std::vector<float> fractions;
    Engine::Subscription updates;
};

// --- The attributes from the item ------------------------------------------------

struct AttributeCase {
    const char* name;
    Gear gear;
    int expectedMaxCharge;
    float expectedDuration;
    int expectedDamage;
};

TEST_F(UltimateTest, PointTargetDurationAndDamageComeFromTheItemWithOnlyFlatLevelAmountsScaledByTheBonus) {
    // The bonus multiplies flat level amounts: 100 + 20 × 1.5 = 130, and 100 × 1.2 = 120. A
    // percent row of 50 gives 150, where scaling it would give 160. The flat tier row gives 100 +
    // 10 = 110 and not 115. A bonus of 0.5 is raised to 1, so 100 stays 100. In the last case the
    // duration is 8 + 2 = 10 and the damage is 40 plus 10 percent, 44.
    const AttributeCase cases[] = {
        {"base points plus a flat row of 20 at bonus 1.5", {{{kPoints, 100}}, {{kPoints, kFlat, 20}}, {}, 1.5f}, 130, 0, 0},
        {"a flat row of 100 at bonus 1.2", {{}, {{kPoints, kFlat, 100}}, {}, 1.2f}, 120, 0, 0},
        {"a percent row is not scaled", {{{kPoints, 100}}, {{kPoints, kPercent, 50}}, {}, 1.2f}, 150, 0, 0},
        {"a multiplier row is not scaled", {{{kPoints, 100}}, {{kPoints, kMultiplier, 2}}, {}, 1.2f}, 200, 0, 0},
        {"the tier row adds unscaled", {{{kPoints, 100}}, {}, {{kPoints, kFlat, 10}}, 1.5f}, 110, 0, 0},
        {"a bonus below 1 reads as 1", {{}, {{kPoints, kFlat, 100}}, {}, 0.5f}, 100, 0, 0},
        {"duration and damage as the catalogue gives them",
         {{{kDuration, 8}, {kDamage, 40}}, {{kDuration, kFlat, 2}}, {{kDamage, kPercent, 10}}, 1.0f}, 0, 10, 44},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the attributes of one item from adding to those of the
        // next.
        NewUltimate();
        Equip(c.gear);
        EXPECT_EQ(ultimate->MaxCharge(), c.expectedMaxCharge);
        EXPECT_FLOAT_EQ(ultimate->Duration(), c.expectedDuration);
        EXPECT_EQ(ultimate->Damage(), c.expectedDamage);
        EXPECT_EQ(ultimate->Charge(), 0);
    }
}

TEST_F(UltimateTest, TheOwnersAttributeChangeRecomputesTheUltimatesTotalsWhileEnabled) {
    Equip(100, 8);
    ultimate->IncreaseCombatAttribute(CombatantAttributes::UltimatePointsToCharge, CombatantAttributeModType::Flat, 5);
    // An increase doesn't change the total by itself. The ultimate adds its amounts up again when
    // its owner reports a change, which is raised by hand here.
    fighter->AttributesPropertyChanged.Raise();
    EXPECT_FLOAT_EQ(ultimate->GetCombatAttribute(CombatantAttributes::UltimatePointsToCharge), 105);
    ultimate->SetEnabled(false);
    ultimate->IncreaseCombatAttribute(CombatantAttributes::UltimatePointsToCharge, CombatantAttributeModType::Flat, 5);
    fighter->AttributesPropertyChanged.Raise();
    // Switched off, the ultimate doesn't hear the owner, so the total stays at 105 although
    // another 5 has been added.
    EXPECT_FLOAT_EQ(ultimate->GetCombatAttribute(CombatantAttributes::UltimatePointsToCharge), 105);
    ultimate->SetEnabled(true);  // enabling subscribes again
    fighter->AttributesPropertyChanged.Raise();
    // 100 + 5 + 5: the amount added while it was disabled wasn't lost, it waited for the next
    // recompute.
    EXPECT_FLOAT_EQ(ultimate->GetCombatAttribute(CombatantAttributes::UltimatePointsToCharge), 110);
}

// --- Charging -------------------------------------------------------------------

struct ChargeCase {
    const char* name;
    float points;
    std::vector<int> kills;
    // One entry per kill, in order. They are compared exactly, so each has to be the float nearest
    // to charge over target.
    std::vector<float> expectedFractions;
    int expectedCharge;
};

TEST_F(UltimateTest, EachKillChargesUncappedAndReportsTheFractionOfTheTarget) {
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    // Fractions follow the running charge: 60 / 100 = 0.6, then 130 / 100 = 1.3, not capped at 1.
    // With a target of 0 or below there is nothing to divide by, so 1 is reported while the points
    // still add up, 5 + 5 = 10.
    const ChargeCase cases[] = {
        {"target 100, kills of 60 and 70", 100, {60, 70}, {0.6f, 1.3f}, 130},
        {"a zero-point kill still reports", 100, {0}, {0.0f}, 0},
        {"no point target reads full", 0, {5, 5}, {1.0f, 1.0f}, 10},
        {"a negative point target reads full", -10, {5}, {1.0f}, 5},
    };
    auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<Quor::AI::EnemyController>();
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewUltimate();
        Equip(c.points, 8);
        for (int kill : c.kills) {
            enemy.SetPointValue(kill);
            // The death is only announced and the enemy itself stays, so one object can serve for
            // all kills with its point value changed in between.
            Quor::GameplayEvents::EnemyDeath(&enemy);
        }
        EXPECT_EQ(fractions, c.expectedFractions);
        EXPECT_EQ(ultimate->Charge(), c.expectedCharge);
    }
}

TEST_F(UltimateTest, SetChargeReportsTheFractionOfTheTarget) {
    Equip(200, 8);
    ultimate->SetCharge(50);
    ultimate->SetCharge(50);  // a repeat reports again
    // 50 of 200 is 0.25. Setting replaces the charge rather than adding to it, so the repeat
    // leaves it at 50.
    EXPECT_EQ(fractions, (std::vector<float>{0.25f, 0.25f}));
    EXPECT_EQ(ultimate->Charge(), 50);
}

TEST_F(UltimateTest, WithoutAPointTargetTheChargeReadsFullRatherThanNan) {
    // Equip isn't called, so the target is still 0, and 0 / 0 would be NaN.
    ultimate->SetCharge(0);
    EXPECT_EQ(ultimate->MaxCharge(), 0);
    EXPECT_EQ(fractions, std::vector<float>{1.0f});
}

// A gameplay controller authored with that finisher multiplier (none: the default).
Engine::GameObject* AuthoredGameplayController(std::optional<float> multiplier) {
    // Writes the controller as a template file into a scratch folder and loads it from there, so
    // the multiplier takes the same way in as authored content. Without a value the key is left
    // out and the component's default applies.
    nlohmann::json controller = {{"type", "GameplayController"}};
    if (multiplier) controller["ultimateFenwoKillPointMultiplier"] = *multiplier;
    const std::filesystem::path root = QuorTest::ScratchPath("ultimate_gameplay_controller");
    std::filesystem::create_directories(root);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before LoadTemplate reads it.
    std::ofstream(root / "controller.json") << nlohmann::json{{"name", "GameplayController"},
                                                              {"components", {controller}}}
                                                   .dump();
    Engine::Content::SetRoot(root);
    Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("controller"));
    // Put back before returning, because the caller loads the chainsaw template from the game's
    // content next.
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    std::filesystem::remove_all(root);
    return copy;
}

TEST_F(UltimateTest, AFinisherKillCountsByTheAuthoredMultiplierRounded) {
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    // The kill's points times the multiplier, rounded: the default of 2 makes 10 into 20, 1.5
    // gives 15, 1.25 gives 12.5 and so 13, and 0 gives nothing.
    const struct {
        std::optional<float> multiplier;
        int points;
        int expectedCharge;
    } cases[] = {{std::nullopt, 10, 20}, {1.5f, 10, 15}, {1.25f, 10, 13}, {0.0f, 10, 0}};
    auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<Quor::AI::EnemyController>();
    // Called once; the enemy stays in this state, so its death counts as a finisher in each of the
    // cases.
    enemy.StartFenwoKill();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier.value_or(-1.0f));
        Engine::GameObject* controller = AuthoredGameplayController(c.multiplier);
        ASSERT_NE(controller, nullptr);
        NewUltimate();
        Equip(100, 8);
        enemy.SetPointValue(c.points);
        Quor::GameplayEvents::EnemyDeath(&enemy);
        EXPECT_EQ(ultimate->Charge(), c.expectedCharge);
        // Removed at once, so that the next case's controller is the only one there when its kill
        // is counted.
        Engine::DestroyImmediate(*controller);
    }
}

TEST_F(UltimateTest, AFinisherKillCountsByTheMultiplierAndKillsCountNeitherWhileActiveNorWhileDisabled) {
    Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
    Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();  // multiplier 2
    Equip(100, 8);
    auto& enemy = Engine::GameObject::Create("Enemy").AddComponent<Quor::AI::EnemyController>();
    enemy.SetPointValue(10);
    Quor::GameplayEvents::EnemyDeath(&enemy);
    // Not a finisher yet, so the 10 points count once. The second death comes after StartFenwoKill
    // and adds 10 × 2, which makes 30.
    EXPECT_EQ(ultimate->Charge(), 10);
    enemy.StartFenwoKill();
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(ultimate->Charge(), 30);
    Quor::GameplayEvents::EnemyDeath(nullptr);  // nothing to read
    // Two reports for the two real kills: the null enemy neither charged nor reported.
    EXPECT_EQ(fractions, (std::vector<float>{0.1f, 0.3f}));
    ultimate->Activate();
    Quor::GameplayEvents::EnemyDeath(&enemy);
    EXPECT_EQ(ultimate->Charge(), 30);
    EXPECT_EQ(fractions.size(), 2u);
    // The object is switched off before Deactivate ends the active state. The last kill is
    // therefore ignored because the ultimate is disabled and not because it is running; had it
    // been heard, the charge would be 20 and not 0.
    ultimate->GetGameObject().SetActive(false);
    ultimate->Deactivate();
    Quor::GameplayEvents::EnemyDeath(&enemy);  // a disabled ultimate hears no kill
    EXPECT_EQ(ultimate->Charge(), 0);
}

// --- Activation and the chainsaw ---------------------------------------------------

class ChainsawTest : public UltimateTest {
protected:
    void SetUp() override {
        UltimateTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);  // exact in binary, so the steps add up to the duration
        // Subscribed for the whole test, so log shows the order in which start and end were
        // announced.
        started = Quor::GameplayEvents::UltimateStarted.Subscribe([this](UltimateType type) {
            EXPECT_EQ(type, UltimateType::Chainsaw);
            log.push_back("started");
        });
        ended = Quor::GameplayEvents::UltimateEnded.Subscribe([this](UltimateType) { log.push_back("ended"); });
        // A chainsaw of 0.5 s.
        Equip(100, 0.5f);
    }
    void Steps(int count) { Frames(count, kStep); }

    static constexpr double kStep = 1.0 / 64.0;
    // 32 × 1/64 s is the 0.5 s given to Equip in SetUp. The two have to be changed together.
    static constexpr int kDurationSteps = 32;
    std::vector<std::string> log;
    Engine::Subscription started;
    Engine::Subscription ended;
};

TEST_F(ChainsawTest, ActivationStartsTheHerosChainsawUntilTheDurationOfPhysicsTimeHasRun) {
    // More than the target of 100, and it raises the one report that the later checks count from.
    ultimate->SetCharge(130);
    ASSERT_EQ(fractions.size(), 1u);
    ultimate->Activate();
    EXPECT_TRUE(ultimate->UltimateActive());
    EXPECT_FLOAT_EQ(ultimate->ChainsawTimer(), 0.5f);
    EXPECT_EQ(hero->calls, std::vector<std::string>{"start"});
    // One step short of the duration: the mode still runs, and the charge is kept until it ends.
    Steps(kDurationSteps - 1);
    EXPECT_TRUE(ultimate->UltimateActive());
    EXPECT_EQ(ultimate->Charge(), 130);
    Steps(1);
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(ultimate->Charge(), 0);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(fractions.size(), 1u);  // the reset raises no charge update
    Steps(kDurationSteps);            // nothing more once ended
    EXPECT_EQ(hero->calls.size(), 2u);
    // One start and one end; the further 32 steps announced nothing.
    EXPECT_EQ(log.size(), 2u);
    ultimate->IncreaseUltimateCharge(40);  // charging again from 0
    EXPECT_EQ(ultimate->Charge(), 40);
    EXPECT_FLOAT_EQ(fractions.back(), 0.4f);
}

TEST_F(ChainsawTest, ASecondActivationWhileActiveChangesNothing) {
    // Replaces the logging subscription with a counter for this test. The counter is declared
    // before the subscription that captures it, so it outlives it.
    started.Reset();
    int starts = 0;
    auto counting = Quor::GameplayEvents::UltimateStarted.Subscribe([&](UltimateType) { ++starts; });
    // The charge is still 0 here: Activate doesn't ask for a full one.
    ultimate->Activate();
    Steps(kDurationSteps / 2);
    ultimate->Activate();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(hero->calls, std::vector<std::string>{"start"});
    // 16 + 16 steps make up the 0.5 s. Had the second call restarted the timer, 16 steps would be
    // left and the mode would still be active.
    Steps(kDurationSteps / 2);  // the first activation's duration still holds
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"start", "end"}));
}

TEST_F(ChainsawTest, AnActivationFromTheEndAnnouncementIsIgnoredAndTheModeEnds) {
    // Calls back into the ultimate while it is announcing its end. If that call were accepted, the
    // hero would get a second start and the mode would never finish, each end starting it anew.
    auto again = Quor::GameplayEvents::UltimateEnded.Subscribe([this](UltimateType) { ultimate->Activate(); });
    ultimate->Activate();
    Steps(kDurationSteps);
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
}

TEST_F(ChainsawTest, WithoutADurationTheChainsawEndsOnTheNextStep) {
    NewUltimate();
    // A duration of 0 has run out by the first physics step, so the hero still gets a matching
    // start and end.
    Equip(100, 0);
    ultimate->Activate();
    Steps(1);
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"start", "end"}));
}

TEST_F(ChainsawTest, AFighterThatIsNoHeroStillRunsTheUltimatesTimer) {
    auto& bare = Engine::GameObject::Create("Bare").AddComponent<Quor::Combat::Combatant>();
    bare.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    NewUltimate();
    // Built by hand because Equip would initialize the ultimate with the fixture's fighter, which
    // does have a chainsaw hero.
    auto item = Item(Gear{.base = {BaseAttribute{kPoints, 100}, BaseAttribute{kDuration, 0.5f}}});
    ultimate->Initialize(bare, *item);
    ultimate->Activate();
    Steps(kDurationSteps);
    EXPECT_FALSE(ultimate->UltimateActive());
    // The hero of the fixture must hear nothing, since it belongs to another fighter; start and
    // end are announced all the same.
    EXPECT_TRUE(hero->calls.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
}

// --- The authored template ------------------------------------------------------------

TEST_F(UltimateTest, TheAuthoredChainsawIsAChainsawUltimateWithItsKeys) {
    // Reads the copy made in SetUp without an Equip, so type, name and description come from the
    // template and not from an item.
    EXPECT_EQ(ultimate->GetUltimateType(), UltimateType::Chainsaw);
    EXPECT_EQ(ultimate->UltimateName(), "ultimate_chainsaw_name");
    EXPECT_EQ(ultimate->UltimateDescription(), "ultimate_chainsaw_desc");
    EXPECT_FALSE(ultimate->UltimateActive());
    EXPECT_EQ(ultimate->Charge(), 0);
}

}  // namespace
