#pragma once
// CurseType: what a curse strengthens on the enemies.

#include "engine/content/content_fwd.h"

#include <string>

namespace Quor::Combat::Curses {

enum class CurseType : int {
    None = 0,
    IncreaseEnemyHp = 1,
    IncreaseEnemyDamage = 2,
    IncreaseEnemyAttackSpeed = 3,
    IncreaseEnemyMoveSpeed = 4,
};

// The number of named values, None included.
inline constexpr int kCurseTypeCount = 5;

// The type's name for logs; a value outside the enum reads as its number.
std::string CurseTypeName(CurseType type);

void DescribeEnum(Engine::Content::EnumNames<CurseType>& names);

}  // namespace Quor::Combat::Curses
