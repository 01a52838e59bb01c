#pragma once
// GameplayAnalytics: the statistics of one chapter run (kills by the hero,
// damage dealt and taken, active play time, finisher kills, revives and the
// use of the two weapons). A component on the level scene's gameplay
// controller object; it only listens and sends nothing itself. The chapter
// mode reads the counters for the run's telemetry and saved progress, writes
// them back on a resume, and keeps the weapon counters in "weapon_stats.json"
// so that they survive an interrupted run.
//
// It listens to the gameplay event hub while enabled. What it reads of the
// hero and the enemies (their hit notices, the hero's weapon notices, a dead
// enemy's final blow, the pause) comes through an IRunStatsSource that the
// in-run side installs, since those areas sit above this one.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quor {
class PlayerController;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::Analytics {

class IRunStatsSource;

// How the hero came back to life; appended to the saved run on every revive.
// Declared at namespace level so that the event hub, below this area, can
// carry it by an opaque declaration.
enum class ReviveType : int { None = 0, ExtraLife = 1, Paid = 2 };

class GameplayAnalytics : public Engine::Component {
public:
    using ReviveType = Analytics::ReviveType;

    // The weapon counters, in the file's key order.
    struct WeaponStats {
        std::int32_t primaryWeaponSwapCount = 0;
        std::int32_t secondaryWeaponSwapCount = 0;
        std::int32_t primaryWeaponKills = 0;
        std::int32_t secondaryWeaponKills = 0;
        std::int32_t primaryWeaponFiredCount = 0;
        std::int32_t secondaryWeaponFiredCount = 0;
        bool operator==(const WeaponStats&) const = default;
    };

    static constexpr const char* WeaponStatsFileName = "weapon_stats.json";

    GameplayAnalytics();
    ~GameplayAnalytics() override;

    // Read and restored by the chapter mode.
    std::int32_t enemyKills = 0;   // enemies whose killing blow came from the hero
    std::int32_t damageDealt = 0;  // damage the hero dealt to enemies
    std::int32_t damageTaken = 0;  // damage the hero received
    float runTime = 0.0f;          // active play time, seconds
    std::int32_t fenwoKills = 0;   // finisher kills by the hero
    WeaponStats weaponStats;
    std::vector<ReviveType> revives;  // the run's revives in order

    // Whether runTime advances: from the first fight to victory or final death.
    bool MeasuringRunTime() const { return measureRunTime; }

    // The weapon file's full path in the data folder.
    static std::filesystem::path WeaponStatsSavePath();
    // Writes weaponStats to the file (compact JSON, replaced whole); false
    // (logged) when it could not be written.
    bool SaveWeaponStats() const;
    // Replaces weaponStats with the file's record when the file exists and
    // reads as one; a missing file changes nothing, an unreadable one is
    // logged and changes nothing.
    void LoadWeaponStats();
    // Deletes the file when present.
    static void ClearWeaponStats();
    // The file's form of the counters, and back (nothing unless the text is
    // one JSON object whose known keys hold 32-bit integers).
    static std::string SerializeWeaponStats(const WeaponStats& stats);
    static std::optional<WeaponStats> ParseWeaponStats(std::string_view text);

    // How the statistics read the hero and the enemies; set once when the
    // in-run side registers. Without one the hub's notices are still counted
    // (revives, finishers, the run clock) but no hit, shot, swap or kill is.
    // The source must outlive its use.
    static void UseSource(const IRunStatsSource* source);
    static const IRunStatsSource* Source();

    static void Describe(Engine::Content::TypeBuilder<GameplayAnalytics>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnPlayerSpawn(PlayerController* player);
    void OnEnemySpawn(AI::EnemyController* enemy);
    void OnEnemyDeath(AI::EnemyController* enemy);
    void OnFinishFenwoKill(AI::EnemyController* enemy);
    void OnPlayerRevive(ReviveType type);
    void OnPlayerDeath();
    void FinishRun();

    bool measureRunTime = false;
    std::vector<Engine::Subscription> hubSubscriptions;
    std::vector<Engine::Subscription> heroSubscriptions;
    // Keyed by the enemy only to find its entry again at its death; never dereferenced.
    std::map<const AI::EnemyController*, Engine::Subscription> enemySubscriptions;
};

}  // namespace Quor::Analytics
