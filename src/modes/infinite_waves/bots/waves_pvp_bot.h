#pragma once
// WavesPvpBot: one simulated opponent of the infinite-waves match. For now it
// carries its identity and sends random curses; its wave clock, health and
// score come with the match.

#include <cstdint>
#include <string>

namespace Quor {

class WavesPvpBot {
public:
    void Init(std::string botId, std::string name, std::int32_t startingHealth, std::int32_t skillLvl,
              float minWaveClearTime, float maxWaveClearTime, std::int32_t aggression);

    // Sends the level's curse controller a curse of a type drawn uniformly
    // from the real curse types (never None), as from this bot.
    void SendRandomCurse();

    const std::string& BotName() const { return botName; }
    const std::string& Id() const { return id; }
    std::int32_t Health() const { return health; }

private:
    std::string botName;
    std::int32_t health = 100;
    std::int32_t skill = 75;
    float minClearTime = 20.0f;
    float maxClearTime = 20.0f;
    std::int32_t botAggression = 50;
    std::string id;
    bool isAlive = false;
    std::int32_t maxHealth = 100;
};

}  // namespace Quor
