// What the chapter run writes into its server record and uploads: the full
// and the health saves, the room loot, the revives, and the run's end.
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "engine/log/log.h"
#include "gameplay/combat_ability_type.h"
#include "combat/base_combat_ability.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "hero/player/player_controller.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/data/resource_models.h"
#include "server/inventory/inventory.h"
#include "core/local_config/local_config.h"
#include "core/local_config/local_data.h"
#include "server/registries/entity_list_assets.h"
#include "services/analytics/ftue_events.h"
#include "services/analytics/gameplay_analytics.h"
#include "services/attribution/apps_flyer_controller.h"
#include "ui/framework/i_chapter_unlock_model.h"

#include <algorithm>
#include <map>

namespace Quor {

using GameApi::Methods::ChapterModeApi;
namespace DataObjects = GameApi::DataObjects;

namespace {

// Null when there is no gameplay or it carries no statistics component, so callers check the
// result before they read or write through it.
Analytics::GameplayAnalytics* RunStatistics(GameplayController* gameplay) {
    return gameplay ? gameplay->GetComponent<Analytics::GameplayAnalytics>() : nullptr;
}

// Tells gear by its run-time type, not by its rid. ReceiveEndLoot downcasts to GearResourceModel
// on the strength of this answer, so a type added here must derive from that class.
bool IsGear(const DataObjects::ResourceModel& resource) {
    return dynamic_cast<const DataObjects::WeaponResourceModel*>(&resource) ||
           dynamic_cast<const DataObjects::EquipmentResourceModel*>(&resource) ||
           dynamic_cast<const DataObjects::LauncherResourceModel*>(&resource) ||
           dynamic_cast<const DataObjects::UltimateResourceModel*>(&resource);
}

// Holds the loot of the latest end reply in a function-local static, so it outlives the mode that
// ended the run and stays until the next reply replaces it.
std::vector<DataObjects::ResourceModelPtr>& GrantedLoot() {
    static std::vector<DataObjects::ResourceModelPtr> granted;
    return granted;
}

// The loot reply: each gear item is flagged as new before it joins the inventory.
void ReceiveEndLoot(const std::vector<DataObjects::ResourceModelPtr>& loot) {
    // Stored before the host is looked up, so LastGrantedLoot shows the reply even when there is
    // no inventory to add it to. Null entries are kept in this copy and skipped only in the loop
    // below.
    GrantedLoot() = loot;
    IChapterModeHost* host = ChapterMode::Host();
    if (!host) return;
    LocalConfig* settings = host->Settings();
    Inventory* inventory = host->GetInventory();
    for (const DataObjects::ResourceModelPtr& resource : loot) {
        if (!resource) continue;
        if (IsGear(*resource) && settings) {
            // The static cast holds only because IsGear was tested first; currency and other
            // resources skip this block and go straight to the inventory.
            const auto& gear = static_cast<const DataObjects::GearResourceModel&>(*resource);
            settings->Data().newEquipmentFlagged.push_back(gear.uid);
            settings->Save();
        }
        if (inventory) inventory->AddResource(resource);
    }
}

}  // namespace

// The reference is to the shared list itself, so its contents change when a later end reply
// arrives.
const ChapterMode::ResourceList& ChapterMode::LastGrantedLoot() { return GrantedLoot(); }

// Fills only what it can read: with no hero, health component or gameplay, the matching fields
// keep the values of the last save instead of falling to zero.
void ChapterMode::WriteHealthData(ChapterProgress& progress) const {
    if (PlayerController* player = hero.Get()) {
        if (Combat::Health* health = player->GetHealth()) {
            progress.Health = health->CurrentHealth();
            progress.Armor = health->CurrentArmor();
        }
        progress.UltimatePoints = player->UltimateCharge();
    }
    if (GameplayController* gameplay = Gameplay()) progress.FenwoKillPoints = gameplay->FenwoKillPoints();
}

void ChapterMode::WriteRunStatistics(ChapterProgress& progress) const {
    Analytics::GameplayAnalytics* statistics = RunStatistics(Gameplay());
    if (!statistics) return;
    // The cast drops the fraction, so 83.9 seconds are saved as 83 and a resumed run counts on
    // from 83.
    progress.PlayTime = static_cast<int>(statistics->runTime);
    progress.DamageDealt = statistics->damageDealt;
    progress.DamageTaken = statistics->damageTaken;
    progress.Kills = statistics->enemyKills;
    // Weapon statistics take their own way: they are stored here and come back through
    // LoadWeaponStats in ResumeChapter, not through the progress record.
    statistics->SaveWeaponStats();
}

// Uploads the whole progress record, not just what changed. With no host or request queue nothing
// is sent, but the record keeps its new values and the next update carries them.
void ChapterMode::SendUpdate() {
    IChapterModeHost* host = Host();
    GameApi::IRequestHandler* requests = host ? host->RequestHandler() : nullptr;
    if (!requests) return;
    // The reply carries nothing the run needs.
    ChapterModeApi::UpdateChapter(chapterRun.Progress).SetCallback([](const ChapterModeApi::UpdateChapterResponse&) {}).Send(*requests);
}

// The full save: brings stage, level, abilities, modifiers, health and statistics up to date in
// the record, then uploads it. SendUpdate must stay last, since it sends the record as it stands.
void ChapterMode::SaveChapterProgress() {
    ChapterProgress& progress = chapterRun.Progress;
    GameplayController* gameplay = Gameplay();
    WriteHealthData(progress);
    // The current stage counts as completed only once its room is in LevelComplete: a save in
    // stage 4 writes 4 in that state and 3 in another, so a resumed run plays the unfinished room
    // again.
    const bool complete = gameplay && gameplay->CurrentState() == GameplayState::LevelComplete;
    // A death in a room of stage 0 (the first play's inserted rooms) has completed none, not -1.
    progress.StageCompleted = complete ? currentStage : std::max(0, currentStage - 1);
    if (gameplay) {
        progress.BrakkLevel = gameplay->PlayerLevel();
        progress.BrakkExperience = gameplay->CurrentExperience();
    }

    // The list is rebuilt from the hero's gains on each save; without the clear a second save
    // would append the same abilities again.
    progress.Abilities.clear();
    if (PlayerController* player = hero.Get()) {
        // Each gained type takes the reward count of the ability the fighter
        // still holds without a timer, once; a further gain of that type, or
        // one of a type the fighter has lost, gets bonus 0.
        std::vector<const Combat::BaseCombatAbility*> held;
        if (Combat::Combatant* fighter = player->GetCombatant())
            for (const Combat::BaseCombatAbility* ability : fighter->GetCurrentAbilities()) held.push_back(ability);
        // Gains are written in the order they were made. If A, B and A were gained and the fighter
        // holds a single A with reward count 3, the list becomes (A, 3), (B, 0), (A, 0).
        for (const PlayerController::GainedAbility& gained : player->GainedAbilities()) {
            int bonus = 0;
            auto entry = std::find_if(held.begin(), held.end(), [&](const Combat::BaseCombatAbility* ability) {
                return ability->Type() == gained.type;
            });
            if (entry != held.end()) {
                // The count is read before the erase, which invalidates the iterator. The erase is
                // what stops a second gain of the type from taking the same count.
                bonus = (*entry)->RewardCount();
                held.erase(entry);
            }
            progress.Abilities.push_back({static_cast<int>(gained.type), bonus});
        }
        progress.StatModifiers = player->GainedModifiers();
    }
    WriteRunStatistics(progress);
    SendUpdate();
}

// The lighter save: stage, level, abilities and modifiers are not read again, yet they go out as
// the last full save left them, because SendUpdate sends the whole record.
void ChapterMode::UpdateSavedHealthData() {
    WriteHealthData(chapterRun.Progress);
    WriteRunStatistics(chapterRun.Progress);
    SendUpdate();
}

// Adds a room's finds to the record without sending it; the next save carries them. Currency is
// summed by rid, so drops of 30 and 20 of one rid make a single entry of 50, while other resources
// each get an entry.
void ChapterMode::ClaimStageLoot(const ResourceList& foundLoot) {
    std::vector<DataObjects::ResourceModelPtr>& loot = chapterRun.Progress.Loot;
    for (const DataObjects::ResourceModelPtr& found : foundLoot) {
        if (!found) continue;
        auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(found.get());
        if (!currency) {
            loot.push_back(found);
            continue;
        }
        auto same = std::find_if(loot.begin(), loot.end(), [&](const DataObjects::ResourceModelPtr& held) {
            // A matching rid is not enough: the type is checked too, because the static cast below
            // needs a currency model. Null entries in the record are passed over.
            return held && held->rid == currency->rid && dynamic_cast<DataObjects::CurrencyResourceModel*>(held.get());
        });
        if (same != loot.end()) {
            static_cast<DataObjects::CurrencyResourceModel&>(**same).amount += currency->amount;
        } else {
            // A copy of its own: later drops grow it, never the dropper's model.
            loot.push_back(std::make_shared<DataObjects::CurrencyResourceModel>(currency->rid, currency->amount));
        }
    }
}

void ChapterMode::EndChapter(ChapterState state) {
    // A run ends once: a win or a loss is not ended again when the scene goes.
    if (!runStarted || chapterRun.Progress.State != ChapterState::InProgress) return;
    // Set before the request, so the record that is sent names the outcome, and a second call
    // stops at the guard above.
    chapterRun.Progress.State = state;
    IChapterModeHost* host = Host();
    if (GameApi::IRequestHandler* requests = host ? host->RequestHandler() : nullptr) {
        ChapterModeApi::EndChapter(chapterRun.Progress)
            .SetCallback([](const ChapterModeApi::EndChapterResponse& reply) { ReceiveEndLoot(reply.loot); })
            .Send(*requests);
    }
    SendAttemptEnd(state);
    SendWeaponStatistics();
    // Comes after SendWeaponStatistics, so the clearing can't take away what that event reports.
    Analytics::GameplayAnalytics::ClearWeaponStats();
    const std::string tag = currentChapter ? currentChapter->info.tag : std::string();
    AppsFlyerController::EndChapterAttempt(tag, currentStage, state == ChapterState::Won);
    Analytics::FtueEvents::SendEndedFirstAttemptEvent(state);
    UI::IChapterUnlockModel* unlocks = UI::CurrentChapterUnlockModel();
    if (unlocks && currentChapter) {
        // A win in stage 10 reports 10 and a loss there reports 9, as the room of the loss was not
        // finished. A state other than Won or Lost leaves the unlock model alone.
        if (state == ChapterState::Won) unlocks->UpdateChapterData(currentChapter->id, true, currentStage);
        else if (state == ChapterState::Lost) unlocks->UpdateChapterData(currentChapter->id, false, currentStage - 1);
    }
}

// The revive is recorded before the save so that the upload holds it; on a resume, ApplySaveToHero
// reads the list to see whether a paid one was used.
void ChapterMode::OnPlayerRevive(Analytics::ReviveType reviveType) {
    chapterRun.Progress.Revives.push_back(static_cast<int>(reviveType));
    SaveChapterProgress();
}

// The damage source goes unused here: SendAttemptEnd takes the cause of death from the final blow
// kept by the hero's health.
void ChapterMode::OnPlayerDeath(Combat::DamageSource) { EndChapter(ChapterState::Lost); }

}  // namespace Quor
