/*
 * Maps a sound category to its declared name. The switch has no default case, so a compiler with
 * switch warnings enabled can point out a newly added category that lacks a name.
 */
#include "server/local_config/sfx_category.h"

namespace Quor::Audio {

std::string SfxCategoryName(SfxCategory category) {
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
    // Reached only by a value cast from outside the declared range: 42 yields "42".
    return std::to_string(static_cast<int>(category));
}

}  // namespace Quor::Audio
