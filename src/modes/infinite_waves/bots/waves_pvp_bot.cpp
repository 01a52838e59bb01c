/*
 * Keeps one bot's values and sends curses in its name through the GameplayController instance.
 * Init comes first, since a curse carries the name and id it stores.
 */
#include "modes/infinite_waves/bots/waves_pvp_bot.h"

#include "curses/curse_controller.h"
#include "engine/random/random.h"
#include "gameplay/gameplay_controller.h"

namespace Quor {

void WavesPvpBot::Init(std::string botId, std::string name, std::int32_t startingHealth, std::int32_t skillLvl,
                       float minWaveClearTime, float maxWaveClearTime, std::int32_t aggression) {
    id = std::move(botId);
    botName = std::move(name);
    health = startingHealth;
    maxHealth = startingHealth;
    skill = skillLvl;
    minClearTime = minWaveClearTime;
    maxClearTime = maxWaveClearTime;
    botAggression = aggression;
    isAlive = true;
}

void WavesPvpBot::SendRandomCurse() {
    using Combat::Curses::CurseType;
    // The values after None, the upper end excluded.
    const auto type = static_cast<CurseType>(
        Engine::Random::Range(static_cast<int>(CurseType::IncreaseEnemyHp), Combat::Curses::kCurseTypeCount));
    GameplayController* gameplay = GameplayController::Instance();
    // Without a gameplay controller or a curse controller the curse is dropped silently, though
    // its type has already been drawn.
    if (Combat::Curses::CurseController* curses = gameplay ? gameplay->CurseController() : nullptr)
        curses->AddCurse(type, botName, id);
}

}  // namespace Quor
