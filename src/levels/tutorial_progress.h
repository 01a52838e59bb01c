#pragma once
// TutorialProgress: the player's tutorial flags (kept by the server), which
// tutorial is still due, and the tutorial rooms to put in front of a
// chapter's with the action to run once they are played. Made once by the
// game controller and kept for the process; the flags only grow, each new
// one sent to the server at once through the save callback.

#include "engine/event/subscription.h"
#include "server/data/catalogue_settings.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor {
class Inventory;
}

namespace Quor::Levels {

class InsertedLevelsAsset;
struct LevelsInsert;

class TutorialProgress {
public:
    enum class Progress : int { None = 0, FirstPlay = 1, EquipSecondWeapon = 2, SwitchWeapon = 4 };

    static constexpr int FirstPlayId = 1;
    static constexpr int EquipSecondaryId = 2;
    static constexpr int SwapWeaponsId = 3;

    // Sends the given flags to the server as the player's tutorial progression.
    using SaveProgress = std::function<void(Progress)>;

    explicit TutorialProgress(SaveProgress save = nullptr);
    // Replaces how the flags are sent (the owner that can reach the server sets it).
    void SetSaveProgress(SaveProgress value) { save = std::move(value); }

    Progress CurrentProgressState() const { return currentProgress; }
    // True while no flag at all is set.
    bool IsFirstPlay() const { return currentProgress == Progress::None; }
    // Keeps the catalogue's table of which tutorial depends on which.
    void LoadTutorialStates(const GameApi::DataObjects::GameData& gameData);
    // Takes the server's flags and follows the inventory's equip changes (none: no inventory yet).
    void SetProgress(Progress progress, Inventory* inventory);
    // Completes the second-weapon tutorial once two weapons are owned and equipped.
    void CheckForEquippedSecondWeapon();
    // False (logged) for an id missing from the table; a dependency id
    // without a flag (outside 1-3) is logged and counts as not completed.
    bool HasCompletedAllDependencies(int id) const;
    void CompleteProgress(Progress progress);
    bool IsFirstPlayTutorialActive() const;
    bool IsWeaponSwitchTutorialActive() const;
    bool HasLevelsToInsert() const;
    // The due tutorial's rooms and the action that completes it; none when
    // no tutorial is due. The first-play tutorial wins.
    std::optional<std::pair<const LevelsInsert*, std::function<void()>>> GetLevelsToInsert(
        const InsertedLevelsAsset& inserts);

private:
    bool Has(Progress flag) const;
    void CompleteAndSave(Progress flag);

    SaveProgress save;
    Progress currentProgress = Progress::None;
    GameApi::DataObjects::Tutorial tutorialStates;
    std::map<int, Progress> idToProgress;
    Inventory* inventory = nullptr;
    Engine::Subscription equipChanged;
};

}  // namespace Quor::Levels
