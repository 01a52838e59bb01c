/*
 * Nests the records of chapter attempts in one another. ChapterModeProgression is the root: it
 * holds the list of statistics and at most one open run, and the run holds its progress by value,
 * so clearing CurrentRun drops the progress with it. Progress and ability states can be written as
 * well as read, while the other records have only a from_json.
 */
#pragma once
// The server's records of chapter attempts: the open run, its saved progress
// and the player's per-chapter statistics.

#include "server/data/resource_models.h"
#include "server/data/stat_modifier.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Quor::GameApi::DataObjects::Abilities {
struct AbilityState {
    int id = 0;     // a CombatAbilityType value
    int bonus = 0;  // the ability's reward count
};
void from_json(const nlohmann::ordered_json& j, AbilityState& value);
void to_json(nlohmann::ordered_json& j, const AbilityState& value);
}  // namespace Quor::GameApi::DataObjects::Abilities

namespace Quor::GameApi::DataObjects::Chapters {

struct ChapterProgress {
    // The numbers are saved, so existing states must keep theirs and a new state needs a new one.
    enum class ChapterState : int { InProgress = 0, Won = 1, Lost = 2, Abandoned = 3 };

    ChapterState State = ChapterState::InProgress;
    int StageCompleted = 0;
    std::vector<ResourceModelPtr> Loot;
    // Counts from 1, unlike the counters that start at 0. The experience to the next level is
    // entry BrakkLevel - 1 of the chapter's experiencePerAbility, so level 1 uses entry 0.
    int BrakkLevel = 1;
    int BrakkExperience = 0;
    std::vector<Abilities::AbilityState> Abilities;
    std::vector<int> RestChoices;
    std::vector<int> Revives;
    int PlayTime = 0;
    int DamageDealt = 0;
    int DamageTaken = 0;
    int Kills = 0;
    int Health = 0;
    int Armor = 0;
    std::vector<StatModifier> StatModifiers;
    int FenwoKills = 0;
    int FenwoKillPoints = 0;
    int UltimatePoints = 0;
};

struct ChapterRun {
    int ChapterId = 0;
    std::int64_t AttemptId = 0;
    std::int64_t Seed = 0;
    std::int64_t StartTime = 0;  // Unix seconds
    std::vector<std::int64_t> Gear;
    std::vector<std::int64_t> Weapons;
    std::vector<ResourceModelPtr> MaxLoot;
    ChapterProgress Progress;
};

// The highest completed stage and the highest claimed reward are kept apart, so a stage can be
// done while its reward is still unclaimed.
struct ChapterStats {
    int ChapterId = 0;
    int HighestStageCompleted = 0;
    int Attempts = 0;
    int Wins = 0;
    int HighestStageRewardClaimed = 0;
};

struct ChapterModeProgression {
    std::vector<ChapterStats> Chapters;
    std::optional<ChapterRun> CurrentRun;  // absent while no attempt is open
};

void from_json(const nlohmann::ordered_json& j, ChapterProgress& value);
void to_json(nlohmann::ordered_json& j, const ChapterProgress& value);
void from_json(const nlohmann::ordered_json& j, ChapterRun& value);
void from_json(const nlohmann::ordered_json& j, ChapterStats& value);
void from_json(const nlohmann::ordered_json& j, ChapterModeProgression& value);

}  // namespace Quor::GameApi::DataObjects::Chapters
