// How a chapter run begins: from a fresh server record (energy charged,
// tutorial rooms put in front) or from a saved one (rooms skipped, the hero
// given back its run level, weapons, abilities and modifiers).
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "modes/chapter/chapter_loot_distributor.h"
#include "modes/chapter/chapter_loot_event_listener.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "modes/chapter/saved_progress_bounds.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "gameplay/combat_ability_type.h"
#include "hero/player/player_controller.h"
#include "levels/level_sequence.h"
#include "server/data/resource_models.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/entity_list_assets.h"
#include "services/analytics/attempt_event_data.h"
#include "services/analytics/ftue_events.h"
#include "services/analytics/gameplay_analytics.h"
#include "services/attribution/apps_flyer_controller.h"
#include "server/gear/player_weapon_item.h"

#include <string>

namespace Quor {

namespace {
// Stays in the unnamed namespace because the saves and telemetry sources define a function of the
// same name and signature; with external linkage the definitions would clash.
Analytics::GameplayAnalytics* RunStatistics(GameplayController* gameplay) {
    return gameplay ? gameplay->GetComponent<Analytics::GameplayAnalytics>() : nullptr;
}
}  // namespace

// The part a new and a resumed run share. It replaces what an earlier chapter left in the mode but
// does not build the room sequence; both callers do that next with CreateLevelSequence.
void ChapterMode::SetUpChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun run) {
    currentChapter = std::move(chapter);
    // Cleared first, so a chapter that is null or has no asset can't go on with the sequence,
    // audio or markers of the chapter before it.
    levelSequence = nullptr;
    chapterAudio = nullptr;
    musicTrackMarkers.clear();
    if (currentChapter && currentChapter->asset) {
        const Registries::ChapterAsset& asset = *currentChapter->asset;
        levelSequence = Levels::LevelSequenceOf(asset.levelSequence);
        chapterAudio = asset.audioConfig.get();
        // Copies are taken because InsertTutorialLevels shifts the start stages; changing the
        // asset's own markers would carry the shift into later runs.
        for (const Audio::MusicTrackMarker& marker : asset.musicTrackMarkers) musicTrackMarkers.push_back(marker.Copy());
    }
    // The run goes on without a sequence, so code after this checks levelSequence before using it.
    if (!levelSequence) Engine::Log::Error("Chapter {0} has no level sequence", currentChapter ? currentChapter->id : 0);
    chapterRun = std::move(run);
    chapterScale = currentChapter ? currentChapter->info.chapterScaling : 0.0f;
    // EndChapter ignores calls until this is set.
    runStarted = true;
}

void ChapterMode::StartChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun runData) {
    SetUpChapter(std::move(chapter), std::move(runData));
    // Only the progress is reset; the attempt id, weapons and maximum loot that came with the run
    // data stay in use.
    chapterRun.Progress = ChapterProgress{};
    ChargeStartEnergy();
    IChapterModeHost* host = Host();
    // The event is built after the energy charge, so it gets the inventory as the charge left it.
    Analytics::AttemptStartEventData::SendLog(
        Analytics::AttemptStartEventData(chapterRun, host ? host->GetInventory() : nullptr));
    if (levelSequence) levelSequence->CreateLevelSequence();
    // No stage is done yet, so the distributor gets the full maximum loot to spread over the
    // rooms.
    InitLootListener(chapterRun.MaxLoot, 0);
    InsertTutorialLevels();
    if (currentChapter) AppsFlyerController::BeginChapterAttempt(currentChapter->info.tag);
    // The state changes last, once sequence, loot and markers are in place for whatever Setup
    // starts.
    if (GameplayController* gameplay = Gameplay()) gameplay->ChangeState(GameplayState::Setup);
}

// Here loot means what is still to be handed out, not what was found. The count of finished stages
// goes to both the distributor and the listener, so the two start from the same room.
void ChapterMode::InitLootListener(const ResourceList& loot, int stagesDone) {
    auto* listener = GetComponent<ChapterLootEventListener>();
    if (!listener) {
        Engine::Log::Warning("The chapter mode has no ChapterLootEventListener; the run shows no loot");
        return;
    }
    IChapterModeHost* host = Host();
    const Inventory* inventory = host ? host->GetInventory() : nullptr;
    // Without an inventory to name the gold resource, the distributor's default rid stands in, so
    // loot can still be dealt.
    const int goldRid = inventory ? inventory->GoldRid() : ChapterLootDistributor::DefaultGoldRid;
    listener->Init(*this,
                   std::make_shared<ChapterLootDistributor>(currentChapter, loot, maxNumberOfDropsPerRoom,
                                                            currencySplitThreshold, goldRid, stagesDone),
                   stagesDone);
}

// If the host, inventory or a registry is missing, or the energy is unknown, nothing is charged
// and StartChapter carries on.
void ChapterMode::ChargeStartEnergy() {
    IChapterModeHost* host = Host();
    Inventory* inventory = host ? host->GetInventory() : nullptr;
    const Registries::ChapterRegistry* chapters = host ? host->Chapters() : nullptr;
    const Registries::EnergyRegistry* energies = host ? host->Energies() : nullptr;
    if (!inventory || !chapters || !energies) return;
    if (!energies->GetEnergy(chapters->StartChapterEnergyResourceId())) return;  // the registry logs a missing one
    const GameApi::DataObjects::EnergyResourceModel cost(chapters->StartChapterEnergyResourceId(),
                                                         chapters->StartChapterEnergyResourceCost(), 0);
    inventory->ConsumeResource(cost);
}

// Does nothing when no tutorial is due. It needs the sequence already created, since the rooms are
// inserted into it.
void ChapterMode::InsertTutorialLevels() {
    IChapterModeHost* host = Host();
    if (!host || !levelSequence) return;
    auto insert = host->LevelsToInsert();
    if (!insert || !insert->first) return;
    const Levels::LevelsInsert& levels = *insert->first;
    levelSequence->InsertLevels(levels);
    // Only the action is moved out; the levels are borrowed through a pointer and still read
    // below.
    insertedLevelsCompleteAction = std::move(insert->second);
    insertedLevelCount = static_cast<int>(levels.levelAssets.size());
    // The chapter's own rooms now start later: with 3 rooms inserted, a marker for stage 5 moves
    // to 8. This is done before the lists are joined, because the inserted rooms' markers already
    // count from the front.
    for (Audio::MusicTrackMarker& marker : musicTrackMarkers) marker.startStage += insertedLevelCount;
    std::vector<Audio::MusicTrackMarker> markers;
    for (const Audio::MusicTrackMarker& marker : levels.musicTrackMarkers) markers.push_back(marker.Copy());
    markers.insert(markers.end(), musicTrackMarkers.begin(), musicTrackMarkers.end());
    musicTrackMarkers = std::move(markers);
    AppsFlyerController::BeginFtue(host->IsFirstPlay());
    Analytics::FtueEvents::SendStartedTutorialLevelsEvent();
}

// The order matters: the sequence is created first, as its level count bounds the saved values,
// and the values are bounded before the loot, the skipped rooms and the stage counters use them.
void ChapterMode::ResumeChapter(std::shared_ptr<const Registries::Chapter> chapter, ChapterRun saveState) {
    SetUpChapter(std::move(chapter), std::move(saveState));
    ChapterProgress& progress = chapterRun.Progress;
    if (levelSequence) levelSequence->CreateLevelSequence();
    std::string clamped;
    // BoundSavedProgress corrects the record in place and returns a text for each change; the
    // texts are joined for a single warning. Without a sequence the level count passed is 0.
    for (const std::string& change :
         BoundSavedProgress(progress, {levelSequence ? levelSequence->LevelCount() : 0, MaxPlayerLevel()}))
        clamped += (clamped.empty() ? "" : ", ") + change;
    if (!clamped.empty())
        Engine::Log::Warning("The saved run {0} holds values out of bounds; resumed with {1}", chapterRun.AttemptId,
                             clamped);
    // The rooms played hand out nothing again, and what was found in them
    // is not dealt a second time over the rooms left.
    InitLootListener(ChapterLootDistributor::UnclaimedLoot(chapterRun.MaxLoot, progress.Loot), progress.StageCompleted);
    // Takes the finished rooms off the sequence: with 3 completed, three levels are drawn and
    // dropped, and the next call yields the fourth.
    if (levelSequence)
        for (int skipped = 0; skipped < progress.StageCompleted; ++skipped) levelSequence->TryGetNextLevel();
    // The index counts from 0 and the stage from 1, both naming the last finished room: 3
    // completed gives 2 and 3, none gives -1 and 0.
    levelIndex = progress.StageCompleted - 1;
    currentStage = progress.StageCompleted;
    resumedRun = true;

    // The totals are put back because later saves overwrite the record with the component's
    // values; without this a resumed run would upload counts that start again from zero.
    if (Analytics::GameplayAnalytics* statistics = RunStatistics(Gameplay())) {
        statistics->runTime = static_cast<float>(progress.PlayTime);
        statistics->damageDealt = progress.DamageDealt;
        statistics->damageTaken = progress.DamageTaken;
        statistics->enemyKills = progress.Kills;
        statistics->LoadWeaponStats();
        for (int revive : progress.Revives) statistics->revives.push_back(static_cast<Analytics::ReviveType>(revive));
    }
    // The hero may not exist yet, so its part of the save is applied by a routine that waits for
    // it.
    StartRoutine(ApplySaveToHeroRoutine());
    if (GameplayController* gameplay = Gameplay()) gameplay->ChangeState(GameplayState::Setup);
}

Engine::Routine ChapterMode::ApplySaveToHeroRoutine() {
    // The mode can be destroyed while the routine is suspended, so each pass gets it anew through
    // the reference and never touches the raw this after a wait.
    Engine::Ref<ChapterMode> self(this);
    while (true) {
        ChapterMode* mode = self.Get();
        if (!mode) co_return;
        GameplayController* gameplay = mode->Gameplay();
        if (!gameplay) co_return;
        if (PlayerController* player = gameplay->Player()) {
            mode->ApplySaveToHero(*player);
            co_return;
        }
        // No hero yet: look again next frame. The wait ends without applying anything if the mode
        // or the gameplay goes away.
        co_await Engine::NextFrame{};
    }
}

void ChapterMode::ApplySaveToHero(PlayerController& player) {
    const ChapterProgress& progress = chapterRun.Progress;
    if (GameplayController* gameplay = Gameplay()) gameplay->SetPlayerLevelForResume(progress.BrakkLevel, progress.BrakkExperience);

    IChapterModeHost* host = Host();
    if (Inventory* inventory = host ? host->GetInventory() : nullptr) {
        const std::vector<std::int64_t>& weapons = chapterRun.Weapons;
        for (const std::shared_ptr<Weapons::PlayerWeaponItem>& item : inventory->GetAllWeapons()) {
            if (!item || weapons.empty()) continue;
            // The first saved weapon id goes to the primary slot and the second to the secondary.
            // An id that the inventory doesn't hold leaves its slot as it was.
            if (item->Id() == weapons[0]) player.SetPrimaryWeapon(item);
            else if (weapons.size() >= 2 && item->Id() == weapons[1]) player.SetSecondaryWeapon(item);
        }
    }
    for (const GameApi::DataObjects::Abilities::AbilityState& saved : progress.Abilities) {
        // The id comes from saved data and is about to be cast to an enum, so only 1 up to the
        // type count minus 1 passes. A bad entry is skipped and the rest are still applied.
        if (saved.id <= 0 || saved.id >= Combat::CombatAbilityTypeCount) {
            Engine::Log::Warning("Invalid ability id '{0}' in save state", saved.id);
            continue;
        }
        // The bonus is set through the value GainAbility returned, not by type, so two saved gains
        // of one type can keep different bonuses, such as 3 and 0.
        const int gained = player.GainAbility(static_cast<Combat::CombatAbilityType>(saved.id));
        player.SetGainedAbilityRewardCount(gained, saved.bonus);
    }
    for (const GameApi::DataObjects::StatModifier& modifier : progress.StatModifiers) player.GainStatModifier(modifier);
    // Only a paid revive takes away the hero's right to another; other kinds stay in the record
    // without that effect.
    for (int revive : progress.Revives)
        if (revive == static_cast<int>(Analytics::ReviveType::Paid)) player.SetRevivable(false);
}

}  // namespace Quor
