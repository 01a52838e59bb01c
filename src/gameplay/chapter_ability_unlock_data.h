#pragma once
// The run abilities each chapter unlocks for the ability offering: one list
// of weighted ability rows per chapter, in chapter order. A run of chapter k
// offers the rows of chapters 0 to k. Abilities are authored by number.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <cstdint>
#include <vector>

namespace Quor {

struct AbilityWeightData {
    std::int32_t ability = 0;  // the ability's kind number
    bool isWeaponAbility = false;
    std::int32_t starterAbilityWeight = 0;
    std::int32_t levelUpWeight = 0;
    std::int32_t devilWeight = 0;
    std::int32_t angelWeight = 0;
    std::int32_t gizmetMinorWeight = 0;
    std::int32_t gizmetMajorWeight = 0;

    AbilityWeightData() = default;
    AbilityWeightData(std::int32_t ability, bool isWeaponAbility, std::int32_t starter, std::int32_t levelUp,
                      std::int32_t devil, std::int32_t angel, std::int32_t gizmetMinor, std::int32_t gizmetMajor)
        : ability(ability),
          isWeaponAbility(isWeaponAbility),
          starterAbilityWeight(starter),
          levelUpWeight(levelUp),
          devilWeight(devil),
          angelWeight(angel),
          gizmetMinorWeight(gizmetMinor),
          gizmetMajorWeight(gizmetMajor) {}
    static void Describe(Engine::Content::TypeBuilder<AbilityWeightData>& type);
};

struct ChapterAbilityWeightData {
    std::vector<AbilityWeightData> chapterAbilities;

    ChapterAbilityWeightData() = default;
    explicit ChapterAbilityWeightData(std::vector<AbilityWeightData> abilities) : chapterAbilities(std::move(abilities)) {}
    static void Describe(Engine::Content::TypeBuilder<ChapterAbilityWeightData>& type);
};

class ChapterAbilityUnlockData : public Engine::DataAsset {
public:
    std::vector<ChapterAbilityWeightData> unlockedAbilities;
    static void Describe(Engine::Content::TypeBuilder<ChapterAbilityUnlockData>& type);
};

}  // namespace Quor
