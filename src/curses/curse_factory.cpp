/*
 * Maps each curse type to its class and hands every new curse the installed retriever's config. A
 * type without a class is logged and gives a null pointer, which callers must expect.
 */
#include "curses/curse_factory.h"

#include "curses/curse_data_retriever.h"
#include "curses/enemy_hp_curse.h"
#include "curses/enemy_stat_curses.h"
#include "engine/log/log.h"

namespace Quor::Combat::Curses {

namespace {
std::shared_ptr<const CurseConfig> GameConfig() {
    const CurseDataRetriever* data = CurseDataRetriever::Instance();
    // The returned copy shares ownership, so a curse can outlive the retriever. A null result
    // makes EnemyCurse use a default config.
    return data ? data->SharedConfig() : nullptr;
}
}  // namespace

std::unique_ptr<ICurse> CurseFactory::Create(CurseType type) {
    switch (type) {
        case CurseType::IncreaseEnemyHp: return std::make_unique<IncreaseEnemyHpCurse>(GameConfig());
        case CurseType::IncreaseEnemyDamage: return std::make_unique<IncreaseEnemyDamageCurse>(GameConfig());
        case CurseType::IncreaseEnemyAttackSpeed: return std::make_unique<IncreaseEnemyAttackSpeedCurse>(GameConfig());
        case CurseType::IncreaseEnemyMoveSpeed: return std::make_unique<IncreaseEnemyMoveSpeedCurse>(GameConfig());
        case CurseType::None: break;
    }
    Engine::Log::Error("Unhandled curse type: {0}", CurseTypeName(type));
    return nullptr;
}

}  // namespace Quor::Combat::Curses
