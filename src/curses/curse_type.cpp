/*
 * Keeps the two hand-written lists that tie curse types to their names, one for logs and one for
 * the content system. A new enumerator needs an entry in both.
 */
#include "curses/curse_type.h"

#include "engine/content/value_decoders.h"

namespace Quor::Combat::Curses {

std::string CurseTypeName(CurseType type) {
    switch (type) {
        case CurseType::None: return "None";
        case CurseType::IncreaseEnemyHp: return "IncreaseEnemyHp";
        case CurseType::IncreaseEnemyDamage: return "IncreaseEnemyDamage";
        case CurseType::IncreaseEnemyAttackSpeed: return "IncreaseEnemyAttackSpeed";
        case CurseType::IncreaseEnemyMoveSpeed: return "IncreaseEnemyMoveSpeed";
    }
    // Reached by values outside the enum: a type cast from 7 reads as "7".
    return std::to_string(static_cast<int>(type));
}

void DescribeEnum(Engine::Content::EnumNames<CurseType>& names) {
    names.Add("None", CurseType::None)
        .Add("IncreaseEnemyHp", CurseType::IncreaseEnemyHp)
        .Add("IncreaseEnemyDamage", CurseType::IncreaseEnemyDamage)
        .Add("IncreaseEnemyAttackSpeed", CurseType::IncreaseEnemyAttackSpeed)
        .Add("IncreaseEnemyMoveSpeed", CurseType::IncreaseEnemyMoveSpeed);
}

}  // namespace Quor::Combat::Curses
