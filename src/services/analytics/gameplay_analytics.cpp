/*
 * Counts what happens in a run from gameplay notices: play time, damage dealt and taken, kills,
 * revives and weapon use. OnEnable listens to the gameplay hub; its spawn notices open watches on
 * the hero and the enemies through the installed IRunStatsSource, whose callbacks add to the
 * counters until a death or OnDisable drops them. FixedUpdate advances the clock from the start of
 * a fight to victory or death. The weapon counters alone also have a JSON file, which is saved,
 * loaded and cleared by separate calls.
 */
#include "services/analytics/gameplay_analytics.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "services/analytics/i_run_stats_source.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <system_error>
#include <utility>

namespace Quor::Analytics {

namespace {

using Counter = std::int32_t GameplayAnalytics::WeaponStats::*;

// The keys are the file's format and the order is the order written. ParseWeaponStats leaves a key
// it does not find at 0, so a renamed key would lose the count in older files.
constexpr std::array<std::pair<const char*, Counter>, 6> kWeaponFields = {{
    {"primaryWeaponSwapCount", &GameplayAnalytics::WeaponStats::primaryWeaponSwapCount},
    {"secondaryWeaponSwapCount", &GameplayAnalytics::WeaponStats::secondaryWeaponSwapCount},
    {"primaryWeaponKills", &GameplayAnalytics::WeaponStats::primaryWeaponKills},
    {"secondaryWeaponKills", &GameplayAnalytics::WeaponStats::secondaryWeaponKills},
    {"primaryWeaponFiredCount", &GameplayAnalytics::WeaponStats::primaryWeaponFiredCount},
    {"secondaryWeaponFiredCount", &GameplayAnalytics::WeaponStats::secondaryWeaponFiredCount},
}};

// The record is some two hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Shared by all instances and not owned: whoever installs it must keep it alive or set it back to
// null first. Without one, time and revives are still counted, but damage, kills and weapon use
// are not.
const IRunStatsSource* source = nullptr;

// Counters add in 64 bits and stop at the 32-bit bounds instead of wrapping.
void AddClamped(std::int32_t& counter, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // For example 2147483600 plus 100 gives 2147483700, which is above the high bound, so
    // 2147483647 is stored.
    counter = static_cast<std::int32_t>(sum < low ? low : sum > high ? high : sum);
}

}  // namespace

GameplayAnalytics::GameplayAnalytics() = default;
GameplayAnalytics::~GameplayAnalytics() = default;

void GameplayAnalytics::Describe(Engine::Content::TypeBuilder<GameplayAnalytics>&) {}

void GameplayAnalytics::UseSource(const IRunStatsSource* newSource) { source = newSource; }
const IRunStatsSource* GameplayAnalytics::Source() { return source; }

// --- Hub notices ----------------------------------------------------------------

void GameplayAnalytics::OnEnable() {
    // Makes a repeated enable start from an empty list instead of handling each notice twice.
    hubSubscriptions.clear();
    // Only starts the clock; runTime is not zeroed here, so a second fight adds to the time of the
    // first.
    hubSubscriptions.push_back(GameplayEvents::FightBegan.Subscribe([this] { measureRunTime = true; }));
    // Victory only stops the clock. The hero and enemy watches stay open, so a hit that lands
    // afterwards still adds to the damage totals.
    hubSubscriptions.push_back(GameplayEvents::OnVictory.Subscribe([this] { FinishRun(); }));
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); }));
    hubSubscriptions.push_back(
        GameplayEvents::OnEnemySpawn.Subscribe([this](AI::EnemyController* enemy) { OnEnemySpawn(enemy); }));
    hubSubscriptions.push_back(
        GameplayEvents::PlayerSpawn.Subscribe([this](PlayerController* player) { OnPlayerSpawn(player); }));
    hubSubscriptions.push_back(GameplayEvents::OnPlayerDeath.Subscribe([this](Combat::DamageSource) { OnPlayerDeath(); }));
    hubSubscriptions.push_back(
        GameplayEvents::PlayerRevive.Subscribe([this](ReviveType type) { OnPlayerRevive(type); }));
    hubSubscriptions.push_back(GameplayEvents::OnFinishFenwoKill.Subscribe(
        [this](AI::EnemyController* enemy) { OnFinishFenwoKill(enemy); }));
}

void GameplayAnalytics::OnDisable() {
    // The handlers capture this, so they must not outlive the component. Enabling again restores
    // only the hub notices; the hero and the enemies are watched from their next spawn notice.
    hubSubscriptions.clear();
    heroSubscriptions.clear();
    enemySubscriptions.clear();
}

void GameplayAnalytics::FixedUpdate() {
    if (!measureRunTime) return;
    if (source && source->IsGameplayPaused()) return;
    runTime += static_cast<float>(Engine::Time::FixedDeltaTime());
}

void GameplayAnalytics::OnPlayerSpawn(PlayerController* player) {
    // A new hero replaces the old one's notices.
    heroSubscriptions.clear();
    if (!player || !source) return;
    IRunStatsSource::HeroHandlers handlers;
    handlers.damageTaken = [this](int damage) { AddClamped(damageTaken, damage); };
    handlers.swappedToPrimary = [this] { AddClamped(weaponStats.primaryWeaponSwapCount, 1); };
    handlers.swappedToSecondary = [this] { AddClamped(weaponStats.secondaryWeaponSwapCount, 1); };
    handlers.firedPrimary = [this] { AddClamped(weaponStats.primaryWeaponFiredCount, 1); };
    handlers.firedSecondary = [this] { AddClamped(weaponStats.secondaryWeaponFiredCount, 1); };
    heroSubscriptions = source->WatchHero(*player, std::move(handlers));
}

void GameplayAnalytics::OnEnemySpawn(AI::EnemyController* enemy) {
    if (!enemy || !source) return;
    // Keyed by the enemy's address, so a second spawn notice for the same enemy replaces its watch
    // instead of adding one. Damage from other sources than the player is ignored.
    enemySubscriptions[enemy] = source->WatchEnemy(*enemy, [this](bool fromPlayer, int damage) {
        if (fromPlayer) AddClamped(damageDealt, damage);
    });
}

void GameplayAnalytics::OnEnemyDeath(AI::EnemyController* enemy) {
    if (!enemy) return;
    if (source && source->KilledByPlayer(*enemy)) {
        AddClamped(enemyKills, 1);
        switch (source->ActiveKillWeapon()) {
            case IRunStatsSource::KillWeapon::Primary:
                AddClamped(weaponStats.primaryWeaponKills, 1);
                break;
            case IRunStatsSource::KillWeapon::Secondary:
                AddClamped(weaponStats.secondaryWeaponKills, 1);
                break;
            // Such a kill raises enemyKills but neither weapon counter.
            case IRunStatsSource::KillWeapon::None:
                break;
        }
    }
    // Outside the check above, so a death that is not the player's kill also ends the watch.
    enemySubscriptions.erase(enemy);
}

void GameplayAnalytics::OnFinishFenwoKill(AI::EnemyController* enemy) {
    // Counted apart from enemyKills, which this does not raise.
    if (enemy && source && source->KilledByPlayer(*enemy)) AddClamped(fenwoKills, 1);
}

void GameplayAnalytics::OnPlayerRevive(ReviveType type) {
    if (type != ReviveType::None) revives.push_back(type);
}

void GameplayAnalytics::OnPlayerDeath() {
    // Hits, swaps and shots are counted again once the next PlayerSpawn opens a new watch.
    heroSubscriptions.clear();
    FinishRun();
}

// The run's totals would go to the local achievement hub here; the game has none yet.
void GameplayAnalytics::FinishRun() { measureRunTime = false; }

// --- Weapon file ------------------------------------------------------------------

std::filesystem::path GameplayAnalytics::WeaponStatsSavePath() { return Engine::Storage::DataPath(WeaponStatsFileName); }

std::string GameplayAnalytics::SerializeWeaponStats(const WeaponStats& stats) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    for (const auto& [key, counter] : kWeaponFields) record[key] = stats.*counter;
    return record.dump();
}

std::optional<GameplayAnalytics::WeaponStats> GameplayAnalytics::ParseWeaponStats(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    WeaponStats stats;
    for (const auto& [key, counter] : kWeaponFields) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        // Refuses 3.0 and "3" too. One bad value rejects the whole record, so a half-read one is
        // not returned.
        if (!it->is_number_integer()) return std::nullopt;
        // An unsigned value above the signed range would wrap to a negative one when read as signed.
        if (it->is_number_unsigned() &&
            it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        const auto value = it->get<std::int64_t>();
        // Matters for negative numbers: -2147483649 is refused here, while 2147483648 was already
        // refused above as unsigned.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        stats.*counter = static_cast<std::int32_t>(value);
    }
    return stats;
}

bool GameplayAnalytics::SaveWeaponStats() const {
    if (Engine::Storage::WriteFileAtomically(WeaponStatsSavePath(), SerializeWeaponStats(weaponStats))) return true;
    Engine::Log::Error("The weapon statistics could not be saved to {0}", WeaponStatsSavePath().string());
    return false;
}

void GameplayAnalytics::LoadWeaponStats() {
    const std::filesystem::path path = WeaponStatsSavePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    const auto bytes = Engine::Storage::ReadFile(path, kMaxFileBytes);
    std::optional<WeaponStats> record;
    if (bytes) record = ParseWeaponStats(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!record) {
        Engine::Log::Error("The weapon statistics in {0} could not be read; the counters stay as they were",
                           path.string());
        return;
    }
    // Replaces the counters and does not add to them: with 3 primary kills in memory and 10 in the
    // file the result is 10, so load before counting starts.
    weaponStats = *record;
}

void GameplayAnalytics::ClearWeaponStats() {
    std::error_code error;
    // Deletes the file only; the counters in memory stay, and the next SaveWeaponStats writes them
    // out again. A file that is already missing sets no error.
    std::filesystem::remove(WeaponStatsSavePath(), error);
    if (error) Engine::Log::Warning("The weapon statistics file could not be deleted: {0}", error.message());
}

}  // namespace Quor::Analytics
