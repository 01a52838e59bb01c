/*
 * Turns the authored ability rows into six weighted pools and draws offers from them. Construction
 * gathers the sources and fills the pools once; no method changes them afterwards, and draws work
 * on filtered copies. Validity is asked of the combatant again at each draw, so a tier gained
 * between two offers counts at once. Level-up sets first choose a pool and may remove drawn
 * entries from a copy, while the other offers are single draws. Missing data leads to empty pools
 * or None rather than to an exception.
 */
#include "abilities/offering/ability_selector.h"

#include "abilities/offering/weapon_ability_compatibility.h"
#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "engine/log/log.h"
#include "engine/object/programming_error.h"
#include "engine/random/random.h"
#include "gameplay/gameplay_controller.h"

#include <algorithm>
#include <array>
#include <set>

namespace Quor {

namespace {

using Combat::CombatAbilityType;

// The per-pool weights of a row, in the order starter, level-up, angel,
// devil, Gizmet minor, Gizmet major.
std::array<std::int32_t, 6> PoolWeights(const AbilityWeightData& row) {
    // The order has to match the pool array in BuildPoolsFromChapterData, which pairs weights and
    // pools by index.
    return {row.starterAbilityWeight, row.levelUpWeight,    row.angelWeight,
            row.devilWeight,          row.gizmetMinorWeight, row.gizmetMajorWeight};
}

// The game's sources: the installed chapter and weapon source, the gameplay
// controller's unlock data.
AbilitySelector::PoolSources GameSources() {
    AbilitySelector::PoolSources sources;
    if (const GameplayController* gameplay = GameplayController::Instance())
        sources.unlockData = gameplay->UnlockedAbilityData().get();
    const IAbilityOfferingSource* game = IAbilityOfferingSource::Installed();
    if (!game) return sources;
    sources.selectedChapterId = game->SelectedChapterId();
    sources.chapterIds = game->ChapterIds();
    // WeaponCompatibleAbilities instantiates a weapon template, so the answers are gathered once
    // per weapon here instead of once per row. The set is a union: one accepting weapon is enough.
    std::set<CombatAbilityType> accepted;
    for (const auto& weapon : game->EquippedWeapons())
        if (weapon)
            for (CombatAbilityType type : WeaponCompatibleAbilities(*weapon)) accepted.insert(type);
    sources.weaponAccepts = [accepted = std::move(accepted)](CombatAbilityType type) { return accepted.contains(type); };
    return sources;
}

}  // namespace

AbilitySelector::AbilitySelector(Combat::Combatant* combatant) : AbilitySelector(combatant, GameSources()) {}

AbilitySelector::AbilitySelector(Combat::Combatant* combatant, const PoolSources& sources) {
    if (combatant) playerCombatant = combatant;
    else Engine::Log::Warning("Player Combatant is null!");
    // BuildPoolsFromChapterData dereferences the chapter id unchecked, so this test has to come
    // first.
    if (sources.selectedChapterId) BuildPoolsFromChapterData(sources);
}

std::size_t AbilitySelector::GetChapterIndex(int selectedChapterId, const std::vector<int>& chapterIds) {
    const auto found = std::find(chapterIds.begin(), chapterIds.end(), selectedChapterId);
    return static_cast<std::size_t>(found - chapterIds.begin());
}

void AbilitySelector::BuildPoolsFromChapterData(const PoolSources& sources) {
    if (!sources.unlockData) return;
    const auto& chapters = sources.unlockData->unlockedAbilities;
    if (chapters.empty()) return;
    const std::size_t index = GetChapterIndex(*sources.selectedChapterId, sources.chapterIds);
    // Clamping covers chapters without a row list as well as an id that was not found. With ids
    // 10, 20, 30 and three lists, id 20 gives index 1 and the rows of chapters 0 and 1; an unknown
    // id gives index 3, clamped to 2, so all three lists count.
    const std::size_t last = std::min(index, chapters.size() - 1);

    const std::array<Pool*, 6> pools = {&starterAbilityPool, &levelUpPool,     &angelPool,
                                        &devilPool,          &gizmetMinorPool, &gizmetMajorPool};
    std::array<Pool, 6> weaponEntries;
    for (std::size_t chapter = 0; chapter <= last; ++chapter) {
        for (const AbilityWeightData& row : chapters[chapter].chapterAbilities) {
            const auto ability = static_cast<CombatAbilityType>(row.ability);
            const auto weights = PoolWeights(row);
            for (std::size_t pool = 0; pool < pools.size(); ++pool) {
                // One row can feed several pools: weights 0, 10, 0, 0, 5, 0 put it in the level-up
                // pool with 10 and the minor Gizmet pool with 5. A kind listed by two chapters
                // gets two entries, and its chances add up.
                if (weights[pool] <= 0) continue;
                (row.isWeaponAbility ? weaponEntries[pool] : *pools[pool]).push_back({ability, weights[pool]});
            }
        }
    }
    // Weapon abilities no equipped weapon accepts are dropped; the rest
    // follow the other abilities, in row order.
    for (std::size_t pool = 0; pool < pools.size(); ++pool) {
        Pool& weapons = weaponEntries[pool];
        // Walking backwards lets erase shift only entries already checked. For three entries the
        // index runs 2, 1, 0, and testing before the decrement ends the loop without using a
        // wrapped unsigned value.
        for (std::size_t i = weapons.size(); i-- > 0;) {
            if (!sources.weaponAccepts || !sources.weaponAccepts(weapons[i].ability))
                weapons.erase(weapons.begin() + static_cast<std::ptrdiff_t>(i));
        }
        pools[pool]->insert(pools[pool]->end(), weapons.begin(), weapons.end());
    }
}

// With no data the limit is 0, so IsValid fails even for a kind not yet held, and draws give None.
int AbilitySelector::AbilityEquipLimit(CombatAbilityType type) const {
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    return data ? data->GetLimit(type) : 0;
}

std::string AbilitySelector::GetFormattedAbilityString(CombatAbilityType type) const {
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    return data ? data->GetDisplayName(type) : std::string();
}

// Without a fighter nothing is held, so every kind below its limit is valid.
bool AbilitySelector::IsValid(CombatAbilityType type) const {
    const Combat::Combatant* combatant = playerCombatant.Get();
    const int tier = combatant ? combatant->GetAbilityCount(type, false) : 0;
    return tier < AbilityEquipLimit(type);
}

AbilitySelector::Pool AbilitySelector::GetValidAbilitiesAndWeightFromOddsArray(const Pool& pool,
                                                                               float& totalWeight) const {
    Pool valid;
    totalWeight = 0.0f;
    for (const AbilityOddsEntry& entry : pool) {
        if (!IsValid(entry.ability)) continue;
        valid.push_back(entry);
        totalWeight += static_cast<float>(entry.weight);
    }
    return valid;
}

// Walks the running sum until it passes the roll. With weights 10, 30 and 60 a roll of 25 passes
// over 10 and stops at 40, the second entry. With nothing valid the loop has no entries and None
// is returned.
CombatAbilityType AbilitySelector::GetValidAbilityFromOddsArray(const Pool& pool) const {
    float total = 0.0f;
    const Pool valid = GetValidAbilitiesAndWeightFromOddsArray(pool, total);
    const float roll = Engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (const AbilityOddsEntry& entry : valid) {
        sum += static_cast<float>(entry.weight);
        if (sum > roll) return entry.ability;
    }
    return CombatAbilityType::None;
}

bool AbilitySelector::CanGenerateNonDuplicateAbilitySet(const Pool& pool, int amount) const {
    const auto valid = std::count_if(pool.begin(), pool.end(),
                                     [this](const AbilityOddsEntry& entry) { return IsValid(entry.ability); });
    return valid >= amount;
}

std::vector<CombatAbilityType> AbilitySelector::GenerateNonDuplicateLevelUpAbilitySet(int amount,
                                                                                   const Pool& pool) const {
    std::vector<CombatAbilityType> set;
    // The caller has counted at least amount valid entries, so a pool of exactly that size is
    // valid throughout and is given in pool order without a roll.
    if (pool.size() == static_cast<std::size_t>(amount)) {
        for (const AbilityOddsEntry& entry : pool) set.push_back(entry.ability);
        return set;
    }
    Pool copy = pool;
    for (int i = 0; i < amount; ++i) {
        const CombatAbilityType drawn = GetValidAbilityFromOddsArray(copy);
        set.push_back(drawn);
        // None stays in the set, keeping its length at amount.
        if (drawn == CombatAbilityType::None) continue;
        const auto first = std::find_if(copy.begin(), copy.end(),
                                        [drawn](const AbilityOddsEntry& entry) { return entry.ability == drawn; });
        if (first != copy.end()) copy.erase(first);
    }
    return set;
}

const AbilitySelector::Pool& AbilitySelector::LevelUpSourcePool() const {
    const GameplayController* gameplay = GameplayController::Instance();
    const int level = gameplay ? gameplay->PlayerLevel() : 1;
    return level == 1 ? starterAbilityPool : levelUpPool;
}

std::vector<CombatAbilityType> AbilitySelector::GetLevelUpAbilitySet(int amount, bool uniqueSet) const {
    if (amount < 0)
        throw Engine::ProgrammingError("An ability set needs a count of 0 or more (Parameter 'amount')");
    const Pool& pool = LevelUpSourcePool();
    if (uniqueSet && CanGenerateNonDuplicateAbilitySet(pool, amount))
        return GenerateNonDuplicateLevelUpAbilitySet(amount, pool);
    std::vector<CombatAbilityType> set;
    for (int i = 0; i < amount; ++i) set.push_back(GetValidAbilityFromOddsArray(pool));
    return set;
}

// None of these single draws takes anything out of its pool, so two in a row can give the same
// ability.
CombatAbilityType AbilitySelector::GetValidAngelAbility() const { return GetValidAbilityFromOddsArray(angelPool); }
CombatAbilityType AbilitySelector::GetValidDevilAbility() const { return GetValidAbilityFromOddsArray(devilPool); }
CombatAbilityType AbilitySelector::GetValidMinorGizmetAbility() const {
    return GetValidAbilityFromOddsArray(gizmetMinorPool);
}
CombatAbilityType AbilitySelector::GetValidMajorGizmetAbility() const {
    return GetValidAbilityFromOddsArray(gizmetMajorPool);
}

}  // namespace Quor
