#pragma once
// UiController: the one root of the user interface. It owns the canvas
// layers, the list of open popups, the black screen fade between application
// states, the loading screen and the loading of the in-run interface. So far
// it holds the members the start-up, the launch, the application state and
// the gameplay flow use; the menu interface is built on top of it.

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
class LoadingScreen;
class WarningPopup;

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
    void ClosePopup(IPopup& popup);
    void CloseAllPopups();
    std::size_t ActivePopupCount() const { return activePopups.size(); }
    // The first of the three popup layers holding no child; the last one
    // when all are taken; this root's own object without authored layers.
    Engine::GameObject& GetAvailablePopupLayer() const;
    // The global popup with its buttons in list order, on the given layer or
    // the first free popup layer; registered among the active popups. With
    // no UI root it opens at the scene root (SpawnGlobalPopupAnywhere).
    WarningPopup& SpawnGlobalPopup(std::string header, std::string body, std::vector<PopupButtonConfig> buttons,
                                   bool showCloseButton, Engine::GameObject* popupLayer = nullptr);
    // The same on the notification layer, for warnings.
    WarningPopup& SpawnGlobalPopupWarning(std::string header, std::string body, std::vector<PopupButtonConfig> buttons,
                                          bool showCloseButton);
    // SpawnGlobalPopup of the UI root when there is one, else at the scene root.
    static WarningPopup& SpawnGlobalPopupAnywhere(std::string header, std::string body,
                                                  std::vector<PopupButtonConfig> buttons, bool showCloseButton);
    // A short text shown on the notification layer; headless, it is logged
    // and kept as the last callout.
    void AddGlobalTextCallout(std::string text);
    const std::string& LastTextCallout() const { return lastTextCallout; }
    // The connecting overlay, shown after delay seconds while a request or an
    // advert is pending; headless, only whether it shows is kept.
    void AddConnectingOverlay(float delay);
    void RemoveConnectingOverlay();
    bool ConnectingOverlayShown() const { return connectingOverlayShown; }

    // Opens the revive offer on a free popup layer; it later calls back true
    // (revive) or false (decline). Without the revive template the error is
    // logged and the callback answers false at once, so a dead hero never
    // waits on an offer that cannot show.
    void AddRevivePopup(std::function<void(bool)> callback);
    // The authored revive popup template, for roots built in code.
    void SetRevivePopupTemplate(Engine::TemplateRef popupTemplate) { revivePopup = std::move(popupTemplate); }

    Engine::GameObject* LoadingLayer() const;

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
    float fadeTime = 0.25f;
    Engine::Ref<Engine::UI::Image> fadeImage;
    Engine::Ref<Engine::GameObject> enemyHpCanvas;

    struct NamedLayer {
        const char* name;
        Engine::Ref<Engine::GameObject> layer;
    };
    std::vector<NamedLayer> uiLayers;
    std::vector<Engine::InterfaceRef<IPopup>> activePopups;  // an entry reads as empty once its popup is gone
    Engine::Ref<LoadingScreen> activeLoadScreen;
    Engine::Ref<Engine::GameObject> hudLoaderInstance;
    Engine::InterfaceRef<::Quor::UI::GameplayUi> gameplayUi;
    Engine::InterfaceRef<IGameplayUiRoot> gameplayUiRoot;
    Engine::InterfaceRef<::Quor::UI::IHud> hud;
    TransitionState currentState = TransitionState::TransitionedIn;
    bool fadeImageEnabled = false;
    float fadeAlpha = 0.0f;
    Engine::Subscription gameStateSubscription;
    std::string lastTextCallout;
    bool connectingOverlayShown = false;
    static inline IApplicationStateSource* stateSource = nullptr;
};

}  // namespace Quor::UI
