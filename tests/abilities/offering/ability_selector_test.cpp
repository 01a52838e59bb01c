// The run's ability offering: pools built from the chapter lists up to the
// selected chapter, weapon abilities kept only for an equipped weapon, draws
// that skip what the hero holds at its limit, and the level-up sets.
// Random draws are scripted: a weighted draw takes one Range(0, total).

#include "abilities/offering/ability_selector.h"

#include "gameplay/gameplay_controller.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/random/random.h"
#include "gameplay/ability_config.h"
#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "combat/health.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Quor {
namespace {

using Combat::CombatAbilityType;
using Engine::Log::Level;
using T = CombatAbilityType;
using Types = std::vector<CombatAbilityType>;

constexpr T A = T::DamageBoost;        // limit 2
constexpr T B = T::AttackSpeedBoost;   // limit 1
constexpr T C = T::MaxHealthIncrease;  // limit 3
constexpr T D = T::CritMaster;         // limit 1
constexpr T W = T::FrontShotShotgun;   // limit 3, a weapon ability
constexpr T X = T::Headshot;           // no row in the ability data

AbilityWeightData Row(T type, int starter, int levelUp, bool weapon = false) {
    return AbilityWeightData(static_cast<int>(type), weapon, starter, levelUp, 0, 0, 0, 0);
}

class AbilitySelectorTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AbilityConfig table;
        table.abilityData.clear();
        for (auto [type, limit] : {std::pair{A, 2}, {B, 1}, {C, 3}, {D, 1}, {W, 3}}) {
            AbilityConfig::AbilityData row;
            row.type = type;
            row.limit = limit;
            row.stringKey = "test_ability_name";
            table.abilityData.push_back(row);
        }
        abilityData = std::make_unique<Combat::CombatAbilityData>(&table);
        Combat::CombatAbilityData::Install(abilityData.get());
        gameplay = &Engine::GameObject::Create("GameplayController").AddComponent<GameplayController>();
        Engine::GameObject& hero = Engine::GameObject::Create("Hero");
        hero.AddComponent<Combat::Health>();
        combatant = &hero.AddComponent<Combat::Combatant>();
    }
    void TearDown() override {
        Engine::Random::ClearScript();
        abilityData.reset();
        EngineFixture::TearDown();
    }

    // One chapter (id 1) whose list is rows, that chapter selected.
    AbilitySelector::PoolSources OneChapter(std::vector<AbilityWeightData> rows) {
        unlocks.unlockedAbilities = {ChapterAbilityWeightData(std::move(rows))};
        AbilitySelector::PoolSources sources;
        sources.selectedChapterId = 1;
        sources.chapterIds = {1};
        sources.unlockData = &unlocks;
        return sources;
    }
    void Hold(T type, int tiers) {
        for (int i = 0; i < tiers; ++i) combatant->AddCombatAbility(type, 0.0f, true);
    }
    static std::vector<T> Abilities(const AbilitySelector::Pool& pool) {
        std::vector<T> types;
        for (const AbilityOddsEntry& entry : pool) types.push_back(entry.ability);
        return types;
    }

    Engine::Log::CaptureSink sink;
    std::unique_ptr<Combat::CombatAbilityData> abilityData;
    ChapterAbilityUnlockData unlocks;
    GameplayController* gameplay = nullptr;
    Combat::Combatant* combatant = nullptr;
};

TEST_F(AbilitySelectorTest, PoolsTakeRowsWithPositiveWeightsNonWeaponFirstThenTheAcceptedWeaponAbilities) {
    auto sources = OneChapter({
        Row(W, 5, 5, true),
        AbilityWeightData(static_cast<int>(A), false, 3, 0, -1, 2, 0, 7),
        Row(T::FrontShotAssaultRifle, 5, 5, true),  // no equipped weapon accepts it
        AbilityWeightData(static_cast<int>(B), false, 0, 0, 0, 0, 0, 0),  // enters no pool
        Row(C, 1, 4),
    });
    sources.weaponAccepts = [](T type) { return type == W; };
    const AbilitySelector selector(combatant, sources);
    EXPECT_EQ(selector.StarterAbilityPool(), (AbilitySelector::Pool{{A, 3}, {C, 1}, {W, 5}}));
    EXPECT_EQ(selector.LevelUpPool(), (AbilitySelector::Pool{{C, 4}, {W, 5}}));
    EXPECT_EQ(selector.AngelPool(), (AbilitySelector::Pool{{A, 2}}));
    EXPECT_TRUE(selector.DevilPool().empty());
    EXPECT_TRUE(selector.GizmetMinorPool().empty());
    EXPECT_EQ(selector.GizmetMajorPool(), (AbilitySelector::Pool{{A, 7}}));

    // Without an equipped weapon no weapon ability is offered anywhere.
    sources.weaponAccepts = nullptr;
    const AbilitySelector unarmed(combatant, sources);
    EXPECT_EQ(Abilities(unarmed.StarterAbilityPool()), (std::vector<T>{A, C}));
}

TEST_F(AbilitySelectorTest, ARunOfAChapterOffersTheListsUpToItsOwnAndAnUnlistedChapterOffersThemAll) {
    unlocks.unlockedAbilities = {ChapterAbilityWeightData({Row(A, 1, 1)}), ChapterAbilityWeightData(std::vector<AbilityWeightData>{}),
                                 ChapterAbilityWeightData({Row(C, 1, 1)})};
    AbilitySelector::PoolSources sources;
    sources.chapterIds = {10, 20, 30};
    sources.unlockData = &unlocks;
    const struct {
        std::optional<int> selected;
        std::vector<T> starter;
    } cases[] = {
        {10, {A}},
        {20, {A}},  // an empty list adds nothing
        {30, {A, C}},
        {99, {A, C}},          // not in the chapter list: every list
        {std::nullopt, {}},    // no selected chapter: no pools
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.value_or(-1));
        sources.selectedChapterId = c.selected;
        EXPECT_EQ(Abilities(AbilitySelector(combatant, sources).StarterAbilityPool()), c.starter);
    }
    EXPECT_EQ(AbilitySelector::GetChapterIndex(99, {10, 20, 30}), 3u);
    EXPECT_EQ(AbilitySelector::GetChapterIndex(20, {10, 20, 30}), 1u);
}

TEST_F(AbilitySelectorTest, RunLevelOneDrawsFromTheStarterPoolAndLaterLevelsFromTheLevelUpPool) {
    const AbilitySelector selector(combatant, OneChapter({Row(A, 1, 0), Row(C, 0, 1)}));
    Engine::Random::Script({0.5});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{A}));
    gameplay->SetPlayerLevelForResume(2, 0);
    Engine::Random::Script({0.5});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{C}));
    gameplay->SetPlayerLevelForResume(7, 0);
    Engine::Random::Script({0.5});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{C}));
}

// Weights A 2, B 3, C 5 (total 10): a roll picks the first entry whose
// running sum is above it.
TEST_F(AbilitySelectorTest, AWeightedDrawTakesTheFirstRunningSumAboveTheRollAndNoneAtTheTotal) {
    const AbilitySelector selector(combatant, OneChapter({Row(A, 2, 0), Row(B, 3, 0), Row(C, 5, 0)}));
    const struct {
        double roll;
        T drawn;
    } cases[] = {{0.0, A}, {1.99, A}, {2.0, B}, {4.99, B}, {5.0, C}, {9.99, C}, {10.0, T::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        Engine::Random::Script({c.roll});
        EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{c.drawn}));
    }
}

TEST_F(AbilitySelectorTest, AnAbilityAtItsTierLimitIsNeverDrawnInAnyPool) {
    const AbilitySelector selector(combatant, OneChapter({AbilityWeightData(static_cast<int>(A), false, 5, 5, 5, 5, 5, 5),
                                                          AbilityWeightData(static_cast<int>(C), false, 5, 5, 5, 5, 5, 5)}));
    Hold(A, 1);  // below its limit of 2
    Engine::Random::Script({1.0});
    EXPECT_EQ(selector.GetValidAngelAbility(), A);
    Hold(A, 1);  // at its limit: only C is left, with the whole range
    for (auto draw : {&AbilitySelector::GetValidAngelAbility, &AbilitySelector::GetValidDevilAbility,
                      &AbilitySelector::GetValidMinorGizmetAbility, &AbilitySelector::GetValidMajorGizmetAbility}) {
        Engine::Random::Script({0.0});
        EXPECT_EQ((selector.*draw)(), C);
    }
    Engine::Random::Script({0.0, 4.0, 0.0});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(3, false), (Types{C, C, C}));
    Hold(C, 3);
    Engine::Random::Script({0.0});
    EXPECT_EQ(selector.GetValidAngelAbility(), T::None);
}

TEST_F(AbilitySelectorTest, AnAbilityWithoutAbilityDataHasLimitZeroAndIsNeverDrawn) {
    const AbilitySelector selector(combatant, OneChapter({Row(X, 5, 5), Row(A, 5, 5)}));
    EXPECT_EQ(selector.AbilityEquipLimit(X), 0);
    EXPECT_TRUE(sink.Contains(Level::Error, "Unhandled combat ability type: Headshot"));
    Engine::Random::Script({0.0});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{A}));
    // Without the game's ability data every limit is 0.
    abilityData.reset();
    Engine::Random::Script({0.0});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{T::None}));
}

TEST_F(AbilitySelectorTest, LevelUpSets) {
    const struct {
        const char* name;
        std::vector<AbilityWeightData> rows;
        int heldAtLimit;  // tiers of B held (its limit is 1)
        bool unique;
        std::vector<double> rolls;
        Types expected;
    } cases[] = {
        // Exactly three entries, all valid: all three in pool order, no draw.
        {"exactly three entries", {Row(C, 1, 0), Row(A, 9, 0), Row(B, 1, 0)}, 0, true, {}, {C, A, B}},
        // Four entries: each draw removes the first entry of the drawn kind from the copy.
        {"four entries", {Row(A, 1, 0), Row(B, 1, 0), Row(C, 1, 0), Row(D, 1, 0)}, 0, true,
         {0.0, 0.0, 0.0}, {A, B, C}},
        {"four entries, the last first", {Row(A, 1, 0), Row(B, 1, 0), Row(C, 1, 0), Row(D, 1, 0)}, 0, true,
         {3.5, 2.5, 0.5}, {D, C, A}},
        // Two of three entries valid: three independent draws, repeats allowed.
        {"two valid entries", {Row(A, 1, 0), Row(B, 1, 0), Row(C, 1, 0)}, 1, true, {0.0, 0.0, 1.5}, {A, A, C}},
        // Not asked unique: independent draws even with enough entries.
        {"not unique", {Row(A, 1, 0), Row(B, 1, 0), Row(C, 1, 0)}, 0, false, {0.0, 0.0, 0.0}, {A, A, A}},
        // The same ability listed twice counts twice and can be drawn twice.
        {"one kind in two rows", {Row(A, 1, 0), Row(A, 1, 0), Row(C, 1, 0), Row(D, 1, 0)}, 0, true,
         {0.0, 0.0, 1.5}, {A, A, D}},
        {"empty pool", {}, 0, true, {0.0, 0.0, 0.0}, {T::None, T::None, T::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& hero = Engine::GameObject::Create("Hero");
        hero.AddComponent<Combat::Health>();
        combatant = &hero.AddComponent<Combat::Combatant>();
        Hold(B, c.heldAtLimit);
        const AbilitySelector selector(combatant, OneChapter(c.rows));
        Engine::Random::Script(c.rolls);
        EXPECT_EQ(selector.GetLevelUpAbilitySet(3, c.unique), c.expected);
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
        Engine::Random::ClearScript();
    }
}

TEST_F(AbilitySelectorTest, SetSizesZeroLargeAndNegative) {
    const AbilitySelector selector(combatant, OneChapter({Row(A, 1, 0), Row(C, 1, 0)}));
    EXPECT_TRUE(selector.GetLevelUpAbilitySet(0, true).empty());
    // Far more than the pool holds: independent draws, each valid.
    const Types many = selector.GetLevelUpAbilitySet(500, true);
    ASSERT_EQ(many.size(), 500u);
    EXPECT_EQ(std::set<T>(many.begin(), many.end()), (std::set<T>{A, C}));
    EXPECT_THROW((void)selector.GetLevelUpAbilitySet(-1, true), Engine::ProgrammingError);
}

TEST_F(AbilitySelectorTest, ANullCombatantWarnsAndEveryKindBelowItsLimitStaysValid) {
    const AbilitySelector selector(nullptr, OneChapter({Row(A, 1, 0)}));
    EXPECT_TRUE(sink.Contains(Level::Warning, "Player Combatant is null!"));
    Engine::Random::Script({0.5});
    EXPECT_EQ(selector.GetLevelUpAbilitySet(1, false), (Types{A}));
    // A destroyed hero reads the same way.
    const AbilitySelector held(combatant, OneChapter({Row(B, 1, 0)}));
    Hold(B, 1);
    Engine::DestroyImmediate(combatant->GetGameObject());
    Engine::Random::Script({0.5});
    EXPECT_EQ(held.GetLevelUpAbilitySet(1, false), (Types{B}));
}

TEST_F(AbilitySelectorTest, TheDisplayNameComesFromTheAbilityData) {
    const AbilitySelector selector(combatant, OneChapter({}));
    // A key the string tables lack reads as the key between dashes.
    EXPECT_EQ(selector.GetFormattedAbilityString(A), "-test_ability_name-");
    EXPECT_EQ(selector.GetFormattedAbilityString(X), "");
    abilityData.reset();
    EXPECT_EQ(selector.GetFormattedAbilityString(A), "");
}

}  // namespace
}  // namespace Quor
