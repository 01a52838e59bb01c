/*
 * Connects the chapter mode and the loot displays to the running GameController through
 * interfaces, so those layers need not know the controller. The adapters hold no data: each call
 * looks up the controller again and passes the question on. They can therefore be installed before
 * a controller exists and keep working when it is replaced. Until then they answer with null,
 * false, zero or an empty optional, which callers have to accept.
 */
#include "launch/chapter_mode_links.h"

#include "core/local_config/local_config.h"
#include "launch/game_controller.h"
#include "levels/level_sequence.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_loot_source.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/energy_registry.h"
#include "server/talents/talent_controller.h"
#include "ui_run/i_loot_display_source.h"

namespace Quor {

namespace {

// The chapter mode's way to the request queue, the player's holdings and
// tutorials, the registries and the menu.
class GameControllerChapterModeHost final : public IChapterModeHost {
public:
    GameApi::IRequestHandler* RequestHandler() override {
        GameController* game = GameController::Instance();
        return game ? game->RequestHandler() : nullptr;
    }
    Inventory* GetInventory() override {
        GameController* game = GameController::Instance();
        return game ? game->GetInventory() : nullptr;
    }
    LocalConfig* Settings() override {
        GameController* game = GameController::Instance();
        // The settings are returned by reference, so the address is null only when there is no
        // controller.
        return game ? &game->GetLocalConfig() : nullptr;
    }
    const Registries::ChapterRegistry* Chapters() override {
        // Two things can be absent, the controller and its registries; Registries() folds both
        // into one null.
        const GameRegistries* registries = Registries();
        return registries ? &registries->Chapters() : nullptr;
    }
    const Registries::EnergyRegistry* Energies() override {
        const GameRegistries* registries = Registries();
        return registries ? &registries->Energies() : nullptr;
    }
    bool IsFirstPlay() override {
        GameController* game = GameController::Instance();
        return game && game->IsFirstPlay();
    }
    std::optional<std::pair<const Levels::LevelsInsert*, std::function<void()>>> LevelsToInsert() override {
        GameController* game = GameController::Instance();
        // The tutorials are asked only when there are levels that could be inserted; otherwise the
        // empty optional means nothing to insert.
        if (!game || !game->InsertedLevels()) return std::nullopt;
        return game->Tutorials().GetLevelsToInsert(*game->InsertedLevels());
    }
    int GetTalentLevel(Talents::TalentType type) override {
        GameController* game = GameController::Instance();
        const Talents::TalentController* talents = game ? game->GetTalents() : nullptr;
        // Without talents the level is 0, the same answer as for a talent at level 0.
        return talents ? talents->GetTalentLevel(type) : 0;
    }
    void EnterMainMenu() override {
        // Does nothing without a controller, so the caller gets no sign that the menu was not
        // entered.
        if (GameController* game = GameController::Instance()) game->EnterMainMenu();
    }

private:
    static const GameRegistries* Registries() {
        GameController* game = GameController::Instance();
        return game ? game->GetRegistries() : nullptr;
    }
};

// Asked anew for each registry, so the loot source follows a change of registries without being
// installed again.
const GameRegistries* CurrentRegistries() {
    GameController* game = GameController::Instance();
    return game ? game->GetRegistries() : nullptr;
}

// How the run's loot looks, in the world and on the results panel: the
// registries of the game controller, once the catalogue has arrived.
class GameControllerLootSource final : public IChapterLootSource, public UI::ILootDisplaySource {
public:
    const Registries::CurrencyRegistry* Currencies() override {
        const GameRegistries* registries = CurrentRegistries();
        return registries ? &registries->Currencies() : nullptr;
    }
    const Registries::PlayerWeaponRegistry* Weapons() override {
        const GameRegistries* registries = CurrentRegistries();
        return registries ? &registries->Weapons() : nullptr;
    }
    const Registries::EquipmentRegistry* Equipment() override {
        const GameRegistries* registries = CurrentRegistries();
        return registries ? &registries->Equipment() : nullptr;
    }
    const Registries::LauncherRegistry* Launchers() override {
        const GameRegistries* registries = CurrentRegistries();
        return registries ? &registries->Launchers() : nullptr;
    }
};

}  // namespace

void LinkChapterModeToGameController() {
    // Static, because the mode keeps using the pointer after this function returns; a local object
    // would leave it dangling.
    static GameControllerChapterModeHost host;
    ChapterMode::UseHost(&host);
    static GameControllerLootSource lootSource;
    UseChapterLootSource(&lootSource);
    // The same object serves both interfaces, so the loot in the world and on the results panel
    // comes from the same registries.
    UI::UseLootDisplaySource(&lootSource);
}

}  // namespace Quor
