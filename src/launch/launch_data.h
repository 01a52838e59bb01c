#pragma once
// LaunchData: what a launch builds and every launch replaces. It owns the
// downloaded catalogue, the registries joined with it, the player's
// inventory, the catalogue's chapters in catalogue order, and the player
// record's tutorial progress and analytics id.

#include "launch/game_registries.h"
#include "levels/tutorial_progress.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor::Registries {
struct Chapter;
}
namespace Quor::GameApi::DataObjects::Chapters {
struct ChapterStats;
}
namespace Quor::UI {
class UnlockDisplayData;
}
namespace Quor::GameApi::DataObjects {
class UserData;
}
namespace Quor::Talents {
class TalentController;
class TalentData;
}

namespace Quor {

class Inventory;
struct InventoryServices;

class LaunchData {
public:
    LaunchData();
    ~LaunchData();
    LaunchData(const LaunchData&) = delete;
    LaunchData& operator=(const LaunchData&) = delete;

    // Reads json as the catalogue and rebuilds from it the registries (joined
    // with lists), the inventory (services plus the registries) and the
    // chapter list and the talent controller; false, with nothing replaced,
    // when json is no catalogue.
    bool ApplyCatalogue(std::string_view json, const GameListAssets& lists, InventoryServices services);
    // From the player record: its analytics id (an empty one keeps the last)
    // and its tutorial progress.
    void SetAnalyticsId(const std::string& id);
    // The player's tutorial flags, kept for the process; the record's flags
    // replace them at each launch (SetProgress), every other change adds one.
    Levels::TutorialProgress& Tutorials() { return tutorials; }

    const std::shared_ptr<GameApi::DataObjects::GameData>& CurrentGameData() const { return gameData; }
    const GameRegistries* GetRegistries() const { return registries.get(); }
    Inventory* GetInventory() const { return inventory.get(); }
    const std::vector<std::shared_ptr<const Registries::Chapter>>& Chapters() const { return chapters; }
    int TutorialProgression() const { return static_cast<int>(tutorials.CurrentProgressState()); }
    // A player with no tutorial flag at all.
    bool IsFirstPlay() const { return tutorials.IsFirstPlay(); }
    const std::string& AnalyticsId() const { return analyticsId; }
    // The chapter unlock model of this launch, from the catalogue's chapters
    // and the record's statistics; replaces the last one.
    void BuildUnlockDisplayData(const std::vector<GameApi::DataObjects::Chapters::ChapterStats>& chapterStats);
    UI::UnlockDisplayData* GetUnlockDisplayData() const { return unlockDisplayData.get(); }
    // The authored talent lookup, built once per process; the controller of
    // each catalogue reads it. Without one every talent reads 0.
    void SetTalentData(const Talents::TalentData* data) { talentData = data; }
    // The record's talents, applied to this catalogue's controller.
    void InitTalents(const GameApi::DataObjects::UserData& userData);
    Talents::TalentController* GetTalents() const { return talents.get(); }

private:
    std::shared_ptr<GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<GameRegistries> registries;
    std::unique_ptr<Inventory> inventory;
    std::vector<std::shared_ptr<const Registries::Chapter>> chapters;
    Levels::TutorialProgress tutorials;
    std::string analyticsId;
    std::unique_ptr<UI::UnlockDisplayData> unlockDisplayData;
    std::unique_ptr<Talents::TalentController> talents;
    const Talents::TalentData* talentData = nullptr;
};

}  // namespace Quor
