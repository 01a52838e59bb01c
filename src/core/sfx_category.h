#pragma once
// The sound categories: each is paused and scaled in volume on its own.
// MusicStinger effects play through the music mixer group, every other
// category through the sound group.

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
inline std::string SfxCategoryName(SfxCategory category) {
    switch (category) {
        case SfxCategory::Generic: return "Generic";
        case SfxCategory::Menu: return "Menu";
        case SfxCategory::VoiceOver: return "VoiceOver";
        case SfxCategory::PlayerWeapon: return "PlayerWeapon";
        case SfxCategory::Impact: return "Impact";
        case SfxCategory::EnemyAttack: return "EnemyAttack";
        case SfxCategory::Enemy: return "Enemy";
        case SfxCategory::Player: return "Player";
        case SfxCategory::Item: return "Item";
        case SfxCategory::Level: return "Level";
        case SfxCategory::MusicStinger: return "MusicStinger";
    }
    return std::to_string(static_cast<int>(category));
}

}  // namespace Quor::Audio
