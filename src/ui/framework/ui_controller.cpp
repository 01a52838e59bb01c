#include "ui/framework/ui_controller.h"

#include "ui/framework/warning_popup.h"

#include "core/mb_singleton.h"
#include "core/mode_type.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "ui/framework/i_application_state_source.h"
#include "ui/framework/i_gameplay_ui_root.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/loading_screen.h"

namespace Quor::UI {

namespace {
Utils::SceneSingleton<UiController> instance{"UiController", Engine::Log::Level::Warning,
                                             Utils::DuplicateRemoval::Object};
}

UiController::UiController() = default;
UiController::~UiController() = default;

UiController* UiController::Instance() { return instance.Get(); }

void UiController::Describe(Engine::Content::TypeBuilder<UiController>& type) {
    type.Field("hudLayer", &UiController::hudLayer)
        .Field("screenLayer", &UiController::screenLayer)
        .Field("tabNavigationLayer", &UiController::tabNavigationLayer)
        .Field("popupLayerOne", &UiController::popupLayerOne)
        .Field("popupLayerTwo", &UiController::popupLayerTwo)
        .Field("popupLayerThree", &UiController::popupLayerThree)
        .Field("topBarLayer", &UiController::topBarLayer)
        .Field("loadingLayer", &UiController::loadingLayer)
        .Field("notificationLayer", &UiController::notificationLayer)
        .Field("overlayLayer", &UiController::overlayLayer)
        .Field("loadingScreenTemplate", &UiController::loadingScreenTemplate)
        .Field("hudLoaderTemplate", &UiController::hudLoaderTemplate)
        .Field("revivePopup", &UiController::revivePopup)
        .Field("fadeTime", &UiController::fadeTime)
        .Field("fadeImage", &UiController::fadeImage)
        .Field("enemyHpCanvas", &UiController::enemyHpCanvas);
}

void UiController::Awake() {
    if (!instance.Claim(*this)) return;
    Engine::DontDestroyOnLoad(GetGameObject());
    uiLayers = {{"hudLayer", hudLayer},
                {"screenLayer", screenLayer},
                {"tabNavigationLayer", tabNavigationLayer},
                {"popupLayerOne", popupLayerOne},
                {"popupLayerTwo", popupLayerTwo},
                {"popupLayerThree", popupLayerThree},
                {"topBarLayer", topBarLayer},
                {"loadingLayer", loadingLayer},
                {"notificationLayer", notificationLayer},
                {"overlayLayer", overlayLayer}};
    for (const NamedLayer& entry : uiLayers)
        if (!entry.layer) Engine::Log::Error("{0} reference is null", entry.name);
    currentState = TransitionState::TransitionedIn;
}

void UiController::UseApplicationStateSource(IApplicationStateSource* source) { stateSource = source; }

void UiController::OnEnable() {
    if (!stateSource) return;
    gameStateSubscription =
        stateSource->Subscribe([this](int state, bool known) { OnGameStateChanged(state, known); });
}

void UiController::OnDisable() { gameStateSubscription.Reset(); }

void UiController::OnGameStateChanged(int state, bool known) {
    // Every state builds its own interface (the menu screens build the
    // menu's on this change).
    EmptyLayers();
    if (!known) Engine::Log::Warning("Unhandled GameState Change: {0}", state);
}

void UiController::EmptyLayers() {
    for (const NamedLayer& entry : uiLayers) {
        Engine::GameObject* layer = entry.layer.Get();
        if (!layer) continue;
        Engine::Transform& transform = layer->GetTransform();
        for (std::size_t i = transform.ChildCount(); i-- > 0;) Engine::Destroy(transform.GetChild(i)->GetGameObject());
    }
}

bool UiController::ShouldDraw() const {
    return currentState == TransitionState::Transitioning || currentState == TransitionState::TransitionedOut;
}

void UiController::FadeOutToBlack(Callback callback) {
    if (currentState != TransitionState::TransitionedIn) Engine::Log::Error("Invalid state for transition out");
    StartRoutine(Fade(true, std::move(callback)));
}

void UiController::FadeInFromBlack(Callback callback) {
    if (currentState != TransitionState::TransitionedOut) Engine::Log::Error("Invalid state for transition in");
    StartRoutine(Fade(false, std::move(callback)));
}

// Runs on scaled time, so a fade stands still while the time scale is 0.
Engine::Routine UiController::Fade(bool toBlack, Callback callback) {
    fadeImageEnabled = true;
    fadeAlpha = toBlack ? 0.0f : 1.0f;
    currentState = TransitionState::Transitioning;
    float remaining = fadeTime;
    while (remaining > 0.0f) {
        float share = remaining / fadeTime;
        fadeAlpha = toBlack ? 1.0f - share : share;
        remaining -= static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    fadeAlpha = toBlack ? 1.0f : 0.0f;
    co_await Engine::EndOfFrame{};
    currentState = toBlack ? TransitionState::TransitionedOut : TransitionState::TransitionedIn;
    if (callback) callback();
}

void UiController::LateUpdate() {
    // The screen stays black from the end of a fade out until a fade in begins.
    if (ShouldDraw()) fadeImageEnabled = true;
    else if (fadeImageEnabled) fadeImageEnabled = false;
    if (Engine::UI::Image* image = fadeImage.Get()) {
        if (image->Enabled() != fadeImageEnabled) image->SetEnabled(fadeImageEnabled);
        image->SetAlpha(fadeAlpha);
    }
}

LoadingScreen* UiController::ActiveLoadingScreen() const {
    LoadingScreen* screen = activeLoadScreen.Get();
    return screen && !screen->IsDestroyQueued() && !screen->GetGameObject().IsDestroyQueued() ? screen : nullptr;
}

Engine::GameObject* UiController::LoadingLayer() const { return loadingLayer.Get(); }

void UiController::SetLoadingScreen(LoadingScreen& screen) {
    if (LoadingScreen* current = ActiveLoadingScreen(); current && current != &screen)
        Engine::Destroy(current->GetGameObject());
    if (Engine::GameObject* layer = loadingLayer.Get()) {
        layer->SetActive(true);
        screen.GetTransform().SetParent(&layer->GetTransform(), true);
    }
    activeLoadScreen = &screen;
}

void UiController::LoadLoadingScreen(float minLoadTime, Callback callback,
                                     Engine::InterfaceRef<ILoadProgressProvider> provider) {
    LoadingScreen* screen = ActiveLoadingScreen();
    if (!screen && loadingScreenTemplate) {
        Engine::Transform* parent = loadingLayer ? &loadingLayer->GetTransform() : nullptr;
        Engine::GameObject& copy = Engine::Instantiate(*loadingScreenTemplate, parent);
        screen = copy.GetComponent<LoadingScreen>();
        if (!screen) Engine::Log::Error("The loading screen template {0} has no LoadingScreen", loadingScreenTemplate->Path());
        activeLoadScreen = screen;
    }
    if (!screen) {
        if (callback) callback();
        return;
    }
    if (Engine::GameObject* layer = loadingLayer.Get()) layer->SetActive(true);
    screen->Init(minLoadTime, std::move(callback), provider);
}

void UiController::HideLoadingScreen() {
    if (Engine::GameObject* layer = loadingLayer.Get()) layer->SetActive(false);
}

void UiController::LoadGamePlayUi(ModeType type) {
    switch (type) {
        case ModeType::Chapters:
        case ModeType::Testbed:
        case ModeType::Gauntlet: break;
        case ModeType::None:
        case ModeType::InfiniteWavesPvp: return;
        default: Engine::Log::Warning("Unhandled game mode type"); return;
    }
    if (!hudLoaderTemplate) {
        Engine::Log::Error("hudLoaderTemplate reference is null");
        return;
    }
    Engine::Transform* parent = hudLayer ? &hudLayer->GetTransform() : nullptr;
    Engine::GameObject& copy = Engine::Instantiate(*hudLoaderTemplate, parent);
    hudLoaderInstance = copy;
    gameplayUi.Reset();
    gameplayUiRoot.Reset();
    hud = Engine::InterfaceRef<IHud>::Of(copy.GetComponentInChildren<IHud>(true));
    IGameplayUiRoot* root = copy.GetComponentInChildren<IGameplayUiRoot>(true);
    if (auto* component = dynamic_cast<Engine::Component*>(root)) {
        gameplayUi = {*component, root->Root()};
        gameplayUiRoot = {*component, *root};
    }
    if (!gameplayUi) Engine::Log::Error("The HUD loader template {0} has no GameplayUi", hudLoaderTemplate->Path());
}

::Quor::UI::GameplayUi* UiController::GameplayUi() const { return gameplayUi.Get(); }

Engine::GameObject* UiController::GameplayEnemyHpCanvas() const {
    IGameplayUiRoot* root = gameplayUiRoot.Get();
    return root ? root->EnemyHpCanvas() : nullptr;
}

Engine::GameObject* UiController::HudLoaderInstance() const { return hudLoaderInstance.Get(); }

void UiController::RegisterPopup(IPopup& popup) {
    activePopups.push_back({popup.PopupComponent(), popup});  // the popup lives as long as its component
}

void UiController::ClosePopup(IPopup& popup) {
    for (auto it = activePopups.begin(); it != activePopups.end(); ++it) {
        if (*it != &popup) continue;
        activePopups.erase(it);
        popup.Destroy();
        break;
    }
}

Engine::GameObject& UiController::GetAvailablePopupLayer() const {
    Engine::GameObject* last = nullptr;
    for (const Engine::Ref<Engine::GameObject>* layer : {&popupLayerOne, &popupLayerTwo, &popupLayerThree}) {
        Engine::GameObject* object = layer->Get();
        if (!object) continue;
        if (object->GetTransform().ChildCount() == 0) return *object;
        last = object;
    }
    return last ? *last : GetGameObject();
}

void UiController::AddRevivePopup(std::function<void(bool)> callback) {
    Engine::GameObject* copy = revivePopup ? Engine::Instantiate(revivePopup, &GetAvailablePopupLayer().GetTransform())
                                           : nullptr;
    RevivePopup* popup = copy ? copy->GetComponent<RevivePopup>() : nullptr;
    if (!popup) {
        // Nobody could answer an offer that cannot show, and the dying hero
        // waits paused for the answer: decline at once.
        Engine::Log::Error("The revive popup template is missing or has no RevivePopup; the revive is declined");
        if (copy) Engine::Destroy(*copy);
        if (callback) callback(false);
        return;
    }
    RegisterPopup(*popup);
    // The cost of the chapter registry, through the revive services.
    popup->Init(std::move(callback));
}

WarningPopup& UiController::SpawnGlobalPopup(std::string header, std::string body,
                                            std::vector<PopupButtonConfig> buttons, bool showCloseButton,
                                            Engine::GameObject* popupLayer) {
    Engine::GameObject& layer = popupLayer ? *popupLayer : GetAvailablePopupLayer();
    return WarningPopup::SpawnOn(&layer.GetTransform(), std::move(header), std::move(body), std::move(buttons),
                                 showCloseButton);
}

WarningPopup& UiController::SpawnGlobalPopupWarning(std::string header, std::string body,
                                                   std::vector<PopupButtonConfig> buttons, bool showCloseButton) {
    Engine::GameObject* layer = notificationLayer.Get();
    return SpawnGlobalPopup(std::move(header), std::move(body), std::move(buttons), showCloseButton,
                            layer ? layer : &GetGameObject());
}

WarningPopup& UiController::SpawnGlobalPopupAnywhere(std::string header, std::string body,
                                                    std::vector<PopupButtonConfig> buttons, bool showCloseButton) {
    if (UiController* ui = Instance())
        return ui->SpawnGlobalPopup(std::move(header), std::move(body), std::move(buttons), showCloseButton);
    return WarningPopup::SpawnOn(nullptr, std::move(header), std::move(body), std::move(buttons), showCloseButton);
}

void UiController::AddGlobalTextCallout(std::string text) {
    Engine::Log::Info("Callout: {0}", text);
    lastTextCallout = std::move(text);
}

void UiController::AddConnectingOverlay(float) { connectingOverlayShown = true; }

void UiController::RemoveConnectingOverlay() { connectingOverlayShown = false; }

void UiController::CloseAllPopups() {
    // Newest first; a popup's Close removes it through ClosePopup, and an
    // entry whose popup is already gone is only dropped.
    for (std::size_t i = activePopups.size(); i-- > 0;) {
        if (i >= activePopups.size()) continue;
        IPopup* popup = activePopups[i].Get();
        if (!popup) {
            activePopups.erase(activePopups.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        popup->Close();
    }
}

}  // namespace Quor::UI
