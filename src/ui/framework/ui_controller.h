#pragma once
// UiController: the one root of the user interface. It owns the ten canvas
// layers, the list of open popups, the popup layers (three authored ones and
// extra ones made while more popups are open), the connecting overlay, the
// black screen fade between application states, the loading screen, and the
// loading of the menu interface and of the in-run interface.

#include "engine/object/interface_ref.h"
#include "core/mode_type.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

#include "ui/framework/i_hud.h"
#include "ui/framework/popup_button_config.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quor {
enum class ModeType : int;
}

namespace Engine::UI {
class Image;
}

namespace Quor::UI {

class GameplayUi;
class IApplicationStateSource;
class IGameplayUiRoot;
class ILoadProgressProvider;
class IPopup;
class ConnectingOverlay;
class LoadingScreen;
class GlobalPopup;
class GlobalTextCallout;
class IconFactory;
class MessagePopup;
class OkCancelPopup;
enum class GlobalTabButtonType : int;

class UiController : public Engine::Component {
public:
    enum class TransitionState : int { Undefined = 0, Transitioning = 1, TransitionedOut = 2, TransitionedIn = 3 };
    using Callback = std::function<void()>;

    UiController();
    ~UiController() override;

    // The root, or nullptr before it exists.
    static UiController* Instance();
    // Where the root hears of application state changes (each empties every
    // layer); set once when the application controller's content registers.
    // A root subscribes when enabled, so set it before. The source must
    // outlive its use.
    static void UseApplicationStateSource(IApplicationStateSource* source);

    // The portrait aspect the layouts are authored for (1080 / 1920 to three
    // decimals). A wider screen matches its canvases to the height and drops
    // the vertical padding of the layers' children; exactly this aspect drops
    // the padding alone.
    static constexpr float ReferenceRatio = 0.562f;
    bool MatchHeight() const { return matchHeight; }
    bool RemovePadding() const { return removePadding; }

    // Sets the vertical offsets of the object's rectangle to 0, keeping the
    // horizontal ones. Nothing for an object without a rectangle.
    static void ZeroOutPadding(Engine::GameObject& object);
    // Makes the layer's canvas scaler, if it has one, match the height.
    static void MatchCanvasScalerToHeight(Engine::GameObject& layer);
    // Destroys every child of parent, last child first.
    static void CleanParent(Engine::GameObject& parent);
    // Asks the menu for a tab.
    static void NavigateToMenu(GlobalTabButtonType type);
    // Switches the canvases of the screen, tab-navigation and top-bar layers
    // on or off (the crate sequence hides them while it runs).
    void SetRenderForLayersAffectingChestSequence(bool activeRender);
    // The main camera back to the default field of view, clip planes, and a
    // zero local position and rotation.
    void ApplyDefaultCameraConfiguration();

    // Fades. Out needs TransitionedIn, in needs TransitionedOut; from the
    // wrong state they log an error and fade anyway.
    bool CanTransitionOut() const { return currentState == TransitionState::TransitionedIn; }
    bool CanTransitionIn() const { return currentState == TransitionState::TransitionedOut; }
    bool ShouldDraw() const;
    void FadeOutToBlack(Callback callback = {});
    void FadeInFromBlack(Callback callback = {});
    TransitionState CurrentTransitionState() const { return currentState; }
    // What the full-screen fade image shows; written into the authored fade
    // image (on while it shows, its alpha the fade's) after each frame's updates.
    bool FadeImageEnabled() const { return fadeImageEnabled; }
    float FadeAlpha() const { return fadeAlpha; }

    // Loading screen.
    void SetLoadingScreen(LoadingScreen& screen);
    void LoadLoadingScreen(float minLoadTime, Callback callback, Engine::InterfaceRef<ILoadProgressProvider> provider);
    void HideLoadingScreen();
    LoadingScreen* ActiveLoadingScreen() const;

    // Popups.
    // Adds a popup opened under one of this root's layers to the active list.
    void RegisterPopup(IPopup& popup);
    // A copy of the template on the notification layer (isWarningOrError) or
    // a free popup layer, its vertical padding dropped on wide screens, its
    // popup registered. A template without a popup is destroyed again; a
    // missing template or popup logs an error and returns nullptr.
    Engine::GameObject* SpawnPopup(const Engine::TemplateRef& popupTemplate, bool isWarningOrError);
    Engine::GameObject* SpawnNotificationPopup(const Engine::TemplateRef& popupTemplate);
    // The message popup with its title and message; nothing without its template.
    MessagePopup* SpawnPopup(std::string title, std::string message, bool isWarningOrError);
    MessagePopup* SpawnMessagePopup(std::string title, std::string message);
    MessagePopup* SpawnErrorPopup(std::string title, std::string message);
    MessagePopup* SpawnWarningPopup(std::string title, std::string message);
    // The ok/cancel popup on a free popup layer, its offsets as authored;
    // nothing without its template.
    OkCancelPopup* AddOkCancelPopup(std::string header, std::string message, Callback ok, Callback cancel);
    OkCancelPopup* AddOkCancelPopup(std::string header, Callback ok, Callback cancel);
    OkCancelPopup* AddOkCancelPopup(std::string header, std::string message, std::string okBtnText,
                                    std::string cancelBtnText, Callback ok, Callback cancel);
    // The purchase confirmation: one confirm button, no cancel callback.
    OkCancelPopup* AddPurchaseConfirmPopup(std::string header, std::string body, std::string confirmBtnText,
                                           Callback confirm);
    // Drops the popup from the active list and destroys it when it is
    // listed; in every case the newest extra popup layer then goes.
    void ClosePopup(IPopup& popup);
    // The same for the popup on the object; an object without one is warned about.
    void ClosePopup(Engine::GameObject& object);
    void CloseAllPopups();
    std::size_t ActivePopupCount() const { return activePopups.size(); }
    // The first popup layer holding no child; when all are taken, a new one
    // from the popup layer template ("PopupLayer04", ...) above the last.
    // Without the template, the last layer; this root's own object without any.
    Engine::GameObject& GetAvailablePopupLayer();
    // The popup layers: the three authored ones, then the extra ones in creation order.
    std::vector<Engine::GameObject*> PopupLayers() const;
    // The global popup (header, body, the buttons in list order, a picture
    // beside the body unless empty, the close button) on the given layer or
    // a free popup layer; registered among the active popups. Without the
    // global popup template: an error and nullptr.
    GlobalPopup* SpawnGlobalPopup(std::string header, std::string body, std::vector<PopupButtonConfig> buttons,
                                  std::string image, bool showCloseButton, Engine::GameObject* popupLayer = nullptr);
    GlobalPopup* SpawnGlobalPopup(std::string header, std::string body, PopupButtonConfig button, std::string image,
                                  bool showCloseButton, Engine::GameObject* popupLayer = nullptr);
    // No buttons: the close button shows.
    GlobalPopup* SpawnGlobalPopup(std::string header, std::string body, std::string image,
                                  Engine::GameObject* popupLayer = nullptr);
    // The same on the notification layer with the warning picture.
    GlobalPopup* SpawnGlobalPopupWarning(std::string header, std::string body, std::vector<PopupButtonConfig> buttons,
                                         bool showCloseButton);
    GlobalPopup* SpawnGlobalPopupWarning(std::string header, std::string body, PopupButtonConfig button,
                                         bool showCloseButton);
    GlobalPopup* SpawnGlobalPopupWarning(std::string header, std::string body);
    // SpawnGlobalPopupWarning of the UI root when there is one, else the
    // default global popup template at the scene root, unregistered.
    static GlobalPopup* SpawnGlobalPopupWarningAnywhere(std::string header, std::string body,
                                                        std::vector<PopupButtonConfig> buttons, bool showCloseButton);
    // SpawnGlobalPopup of the UI root when there is one, else the default
    // global popup template at the scene root, unregistered.
    static GlobalPopup* SpawnGlobalPopupAnywhere(std::string header, std::string body,
                                                 std::vector<PopupButtonConfig> buttons, bool showCloseButton);
    // The callout's warning form with the text on the notification layer;
    // nothing without its template.
    GlobalTextCallout* AddGlobalTextCallout(std::string text);
    // The connecting overlay on the overlay layer, shown after delay seconds
    // while a request or an advert is pending. One is tracked at a time: a
    // second while one is tracked is refused with a warning, as the first
    // would stay on screen for good.
    void AddConnectingOverlay(float delay);
    // Destroys the tracked overlay, if any.
    void RemoveConnectingOverlay();
    // The bad-connection overlay, as authored; only when none is tracked.
    void AddErrorOverlay();
    ConnectingOverlay* ActiveConnectingOverlay() const;
    bool ConnectingOverlayShown() const { return ActiveConnectingOverlay() != nullptr; }

    // Opens the revive offer on a free popup layer; it later calls back true
    // (revive) or false (decline). Without the revive template the error is
    // logged and the callback answers false at once, so a dead hero never
    // waits on an offer that cannot show.
    void AddRevivePopup(std::function<void(bool)> callback);
    // The authored revive popup template, for roots built in code.
    void SetRevivePopupTemplate(Engine::TemplateRef popupTemplate) { revivePopup = std::move(popupTemplate); }

    Engine::GameObject* LoadingLayer() const;
    // The scene's icon factory, or nullptr.
    ::Quor::UI::IconFactory* IconFactory() const;

    // In-run interface. Chapters, Testbed and Gauntlet copy the HUD loader
    // template under the HUD layer and keep its GameplayUi; None and
    // InfiniteWavesPvp load nothing; any other value logs a warning.
    void LoadGamePlayUi(ModeType type);
    // The in-run interface root of the loaded HUD, or nullptr.
    ::Quor::UI::GameplayUi* GameplayUi() const;
    // The same as a reference to keep across frames.
    const Engine::InterfaceRef<::Quor::UI::GameplayUi>& GameplayUiRef() const { return gameplayUi; }
    // The heads-up display of the loaded in-run interface, or nullptr.
    ::Quor::UI::IHud* Hud() const { return hud.Get(); }
    // The enemy health canvas of the loaded in-run interface, or nullptr.
    Engine::GameObject* GameplayEnemyHpCanvas() const;
    Engine::GameObject* HudLoaderInstance() const;
    // The canvas under which world-space health bars are created, or nullptr.
    Engine::GameObject* EnemyHpCanvas() const { return enemyHpCanvas.Get(); }

    static void Describe(Engine::Content::TypeBuilder<UiController>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Routine Fade(bool toBlack, Callback callback);
    void OnGameStateChanged(int state, bool known);
    void EmptyLayers();
    void LoadMenuUi();
    void TrimPopupLayers();
    Engine::GameObject* NewPopupLayer();
    OkCancelPopup* OpenOkCancel(const Engine::TemplateRef& source);
    static GlobalPopup* OpenGlobalPopup(const Engine::TemplateRef& source, Engine::Transform* layer,
                                        std::string header, std::string body, std::vector<PopupButtonConfig> buttons,
                                        std::string image, bool showCloseButton);

    // Authored: the ten layers in the order whole-interface operations walk them.
    Engine::Ref<Engine::GameObject> hudLayer;
    Engine::Ref<Engine::GameObject> screenLayer;
    Engine::Ref<Engine::GameObject> tabNavigationLayer;
    Engine::Ref<Engine::GameObject> popupLayerOne;
    Engine::Ref<Engine::GameObject> popupLayerTwo;
    Engine::Ref<Engine::GameObject> popupLayerThree;
    Engine::Ref<Engine::GameObject> topBarLayer;
    Engine::Ref<Engine::GameObject> loadingLayer;
    Engine::Ref<Engine::GameObject> notificationLayer;
    Engine::Ref<Engine::GameObject> overlayLayer;
    Engine::TemplateRef loadingScreenTemplate;
    Engine::TemplateRef hudLoaderTemplate;
    Engine::TemplateRef revivePopup;
    Engine::TemplateRef popupLayerTemplate;
    Engine::TemplateRef globalPopupRef;
    Engine::TemplateRef globalTextCallout;
    Engine::Ref<::Quor::UI::IconFactory> iconFactory;
    Engine::TemplateRef okCancelPopupTemplate;
    Engine::TemplateRef purchaseConfirmTemplate;
    Engine::TemplateRef messagePopupTemplate;
    std::string warningImage;
    int defaultPopupLayerCount = 3;
    Engine::TemplateRef connectingOverlay;
    Engine::TemplateRef badConnectionOverlay;
    Engine::TemplateRef globalTabLoaderTemplate;
    Engine::TemplateRef globalTabNavigationTemplate;
    Engine::TemplateRef globalTopBarTemplate;
    float defaultCameraFov = 60.0f;
    float defaultCameraNearClipPlane = 0.1f;
    float defaultCameraFarClipPlane = 35000.0f;
    float fadeTime = 0.25f;
    Engine::Ref<Engine::UI::Image> fadeImage;
    Engine::Ref<Engine::GameObject> enemyHpCanvas;

    struct NamedLayer {
        const char* name;
        Engine::Ref<Engine::GameObject> layer;
    };
    std::vector<NamedLayer> uiLayers;
    std::vector<Engine::InterfaceRef<IPopup>> activePopups;  // an entry reads as empty once its popup is gone
    std::vector<Engine::Ref<Engine::GameObject>> popupLayers;
    bool matchHeight = false;
    bool removePadding = false;
    Engine::Ref<ConnectingOverlay> activeConnectingOverlay;
    Engine::Ref<LoadingScreen> activeLoadScreen;
    Engine::Ref<Engine::GameObject> hudLoaderInstance;
    Engine::InterfaceRef<::Quor::UI::GameplayUi> gameplayUi;
    Engine::InterfaceRef<IGameplayUiRoot> gameplayUiRoot;
    Engine::InterfaceRef<::Quor::UI::IHud> hud;
    TransitionState currentState = TransitionState::TransitionedIn;
    bool fadeImageEnabled = false;
    float fadeAlpha = 0.0f;
    Engine::Subscription gameStateSubscription;
    static inline IApplicationStateSource* stateSource = nullptr;
};

}  // namespace Quor::UI
