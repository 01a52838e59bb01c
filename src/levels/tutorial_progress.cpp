/*
 * Keeps finished tutorials as bits in currentProgress and works out from them, and from the
 * catalogue's dependency table, which tutorial rooms are due. LoadTutorialStates and SetProgress
 * feed it and come first. Equip changes in the inventory lead to CheckForEquippedSecondWeapon,
 * while the other two flags are set by the actions GetLevelsToInsert hands out. A flag completed
 * by either route goes out through the save callback.
 */
#include "levels/tutorial_progress.h"

#include "engine/log/log.h"
#include "levels/level_sequence.h"
#include "server/data/game_data.h"
#include "server/equipment/gear_types.h"
#include "server/equipment/i_equippable.h"
#include "server/inventory/inventory.h"
#include "services/analytics/ftue_events.h"
#include "services/attribution/apps_flyer_controller.h"

#include <optional>
#include <string>

namespace Quor::Levels {

namespace {
using Progress = TutorialProgress::Progress;
// Combining flags gives values without an enumerator name: FirstPlay with EquipSecondWeapon is 3.
Progress operator|(Progress a, Progress b) { return static_cast<Progress>(static_cast<int>(a) | static_cast<int>(b)); }
}  // namespace

// Ids and flags are different numbers: id 3 belongs to the flag 4, so an id must go through
// idToProgress and cannot be cast.
TutorialProgress::TutorialProgress(SaveProgress save)
    : save(std::move(save)),
      idToProgress{{FirstPlayId, Progress::FirstPlay},
                   {EquipSecondaryId, Progress::EquipSecondWeapon},
                   {SwapWeaponsId, Progress::SwitchWeapon}} {}

void TutorialProgress::LoadTutorialStates(const GameApi::DataObjects::GameData& gameData) {
    tutorialStates = gameData.TutorialStates;
}

void TutorialProgress::SetProgress(Progress progress, Inventory* owner) {
    currentProgress = progress;
    inventory = owner;
    // Dropped first so that the former inventory no longer calls in, even when the new owner is
    // null.
    equipChanged.Reset();
    if (owner) equipChanged = owner->EquippedEquipmentChanged.Subscribe([this] { CheckForEquippedSecondWeapon(); });
}

bool TutorialProgress::Has(Progress flag) const {
    // Every bit of the flag must be set. With progress 3, SwitchWeapon gives 3 & 4 = 0 and is
    // false; None is always true.
    return (static_cast<int>(currentProgress) & static_cast<int>(flag)) == static_cast<int>(flag);
}

void TutorialProgress::CompleteProgress(Progress progress) { currentProgress = currentProgress | progress; }

void TutorialProgress::CompleteAndSave(Progress flag) {
    CompleteProgress(flag);
    if (save) save(currentProgress);
}

bool TutorialProgress::HasCompletedAllDependencies(int id) const {
    const GameApi::DataObjects::TutorialState* state = nullptr;
    for (const auto& candidate : tutorialStates.States)
        if (candidate.id == id) {
            state = &candidate;
            break;
        }
    if (!state) {
        Engine::Log::Error("Failed to find a tutorial state with id: {0}", id);
        return false;
    }
    for (int dependency : state->dependencies) {
        auto flag = idToProgress.find(dependency);
        if (flag == idToProgress.end()) {
            Engine::Log::Error("Tutorial state {0} depends on {1}, which has no progress flag; it counts as not completed",
                               id, dependency);
            return false;
        }
        if (!Has(flag->second)) return false;
    }
    // Also the result for a state with no dependencies.
    return true;
}

void TutorialProgress::CheckForEquippedSecondWeapon() {
    // The flag is tested first, so once it is set an equip change ends here without a table
    // lookup.
    if (Has(Progress::EquipSecondWeapon) || !HasCompletedAllDependencies(EquipSecondaryId) || !inventory) return;
    const std::size_t owned = inventory->GetAllWeapons().size();
    const auto equipped = inventory->EquippedWeapons();
    // Only for the analytics call; it stays empty when no equipped gear is a secondary weapon, and
    // the tutorial still completes on the weapon counts.
    std::string secondaryTag;
    for (const auto& gear : inventory->GetEquippedGear())
        if (gear && gear->GearType() == Equipment::GearType::SecondaryWeapon) secondaryTag = gear->Tag();
    if (owned >= 2 && equipped.size() >= 2) {
        CompleteProgress(Progress::EquipSecondWeapon);
        AppsFlyerController::SecondaryEquipped(secondaryTag);
        if (save) save(currentProgress);
    }
}

bool TutorialProgress::IsFirstPlayTutorialActive() const { return !Has(Progress::FirstPlay); }

bool TutorialProgress::IsWeaponSwitchTutorialActive() const {
    return HasCompletedAllDependencies(SwapWeaponsId) && !Has(Progress::SwitchWeapon);
}

bool TutorialProgress::HasLevelsToInsert() const { return IsFirstPlayTutorialActive() || IsWeaponSwitchTutorialActive(); }

// Asking changes no flag: that happens when the caller runs the returned action. The action
// captures this, so the object must still exist then.
std::optional<std::pair<const LevelsInsert*, std::function<void()>>> TutorialProgress::GetLevelsToInsert(
    const InsertedLevelsAsset& inserts) {
    if (IsFirstPlayTutorialActive())
        return std::make_pair(&inserts.FirstPlayLevels(), std::function<void()>([this] {
                                  // Starting from no flags, save receives 1 here and then 3 if the
                                  // check at the end succeeds as well.
                                  CompleteAndSave(Progress::FirstPlay);
                                  AppsFlyerController::CompleteFtue();
                                  Analytics::FtueEvents::SendStartedFirstChapterEvent();
                                  // A player who holds two weapons already (a new account comes
                                  // with them equipped) makes no equip change that would count
                                  // them, so they are counted once the first play no longer
                                  // holds the check back.
                                  CheckForEquippedSecondWeapon();
                              }));
    if (IsWeaponSwitchTutorialActive())
        return std::make_pair(&inserts.WeaponSwitchTutorialLevelses(),
                              std::function<void()>([this] { CompleteAndSave(Progress::SwitchWeapon); }));
    return std::nullopt;
}

}  // namespace Quor::Levels
