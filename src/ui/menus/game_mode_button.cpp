/*
 * Turns a click on the hub's button into a request to the installed IMenuHost to enter a game
 * mode. Start ties the toolkit button to OnClick, which enters other modes at once but sends a
 * chapter run through an energy check and a delayed routine. The host pointer is shared by the
 * whole program and is set through UseMenuHost.
 */
#include "ui/menus/game_mode_button.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "ui/menus/i_menu_host.h"

namespace Quor::UI {

namespace {
IMenuHost* menuHost = nullptr;
}

void UseMenuHost(IMenuHost* host) { menuHost = host; }
IMenuHost* CurrentMenuHost() { return menuHost; }

void GameModeButton::Describe(Engine::Content::TypeBuilder<GameModeButton>& type) {
    type.Field("targetGameMode", &GameModeButton::targetGameMode)
        .Field("chapterModeDelayDuration", &GameModeButton::chapterModeDelayDuration);
}

void GameModeButton::Start() {
    Engine::UI::Button* own = GetComponent<Engine::UI::Button>();
    if (!own) {
        Engine::Log::Error("GameModeButton on {0} has no Button to take clicks from", GetGameObject().Name());
        return;
    }
    button = Engine::Ref<Engine::UI::Button>(own);
    // The handler holds a Ref instead of this, so a click after the component is gone does
    // nothing.
    Engine::Ref<GameModeButton> self(this);
    clicked = own->OnClick.Subscribe([self] {
        if (GameModeButton* modeButton = self.Get()) modeButton->OnClick();
    });
}

void GameModeButton::SetInteractable(bool value) {
    if (Engine::UI::Button* own = button.Get()) own->SetInteractable(value);
}

// Checks that fail return before entering is set, so the player can click again.
void GameModeButton::OnClick() {
    if (entering) return;
    if (targetGameMode == ModeType::None) {
        Engine::Log::Warning("Cannot change mode, Target Game Mode is not set");
        return;
    }
    IMenuHost* host = CurrentMenuHost();
    if (!host) {
        Engine::Log::Error("No game to enter mode {0} in", ModeTypeName(targetGameMode));
        return;
    }
    if (targetGameMode != ModeType::Chapters) {
        entering = true;
        SetInteractable(false);
        host->EnterMode(targetGameMode);
        return;
    }
    const Inventory* inventory = host->GetInventory();
    const Registries::ChapterRegistry* chapters = host->ChapterRegistry();
    if (!inventory || !chapters) {
        Engine::Log::Error("No inventory or chapter catalogue to check the start energy against");
        return;
    }
    const int id = chapters->StartChapterEnergyResourceId();
    const int cost = chapters->StartChapterEnergyResourceCost();
    if (!inventory->EnergyCheck(id, cost)) {
        // A cost of 5 with 3 held raises 2, the shortfall; a start that can be paid raises -5
        // below.
        InsufficientGameplayEnergy.Raise(static_cast<int>(cost - inventory->GetResourceCount(id)));
        return;
    }
    // Set before the event, so a subscriber that leads back to OnClick is turned away by the
    // guard.
    entering = true;
    SufficientGameplayEnergy.Raise(-static_cast<std::int64_t>(cost));
    SetInteractable(false);
    StartRoutine(EnterChaptersAfterDelay());
}

Engine::Routine GameModeButton::EnterChaptersAfterDelay() {
    co_await Engine::Seconds{chapterModeDelayDuration};
    // The host is looked up again after the wait, since it may have been replaced or removed
    // meanwhile.
    if (IMenuHost* host = CurrentMenuHost()) host->EnterMode(ModeType::Chapters);
}

}  // namespace Quor::UI
