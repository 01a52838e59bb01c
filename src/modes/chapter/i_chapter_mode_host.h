#pragma once
// IChapterModeHost: what the chapter mode needs of the application controller,
// which sits above the run: the request queue, the player's inventory and
// settings, the chapter and energy registries, the tutorial rooms and the way
// back to the menu (the hub's chapter statistics come through
// UI::CurrentChapterUnlockModel). The controller's side implements it and installs it once
// (ChapterMode::UseHost); without a host the mode runs its rooms and sends
// nothing.

#include "core/local_config/talent_type.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Quor {
class Inventory;
class LocalConfig;
}  // namespace Quor
namespace Quor::GameApi {
class IRequestHandler;
}
namespace Quor::Registries {
class ChapterRegistry;
class EnergyRegistry;
}  // namespace Quor::Registries
namespace Quor::Levels {
struct LevelsInsert;
}

namespace Quor {

class IChapterModeHost {
public:
    virtual ~IChapterModeHost() = default;

    // The game-wide request queue; nullptr while none exists.
    virtual GameApi::IRequestHandler* RequestHandler() = 0;
    virtual Inventory* GetInventory() = 0;
    // The local settings (the newly received gear list lives there); nullptr without.
    virtual LocalConfig* Settings() = 0;
    virtual const Registries::ChapterRegistry* Chapters() = 0;
    virtual const Registries::EnergyRegistry* Energies() = 0;
    // The player has not finished the first-play tutorial.
    virtual bool IsFirstPlay() = 0;
    // The tutorial rooms due in front of the chapter's and the action that
    // completes them; none when no tutorial is due.
    virtual std::optional<std::pair<const Levels::LevelsInsert*, std::function<void()>>> LevelsToInsert() = 0;
    // The player's level of a talent; 0 while the talents are unknown.
    virtual int GetTalentLevel(Talents::TalentType type) = 0;
    virtual void EnterMainMenu() = 0;
};

}  // namespace Quor
