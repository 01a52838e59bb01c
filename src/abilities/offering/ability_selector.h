#pragma once
// AbilitySelector: which run abilities the hero is offered during one run.
// Six weighted pools (the starter pool for the choice at run level 1, the
// level-up pool, the angel and devil pools, the minor and major Gizmet
// pools) are built once, when the hero is handed to the gameplay controller,
// from the authored ability lists of the selected chapter and of every
// chapter before it, keeping weapon abilities only while an equipped weapon
// accepts them. Every draw filters its pool again by what the hero holds, so
// an ability at its tier limit is never offered.
//
// A plain object; the gameplay controller makes one per hero and the in-run
// screens read it there. Draws go through Engine::Random.

#include "abilities/offering/ability_offering_source.h"
#include "gameplay/chapter_ability_unlock_data.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quor::Combat {
class Combatant;
}

namespace Quor {

struct AbilityOddsEntry {
    Combat::CombatAbilityType ability = Combat::CombatAbilityType::None;
    std::int32_t weight = 0;
    bool operator==(const AbilityOddsEntry&) const = default;
};

class AbilitySelector {
public:
    using Pool = std::vector<AbilityOddsEntry>;

    // What the pools are built from.
    struct PoolSources {
        // The chapter of the run; none builds no pools.
        std::optional<int> selectedChapterId;
        // The ids of the game's chapters, in catalogue order.
        std::vector<int> chapterIds;
        // One list of rows per chapter, in chapter order; nullptr: no rows.
        const ChapterAbilityUnlockData* unlockData = nullptr;
        // Whether an equipped weapon accepts the weapon ability; unset: none does.
        std::function<bool(Combat::CombatAbilityType)> weaponAccepts;
    };

    // From the game: the installed IAbilityOfferingSource (selected chapter,
    // chapters, equipped weapons) and the gameplay controller's unlock data.
    // A null combatant logs the warning "Player Combatant is null!".
    explicit AbilitySelector(Combat::Combatant* playerCombatant);
    AbilitySelector(Combat::Combatant* playerCombatant, const PoolSources& sources);

    // The offering of a level-up screen: amount abilities from the starter
    // pool at run level 1, else from the level-up pool; without repeats when
    // uniqueSet and the pool has at least amount valid entries, otherwise
    // amount independent draws (repeats and None possible). A negative
    // amount is a programming error.
    std::vector<Combat::CombatAbilityType> GetLevelUpAbilitySet(int amount, bool uniqueSet) const;
    // One weighted draw from the named pool; None when nothing can be drawn.
    Combat::CombatAbilityType GetValidAngelAbility() const;
    Combat::CombatAbilityType GetValidDevilAbility() const;
    Combat::CombatAbilityType GetValidMinorGizmetAbility() const;
    Combat::CombatAbilityType GetValidMajorGizmetAbility() const;

    // The kind's tier limit from the game's ability data (0 without it).
    int AbilityEquipLimit(Combat::CombatAbilityType type) const;
    // The kind's display name from the game's ability data ("" without it).
    std::string GetFormattedAbilityString(Combat::CombatAbilityType type) const;

    // The pools as built, in draw order.
    const Pool& StarterAbilityPool() const { return starterAbilityPool; }
    const Pool& LevelUpPool() const { return levelUpPool; }
    const Pool& AngelPool() const { return angelPool; }
    const Pool& DevilPool() const { return devilPool; }
    const Pool& GizmetMinorPool() const { return gizmetMinorPool; }
    const Pool& GizmetMajorPool() const { return gizmetMajorPool; }

    // The position of the selected chapter in the list; the list's length when absent.
    static std::size_t GetChapterIndex(int selectedChapterId, const std::vector<int>& chapterIds);

private:
    void BuildPoolsFromChapterData(const PoolSources& sources);
    // The hero's tier of the kind is below its limit.
    bool IsValid(Combat::CombatAbilityType type) const;
    // The valid entries in pool order, and their weight sum.
    Pool GetValidAbilitiesAndWeightFromOddsArray(const Pool& pool, float& totalWeight) const;
    Combat::CombatAbilityType GetValidAbilityFromOddsArray(const Pool& pool) const;
    bool CanGenerateNonDuplicateAbilitySet(const Pool& pool, int amount) const;
    std::vector<Combat::CombatAbilityType> GenerateNonDuplicateLevelUpAbilitySet(int amount, const Pool& pool) const;
    const Pool& LevelUpSourcePool() const;

    Engine::Ref<Combat::Combatant> playerCombatant;
    Pool starterAbilityPool;
    Pool levelUpPool;
    Pool angelPool;
    Pool devilPool;
    Pool gizmetMinorPool;
    Pool gizmetMajorPool;
};

}  // namespace Quor
