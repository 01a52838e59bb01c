// The run's telemetry: the room records, the first-play rooms, the attempt's
// end with its weapon statistics, and the attribution's stage milestones.
#include "combat/combat_damage.h"
#include "combat/health.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "server/equipment/gear_types.h"
#include "server/equipment/i_equippable.h"
#include "server/inventory/inventory.h"
#include "server/registries/entity_list_assets.h"
#include "services/analytics/attempt_event_data.h"
#include "services/analytics/gameplay_analytics.h"
#include "services/analytics/room_info_event_data.h"
#include "services/analytics/run_telemetry.h"
#include "services/attribution/apps_flyer_controller.h"

#include <chrono>

namespace Quor {

namespace {
Analytics::GameplayAnalytics* RunStatistics(GameplayController* gameplay) {
    return gameplay ? gameplay->GetComponent<Analytics::GameplayAnalytics>() : nullptr;
}

// Null without a host; both users accept that, the attempt event by passing it on and the weapon
// statistics by reporting 0 for each slot.
Inventory* HostInventory() {
    IChapterModeHost* host = ChapterMode::Host();
    return host ? host->GetInventory() : nullptr;
}
}  // namespace

// The kind of record arrives as a plain int and is cast unchecked, so callers must pass a value of
// InfoType.
void ChapterMode::SendRoomInfo(int infoType) const {
    IChapterModeHost* host = Host();
    Analytics::RoomInfoEventData room;
    const bool firstPlay = host && host->IsFirstPlay();
    // The first play reports chapter 0 even when a chapter is set, and so does a run without a
    // chapter. The condition groups as (firstPlay or no chapter), then chooses 0 or the id.
    room.chapterId = firstPlay || !currentChapter ? 0 : currentChapter->id;
    room.stageId = currentStage;
    room.levelId = -1;
    room.modeType = -1;
    room.infoType = static_cast<Analytics::RoomInfoEventData::InfoType>(infoType);
    room.chapterScale = chapterScale;
    room.stageScale = stageScale;
    room.attemptId = chapterRun.AttemptId;
    room.SendLog();
}

// Sends the room index, which counts from 0, not the stage number.
void ChapterMode::SendFirstRoomsEvent() const { Analytics::RunTelemetry::SendFtueInitialRooms(levelIndex); }

void ChapterMode::SendNewStageReached() const {
    if (!currentChapter) return;
    AppsFlyerController::NewStageReached(currentChapter->info.tag, currentChapter->id, currentStage);
}

// EndChapter calls this after it has set the final state in the run that the event is built from.
// Without a statistics component, the fields it would fill keep what the event's constructor gave
// them.
void ChapterMode::SendAttemptEnd(ChapterState state) const {
    Analytics::AttemptEndEventData end(chapterRun, HostInventory());
    end.endTimestamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    end.endReason = Analytics::AttemptEndEventData::ChapterStateToEndReason(state);
    if (Analytics::GameplayAnalytics* statistics = RunStatistics(Gameplay())) {
        end.activeDuration = static_cast<std::int32_t>(statistics->runTime);
        // Only the latest revive is reported, though the list may hold several; 0 stands for none.
        end.reviveType = statistics->revives.empty() ? 0 : static_cast<std::int32_t>(statistics->revives.back());
        end.damageDealt = statistics->damageDealt;
        end.damageTaken = statistics->damageTaken;
        end.numEnemiesKilled = statistics->enemyKills;
        end.numFenwoKills = statistics->fenwoKills;
    }
    end.deathCause = 0;
    end.killerId = 0;
    // Cause and killer stay 0 unless the hero's health holds a final blow, which covers a missing
    // hero or health component as well as a run that ended without a death.
    if (PlayerController* player = hero.Get())
        if (Combat::Health* health = player->GetHealth(); health && health->FinalBlow()) {
            end.deathCause = static_cast<std::int32_t>(health->FinalBlow()->Source());
            end.killerId = health->FinalBlow()->EntityId();
        }
    Analytics::AttemptEndEventData::SendLog(end);
}

// Reports the weapons equipped in the inventory at this moment, not the ids saved with the run. An
// empty slot gives 0, and a missing component gives empty statistics.
void ChapterMode::SendWeaponStatistics() const {
    Analytics::GameplayAnalytics* statistics = RunStatistics(Gameplay());
    Inventory* inventory = HostInventory();
    auto slotId = [inventory](Equipment::GearSlotType slot) {
        auto gear = inventory ? inventory->GetEquippedGear(slot) : nullptr;
        return gear ? gear->Rid() : 0;
    };
    Analytics::RunTelemetry::SendWeaponStatistics(slotId(Equipment::GearSlotType::PrimaryWeapon),
                                                  slotId(Equipment::GearSlotType::SecondaryWeapon),
                                                  statistics ? statistics->weaponStats : Analytics::GameplayAnalytics::WeaponStats{});
}

}  // namespace Quor
