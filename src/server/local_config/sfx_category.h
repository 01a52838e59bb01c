#pragma once
// The sound categories: each is paused and scaled in volume on its own.

#include <array>
#include <string>

namespace Quor::Audio {

enum class SfxCategory : int {
    Generic = 0,
    Menu = 1,
    VoiceOver = 2,
    PlayerWeapon = 3,
    Impact = 4,
    EnemyAttack = 5,
    Enemy = 6,
    Player = 7,
    Item = 8,
    Level = 9,
    MusicStinger = 10,
};

// Every category in declared order.
inline constexpr std::array<SfxCategory, 11> kAllSfxCategories = {
    SfxCategory::Generic, SfxCategory::Menu,  SfxCategory::VoiceOver, SfxCategory::PlayerWeapon,
    SfxCategory::Impact,  SfxCategory::EnemyAttack, SfxCategory::Enemy, SfxCategory::Player,
    SfxCategory::Item,    SfxCategory::Level, SfxCategory::MusicStinger,
};

// The declared name; the number for a value outside the declaration.
std::string SfxCategoryName(SfxCategory category);

}  // namespace Quor::Audio
