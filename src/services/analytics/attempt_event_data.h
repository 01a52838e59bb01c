#pragma once
// The telemetry records of a chapter attempt: "attempt_start" when a run
// starts and "attempt_end" when it ends (won, lost, or abandoned when the
// level is torn down). Both are built from the server's run record; the
// chapter mode then fills the end record's live values.

#include "server/data/chapter_run.h"
#include "services/analytics/telemetry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quor {
class Inventory;
}

namespace Quor::Analytics {

// The run's gear as resource ids by slot: helmet, torso, boots, gloves,
// launcher, ultimate; 0 where the run has none of that type. Uids the
// inventory lacks and other gear types are skipped; of two items of one
// type the later one counts.
std::array<std::int32_t, 6> BasicEquipment(const std::vector<std::int64_t>& gearUids, const Inventory* inventory);
// The run's weapons as resource ids: a primary weapon at index 0, any other
// weapon at index 1; 0 where none.
std::array<std::int32_t, 2> RunWeapons(const std::vector<std::int64_t>& weaponUids, const Inventory* inventory);

struct AttemptStartEventData {
    static constexpr const char* EventName = "attempt_start";

    std::int64_t attemptId = 0;
    std::int32_t chapterId = 0;
    std::int32_t difficultyType = 1;
    std::int32_t levelId = 0;
    std::int64_t startTimestamp = 0;
    std::array<std::int32_t, 6> equipment{};
    std::array<std::int32_t, 2> weapons{};
    std::int64_t itemEquipId = 0;
    std::int32_t powerLevel = 0;

    AttemptStartEventData() = default;
    // The inventory resolves the run's gear and weapon uids (none: all 0).
    AttemptStartEventData(const GameApi::DataObjects::Chapters::ChapterRun& run, const Inventory* inventory);

    LogParams ToLogParams() const;
    // Sends "attempt_start"; false (nothing sent) without the account kit.
    static bool SendLog(const AttemptStartEventData& data);
};

struct AttemptEndEventData {
    static constexpr const char* EventName = "attempt_end";

    enum class EndReason : std::int32_t { Lost = 0, Won = 1, Quit = 2, Unknown = 3 };
    using ChapterState = GameApi::DataObjects::Chapters::ChapterProgress::ChapterState;

    std::int64_t attemptId = 0;
    std::int32_t chapterId = 0;
    std::int32_t difficultyType = 1;
    std::int32_t stageId = 0;
    std::int32_t levelId = 0;
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;  // Unix seconds
    std::int32_t activeDuration = 0;  // whole seconds
    EndReason endReason = EndReason::Unknown;
    std::int32_t reviveType = 0;
    std::int32_t deathCause = 0;  // the DamageSource of the hero's final blow
    std::int32_t killerId = 0;    // the entity id of the hero's final blow
    std::int32_t damageDealt = 0;
    std::int32_t damageTaken = 0;
    std::int32_t numEnemiesKilled = 0;
    std::int32_t numFenwoKills = 0;
    std::array<std::int32_t, 6> equipment{};
    std::array<std::int32_t, 2> weapons{};
    std::int64_t itemEquipId = 0;
    std::vector<std::int32_t> abilitiesPicked;
    std::vector<std::int32_t> restChoices;
    std::int32_t powerLevel = 0;

    AttemptEndEventData() = default;
    // As the start record, plus the stage, play time, last revive, damage,
    // kills, abilities and rest choices of the run's saved progress.
    AttemptEndEventData(const GameApi::DataObjects::Chapters::ChapterRun& run, const Inventory* inventory);

    // Won → Won, Lost → Lost, Abandoned → Quit, anything else → Unknown.
    static EndReason ChapterStateToEndReason(ChapterState state);

    LogParams ToLogParams() const;
    // Sends "attempt_end"; false (nothing sent) without the account kit.
    static bool SendLog(const AttemptEndEventData& data);
};

}  // namespace Quor::Analytics
