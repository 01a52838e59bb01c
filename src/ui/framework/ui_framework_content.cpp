/*
 * Tells the content registry about the UI framework's component types, each under a string equal
 * to its class name. One function makes one call per type, in a flat list that keeps no state of
 * its own, and no call uses the result of another. WarningPopup is not among the names: its
 * SpawnOn attaches the component in code through AddComponent.
 */
#include "ui/framework/ui_framework_content.h"

#include "engine/content/registry.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/basic_button_animator.h"
#include "ui/framework/connecting_overlay.h"
#include "ui/framework/quor_button.h"
#include "ui/framework/quor_pointer_sfx.h"
#include "ui/framework/quor_tab_button.h"
#include "ui/framework/global_popup.h"
#include "ui/framework/global_text_callout.h"
#include "ui/framework/gear_icons.h"
#include "ui/framework/icon_factory.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/loot_icon.h"
#include "ui/framework/ok_cancel_popup.h"
#include "ui/framework/popup.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

// A new component type needs its header included above and a line here, with the class as the
// template argument and the name as text. The two are separate, so renaming the class leaves the
// string as it was and the compiler does not notice the mismatch.
void RegisterUiFrameworkContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<UiController>("UiController");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    registry.RegisterComponent<RevivePopup>("RevivePopup");
    registry.RegisterComponent<ConnectingOverlay>("ConnectingOverlay");
    registry.RegisterComponent<Popup>("Popup");
    registry.RegisterComponent<GlobalPopup>("GlobalPopup");
    registry.RegisterComponent<OkCancelPopup>("OkCancelPopup");
    registry.RegisterComponent<GlobalTextCallout>("GlobalTextCallout");
    registry.RegisterComponent<IconFactory>("IconFactory");
    registry.RegisterComponent<AnimateEvenWhenPaused>("AnimateEvenWhenPaused");
    registry.RegisterComponent<QuorButton>("QuorButton");
    registry.RegisterComponent<QuorTabButton>("QuorTabButton");
    registry.RegisterComponent<CloseButton>("CloseButton");
    registry.RegisterComponent<SimpleCurrencyIcon>("SimpleCurrencyIcon");
    registry.RegisterComponent<SimpleEnergyIcon>("SimpleEnergyIcon");
    registry.RegisterComponent<SimpleUpgradeTokenIcon>("SimpleUpgradeTokenIcon");
    registry.RegisterComponent<SimpleWeaponIcon>("SimpleWeaponIcon");
    registry.RegisterComponent<SimpleEquipmentIcon>("SimpleEquipmentIcon");
    registry.RegisterComponent<SimpleGearIcon>("SimpleGearIcon");
    registry.RegisterComponent<LootIcon>("LootIcon");
    registry.RegisterComponent<QuorPointerSfx>("QuorPointerSfx");
    registry.RegisterComponent<BasicButtonAnimator>("BasicButtonAnimator");
    registry.RegisterComponent<MessagePopup>("MessagePopup");
    registry.RegisterComponent<GlobalPopupButton>("GlobalPopupButton");
    registry.RegisterComponent<PopupSpawnButton>("PopupSpawnButton");
}

}  // namespace Quor::UI
