/*
 * Runs the interface root: a set of layers on one object that is kept across scene loads, onto
 * which screens, HUD, popups, overlays and fades are put. Awake claims the singleton and builds
 * the layer lists that the other methods read, so it has to run first. A state change empties the
 * ten fixed layers and, for the menu state, fills three of them again. Popups opened through the
 * controller are copied into a layer and listed in activePopups, from which ClosePopup and
 * CloseAllPopups work. Fades only set fields, and LateUpdate carries those to the image.
 */
#include "ui/framework/ui_controller.h"

#include "ui/framework/connecting_overlay.h"
#include "ui/framework/global_tab_button_type.h"
#include "ui/framework/menu_events.h"
#include "ui/framework/global_popup.h"
#include "ui/framework/global_text_callout.h"
#include "ui/framework/icon_factory.h"
#include "ui/framework/ok_cancel_popup.h"

#include "core/mb_singleton.h"

#include <algorithm>
#include <string>
#include "core/mode_type.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "engine/content/content.h"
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

// Only authored references and settings are named here; uiLayers, popupLayers, activePopups and
// the fade state are built at run time. A new fixed layer needs an entry here and one in the
// uiLayers list in Awake, or it is neither scaled nor emptied with the others.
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
        .Field("defaultPopupLayerCount", &UiController::defaultPopupLayerCount)
        .Field("popupLayerTemplate", &UiController::popupLayerTemplate)
        .Field("globalPopupRef", &UiController::globalPopupRef)
        .Field("globalTextCallout", &UiController::globalTextCallout)
        .Field("iconFactory", &UiController::iconFactory)
        .Field("okCancelPopupTemplate", &UiController::okCancelPopupTemplate)
        .Field("purchaseConfirmTemplate", &UiController::purchaseConfirmTemplate)
        .Field("messagePopupTemplate", &UiController::messagePopupTemplate)
        .Field("warningImage", &UiController::warningImage)
        .Field("connectingOverlay", &UiController::connectingOverlay)
        .Field("badConnectionOverlay", &UiController::badConnectionOverlay)
        .Field("globalTabLoaderTemplate", &UiController::globalTabLoaderTemplate)
        .Field("globalTabNavigationTemplate", &UiController::globalTabNavigationTemplate)
        .Field("globalTopBarTemplate", &UiController::globalTopBarTemplate)
        .Field("defaultCameraFov", &UiController::defaultCameraFov)
        .Field("defaultCameraNearClipPlane", &UiController::defaultCameraNearClipPlane)
        .Field("defaultCameraFarClipPlane", &UiController::defaultCameraFarClipPlane)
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
    popupLayers = {popupLayerOne, popupLayerTwo, popupLayerThree};
    for (const NamedLayer& entry : uiLayers)
        if (!entry.layer) Engine::Log::Error("{0} reference is null", entry.name);

    // Both sides are cast before dividing, since whole numbers would cut the ratio: 1080 by 2400
    // gives 0.45 here but 0 as integers. The ratio is measured once, so resizing the window later
    // does not alter matchHeight or removePadding.
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // The two tests differ only at the reference ratio itself: there the padding goes but the
    // scaler keeps its authored match. Both results are kept, because popups, menu parts and
    // layers made later need the same treatment.
    matchHeight = aspect > ReferenceRatio;
    removePadding = aspect >= ReferenceRatio;
    for (const NamedLayer& entry : uiLayers) {
        Engine::GameObject* layer = entry.layer.Get();
        if (!layer) continue;
        if (matchHeight) MatchCanvasScalerToHeight(*layer);
        if (removePadding) {
            Engine::Transform& transform = layer->GetTransform();
            for (std::size_t i = 0; i < transform.ChildCount(); ++i) ZeroOutPadding(transform.GetChild(i)->GetGameObject());
        }
    }
    currentState = TransitionState::TransitionedIn;
}

// Removes the vertical padding and leaves the horizontal values alone: size delta (40, -120) and
// position (0, -60) become (40, 0) and (0, 0). An object without a RectTransform is left as it is.
void UiController::ZeroOutPadding(Engine::GameObject& object) {
    auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    if (!rect) return;
    // The lower offset of the minimum corner and the upper offset of the
    // maximum corner both 0: no height beyond the anchors, centred on them.
    rect->SetSizeDelta({rect->SizeDelta().x, 0.0f});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
}

// A match of 1 makes the scaler follow the height alone, so extra width does not enlarge the
// interface. A layer without a scaler is skipped.
void UiController::MatchCanvasScalerToHeight(Engine::GameObject& layer) {
    if (auto* scaler = layer.GetComponent<Engine::UI::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1.0f);
}

// Destroys the children but keeps the parent. Three children are visited as 2, 1, 0, so the
// indices still to come stay valid even if a child leaves the list at once.
void UiController::CleanParent(Engine::GameObject& parent) {
    Engine::Transform& transform = parent.GetTransform();
    for (std::size_t i = transform.ChildCount(); i-- > 0;) Engine::Destroy(transform.GetChild(i)->GetGameObject());
}

void UiController::NavigateToMenu(GlobalTabButtonType type) {
    MenuEvents::GlobalTabButtonPressed(static_cast<int>(type));
}

// Switches the Canvas components and not the objects, so the content of the three layers stays
// active while it is not drawn.
void UiController::SetRenderForLayersAffectingChestSequence(bool activeRender) {
    for (Engine::GameObject* layer : {screenLayer.Get(), tabNavigationLayer.Get(), topBarLayer.Get()})
        if (auto* canvas = layer ? layer->GetComponent<Engine::UI::Canvas>() : nullptr) canvas->SetEnabled(activeRender);
}

void UiController::ApplyDefaultCameraConfiguration() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    camera->SetFieldOfView(defaultCameraFov);
    camera->SetNearClipPlane(defaultCameraNearClipPlane);
    camera->SetFarClipPlane(defaultCameraFarClipPlane);
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The quaternion takes w first, so this is the identity rotation; with the position above, the
    // camera ends up exactly on its parent's position and rotation.
    camera->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Only stores the source; the subscription is made in OnEnable, so a source handed over while the
// controller is enabled takes effect at the next OnEnable.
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
    // The extra popup layers are not among the ten: what they hold survives,
    // and destroyed popups stay listed until CloseAllPopups drops them.
    EmptyLayers();
    // An unknown state also has its layers emptied, and then only logs a warning. Of the known
    // ones, only state 1 gets new content from here. LoadMenuUi must follow the emptying, or its
    // copies would be destroyed too.
    constexpr int inMenu = 1;
    if (!known) Engine::Log::Warning("Unhandled GameState Change: {0}", state);
    else if (state == inMenu) LoadMenuUi();
}

void UiController::EmptyLayers() {
    for (const NamedLayer& entry : uiLayers)
        if (Engine::GameObject* layer = entry.layer.Get()) CleanParent(*layer);
}

// A missing template costs only its own part of the menu. Earlier copies are not looked for, so
// the layers have to be emptied before each call.
void UiController::LoadMenuUi() {
    struct MenuPart {
        const char* name;
        const Engine::TemplateRef& source;
        Engine::GameObject* layer;
    };
    const MenuPart parts[] = {{"globalTabLoaderTemplate", globalTabLoaderTemplate, screenLayer.Get()},
                              {"globalTabNavigationTemplate", globalTabNavigationTemplate, tabNavigationLayer.Get()},
                              {"globalTopBarTemplate", globalTopBarTemplate, topBarLayer.Get()}};
    for (const MenuPart& part : parts) {
        if (!part.source) {
            Engine::Log::Error("The menu template {0} is missing on the UI root", part.name);
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(part.source, part.layer ? &part.layer->GetTransform() : nullptr);
        if (copy && removePadding) ZeroOutPadding(*copy);
    }
}

bool UiController::ShouldDraw() const {
    return currentState == TransitionState::Transitioning || currentState == TransitionState::TransitionedOut;
}

// The state test only logs; the fade starts either way, from alpha 0, and the callback runs after
// it has reached full black.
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
    // With fadeTime 0.5 and 0.125 left, the share is 0.25, so the alpha is 0.75 on the way to
    // black and 0.25 on the way back. A fadeTime of 0 or less skips the loop, so the division
    // never sees it, and the end value is set at once.
    while (remaining > 0.0f) {
        float share = remaining / fadeTime;
        fadeAlpha = toBlack ? 1.0f - share : share;
        remaining -= static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    fadeAlpha = toBlack ? 1.0f : 0.0f;
    co_await Engine::EndOfFrame{};
    // The state changes before the callback runs, so a callback that starts the opposite fade
    // passes its state test.
    currentState = toBlack ? TransitionState::TransitionedOut : TransitionState::TransitionedIn;
    if (callback) callback();
}

void UiController::LateUpdate() {
    // The screen stays black from the end of a fade out until a fade in begins.
    if (ShouldDraw()) fadeImageEnabled = true;
    else if (fadeImageEnabled) fadeImageEnabled = false;
    // The routine only writes the two fields; here they reach the image, once per frame. Without
    // an image the fades still run and call back, with nothing drawn.
    if (Engine::UI::Image* image = fadeImage.Get()) {
        if (image->Enabled() != fadeImageEnabled) image->SetEnabled(fadeImageEnabled);
        image->SetAlpha(fadeAlpha);
    }
}

// A screen queued for destruction, itself or its object, can still be reached through the
// reference. It counts as gone here, so that callers make a new one instead of reusing it.
LoadingScreen* UiController::ActiveLoadingScreen() const {
    LoadingScreen* screen = activeLoadScreen.Get();
    return screen && !screen->IsDestroyQueued() && !screen->GetGameObject().IsDestroyQueued() ? screen : nullptr;
}

::Quor::UI::IconFactory* UiController::IconFactory() const { return iconFactory.Get(); }

Engine::GameObject* UiController::LoadingLayer() const { return loadingLayer.Get(); }

// Takes over a screen made elsewhere. A different active screen is destroyed, while passing the
// active one again keeps it. The layer is switched on because HideLoadingScreen may have switched
// it off.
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
    // With no screen to show, the callback runs at once without waiting for minLoadTime, so a load
    // that depends on it still goes on.
    if (!screen) {
        if (callback) callback();
        return;
    }
    if (Engine::GameObject* layer = loadingLayer.Get()) layer->SetActive(true);
    screen->Init(minLoadTime, std::move(callback), provider);
}

// Only the layer is switched off; the screen stays the active one, and LoadLoadingScreen shows it
// again by switching the layer on.
void UiController::HideLoadingScreen() {
    if (Engine::GameObject* layer = loadingLayer.Get()) layer->SetActive(false);
}

void UiController::LoadGamePlayUi(ModeType type) {
    // None and InfiniteWavesPvp get no HUD from here and log nothing. A mode not named in the
    // switch is logged, so a newly added one shows up in the log until it is given a case.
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
    // Cleared before the search, so a HUD without a gameplay root leaves null behind and not the
    // references of the previous HUD.
    gameplayUi.Reset();
    gameplayUiRoot.Reset();
    hud = Engine::InterfaceRef<IHud>::Of(copy.GetComponentInChildren<IHud>(true));
    IGameplayUiRoot* root = copy.GetComponentInChildren<IGameplayUiRoot>(true);
    // The references are built from a component and the object behind it, so the interface is cast
    // across to its component. A null root casts to null and skips the block.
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

// Appends, so the list runs from oldest to newest and CloseAllPopups can walk it backwards.
// ClosePopup destroys only listed popups, so an opener that skips this leaves one that neither
// method reaches.
void UiController::RegisterPopup(IPopup& popup) {
    activePopups.push_back({popup.PopupComponent(), popup});  // the popup lives as long as its component
}

Engine::GameObject* UiController::SpawnPopup(const Engine::TemplateRef& popupTemplate, bool isWarningOrError) {
    if (!popupTemplate) {
        Engine::Log::Error("SpawnPopup was given no template; no popup opens");
        return nullptr;
    }
    // Warnings and errors take up no popup layer. The available layer is asked for only in the
    // other case, since that call may create one.
    Engine::GameObject* layer = isWarningOrError ? notificationLayer.Get() : &GetAvailablePopupLayer();
    Engine::GameObject* copy = Engine::Instantiate(popupTemplate, layer ? &layer->GetTransform() : nullptr);
    if (!copy) return nullptr;
    IPopup* popup = copy->GetComponent<IPopup>();
    // A copy that cannot be listed could not be closed through ClosePopup, so it is destroyed
    // again at once. Listing comes last, when nothing can fail any more.
    if (!popup) {
        Engine::Log::Error("The popup template {0} has no popup component; no popup opens", popupTemplate->Path());
        Engine::Destroy(*copy);
        return nullptr;
    }
    if (removePadding) ZeroOutPadding(*copy);
    RegisterPopup(*popup);
    return copy;
}

Engine::GameObject* UiController::SpawnNotificationPopup(const Engine::TemplateRef& popupTemplate) {
    return SpawnPopup(popupTemplate, true);
}

MessagePopup* UiController::SpawnPopup(std::string title, std::string message, bool isWarningOrError) {
    if (!messagePopupTemplate) return nullptr;
    Engine::GameObject* copy = SpawnPopup(messagePopupTemplate, isWarningOrError);
    MessagePopup* popup = copy ? copy->GetComponent<MessagePopup>() : nullptr;
    if (popup) popup->SetMessage(std::move(title), std::move(message));
    return popup;
}

MessagePopup* UiController::SpawnMessagePopup(std::string title, std::string message) {
    return SpawnPopup(std::move(title), std::move(message), false);
}

MessagePopup* UiController::SpawnErrorPopup(std::string title, std::string message) {
    return SpawnPopup(std::move(title), std::move(message), true);
}

MessagePopup* UiController::SpawnWarningPopup(std::string title, std::string message) {
    return SpawnPopup(std::move(title), std::move(message), true);
}

// Shared start of the confirm popups: it copies, checks and lists the popup and leaves Init to the
// callers, whose arguments differ. A missing template returns null without a log line.
OkCancelPopup* UiController::OpenOkCancel(const Engine::TemplateRef& source) {
    if (!source) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(source, &GetAvailablePopupLayer().GetTransform());
    OkCancelPopup* popup = copy ? copy->GetComponent<OkCancelPopup>() : nullptr;
    if (!popup) {
        Engine::Log::Error("The popup template {0} has no OkCancelPopup", source->Path());
        if (copy) Engine::Destroy(*copy);
        return nullptr;
    }
    RegisterPopup(*popup);
    return popup;
}

// On a null result neither callback will run, so a caller waiting for an answer has to test it.
// The same holds for the other two versions.
OkCancelPopup* UiController::AddOkCancelPopup(std::string header, std::string message, Callback ok, Callback cancel) {
    OkCancelPopup* popup = OpenOkCancel(okCancelPopupTemplate);
    if (popup) popup->Init(std::move(header), std::move(message), std::move(ok), std::move(cancel));
    return popup;
}

OkCancelPopup* UiController::AddOkCancelPopup(std::string header, Callback ok, Callback cancel) {
    OkCancelPopup* popup = OpenOkCancel(okCancelPopupTemplate);
    if (popup) popup->Init(std::move(header), std::move(ok), std::move(cancel));
    return popup;
}

OkCancelPopup* UiController::AddOkCancelPopup(std::string header, std::string message, std::string okBtnText,
                                              std::string cancelBtnText, Callback ok, Callback cancel) {
    OkCancelPopup* popup = OpenOkCancel(okCancelPopupTemplate);
    if (popup)
        popup->Init(std::move(header), std::move(message), std::move(okBtnText), std::move(cancelBtnText),
                    std::move(ok), std::move(cancel));
    return popup;
}

OkCancelPopup* UiController::AddPurchaseConfirmPopup(std::string header, std::string body, std::string confirmBtnText,
                                                     Callback confirm) {
    OkCancelPopup* popup = OpenOkCancel(purchaseConfirmTemplate);
    if (popup) popup->Init(std::move(header), std::move(body), std::move(confirmBtnText), "", std::move(confirm), {});
    return popup;
}

void UiController::ClosePopup(IPopup& popup) {
    for (auto it = activePopups.begin(); it != activePopups.end(); ++it) {
        if (*it != &popup) continue;
        // The entry goes before Destroy runs, so anything Destroy triggers no longer finds the
        // popup listed. The break is needed too, as erase makes the iterator invalid.
        activePopups.erase(it);
        popup.Destroy();
        break;
    }
    TrimPopupLayers();
}

void UiController::ClosePopup(Engine::GameObject& object) {
    if (IPopup* popup = object.GetComponent<IPopup>()) {
        ClosePopup(*popup);
        return;
    }
    Engine::Log::Warning("No popup was found on {0} to close", object.Name());
}

// With a default count of 3 and five layers, one close leaves four and the next leaves three,
// where it stops. A negative count is raised to 0 first; cast directly to an unsigned size it
// would become huge, and no layer would ever go.
void UiController::TrimPopupLayers() {
    // One extra layer goes per close, with whatever it holds; its popups'
    // own callbacks do not run.
    if (popupLayers.size() <= static_cast<std::size_t>(std::max(defaultPopupLayerCount, 0))) return;
    if (Engine::GameObject* last = popupLayers.back().Get()) Engine::Destroy(*last);
    popupLayers.pop_back();
}

std::vector<Engine::GameObject*> UiController::PopupLayers() const {
    std::vector<Engine::GameObject*> layers;
    for (const Engine::Ref<Engine::GameObject>& layer : popupLayers) layers.push_back(layer.Get());
    return layers;
}

// Takes the first layer without children in list order: with one and two filled it returns three.
// When all are filled it adds a layer; if that fails, the popup shares the last living layer, or
// hangs on the controller's own object when there is none.
Engine::GameObject& UiController::GetAvailablePopupLayer() {
    Engine::GameObject* last = nullptr;
    for (const Engine::Ref<Engine::GameObject>& layer : popupLayers) {
        Engine::GameObject* object = layer.Get();
        if (!object) continue;
        if (object->GetTransform().ChildCount() == 0) return *object;
        last = object;
    }
    if (Engine::GameObject* added = NewPopupLayer()) return *added;
    return last ? *last : GetGameObject();
}

Engine::GameObject* UiController::NewPopupLayer() {
    // The empty test has to stand before back(), which may not be called on an empty list. A last
    // entry that is gone also stops here, since the new layer takes its position and order from
    // it.
    if (!popupLayerTemplate || popupLayers.empty() || !popupLayers.back()) return nullptr;
    Engine::GameObject& previous = *popupLayers.back().Get();
    Engine::GameObject* layer = Engine::Instantiate(popupLayerTemplate, &GetTransform());
    if (!layer) return nullptr;
    // The new layer goes one step after the previous one, both among the siblings and in the
    // sorting order, so each lies above the one before: two additions to a layer at order 30 get
    // 31 and 32.
    layer->GetTransform().SetSiblingIndex(previous.GetTransform().SiblingIndex() + 1);
    auto* canvas = layer->GetComponent<Engine::UI::Canvas>();
    auto* previousCanvas = previous.GetComponent<Engine::UI::Canvas>();
    if (canvas && previousCanvas) canvas->SetSortingOrder(previousCanvas->SortingOrder() + 1);
    // The number comes from the size before the new entry is added, so the first layer after the
    // three fixed ones is PopupLayer04.
    layer->SetName("PopupLayer0" + std::to_string(popupLayers.size() + 1));
    if (matchHeight) MatchCanvasScalerToHeight(*layer);
    popupLayers.push_back(*layer);
    return layer;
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

namespace {
constexpr const char* DefaultGlobalPopup = "templates/ui/popups/global_popup";
}

// Reads no member of the controller and does not list the popup, so the Anywhere methods can use
// it without a controller; SpawnGlobalPopup adds the listing. A null layer gives a copy without a
// parent.
GlobalPopup* UiController::OpenGlobalPopup(const Engine::TemplateRef& source, Engine::Transform* layer,
                                           std::string header, std::string body,
                                           std::vector<PopupButtonConfig> buttons, std::string image,
                                           bool showCloseButton) {
    if (!source) {
        Engine::Log::Error("The global popup template is not set; the popup \"{0}\" does not open", header);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(source, layer);
    GlobalPopup* popup = copy ? copy->GetComponent<GlobalPopup>() : nullptr;
    if (!popup) {
        Engine::Log::Error("The global popup template {0} has no GlobalPopup", source->Path());
        if (copy) Engine::Destroy(*copy);
        return nullptr;
    }
    popup->Init(std::move(header), std::move(body), std::move(buttons), std::move(image), showCloseButton);
    return popup;
}

GlobalPopup* UiController::SpawnGlobalPopup(std::string header, std::string body,
                                            std::vector<PopupButtonConfig> buttons, std::string image,
                                            bool showCloseButton, Engine::GameObject* popupLayer) {
    // Tested here although OpenGlobalPopup tests it too, because GetAvailablePopupLayer below may
    // add a layer, which would then stay empty.
    if (!globalPopupRef) {
        Engine::Log::Error("The global popup template is not set; the popup \"{0}\" does not open", header);
        return nullptr;
    }
    Engine::GameObject& layer = popupLayer ? *popupLayer : GetAvailablePopupLayer();
    GlobalPopup* popup = OpenGlobalPopup(globalPopupRef, &layer.GetTransform(), std::move(header), std::move(body),
                                         std::move(buttons), std::move(image), showCloseButton);
    if (!popup) return nullptr;
    if (removePadding) ZeroOutPadding(popup->GetGameObject());
    RegisterPopup(*popup);
    return popup;
}

GlobalPopup* UiController::SpawnGlobalPopup(std::string header, std::string body, PopupButtonConfig button,
                                            std::string image, bool showCloseButton, Engine::GameObject* popupLayer) {
    std::vector<PopupButtonConfig> buttons;
    buttons.push_back(std::move(button));
    return SpawnGlobalPopup(std::move(header), std::move(body), std::move(buttons), std::move(image), showCloseButton,
                            popupLayer);
}

GlobalPopup* UiController::SpawnGlobalPopup(std::string header, std::string body, std::string image,
                                            Engine::GameObject* popupLayer) {
    // The vector type is spelled out so that the version with a button list is chosen, not the one
    // with a single button. As no buttons are given, the close button is always requested.
    return SpawnGlobalPopup(std::move(header), std::move(body), std::vector<PopupButtonConfig>{}, std::move(image),
                            true, popupLayer);
}

GlobalPopup* UiController::SpawnGlobalPopupWarning(std::string header, std::string body,
                                                   std::vector<PopupButtonConfig> buttons, bool showCloseButton) {
    Engine::GameObject* layer = notificationLayer.Get();
    // The controller's own object stands in for a missing notification layer; a null here would
    // make SpawnGlobalPopup pick an ordinary popup layer.
    return SpawnGlobalPopup(std::move(header), std::move(body), std::move(buttons), warningImage, showCloseButton,
                            layer ? layer : &GetGameObject());
}

GlobalPopup* UiController::SpawnGlobalPopupWarning(std::string header, std::string body, PopupButtonConfig button,
                                                   bool showCloseButton) {
    std::vector<PopupButtonConfig> buttons;
    buttons.push_back(std::move(button));
    return SpawnGlobalPopupWarning(std::move(header), std::move(body), std::move(buttons), showCloseButton);
}

GlobalPopup* UiController::SpawnGlobalPopupWarning(std::string header, std::string body) {
    return SpawnGlobalPopupWarning(std::move(header), std::move(body), std::vector<PopupButtonConfig>{}, true);
}

GlobalPopup* UiController::SpawnGlobalPopupWarningAnywhere(std::string header, std::string body,
                                                           std::vector<PopupButtonConfig> buttons,
                                                           bool showCloseButton) {
    // With a controller the popup goes the usual way: on the notification layer, with the warning
    // image, and listed. Without one it is loaded by path and gets no parent, image or listing, so
    // CloseAllPopups does not reach it.
    if (UiController* ui = Instance())
        return ui->SpawnGlobalPopupWarning(std::move(header), std::move(body), std::move(buttons), showCloseButton);
    return OpenGlobalPopup(Engine::Content::LoadTemplate(DefaultGlobalPopup), nullptr, std::move(header),
                           std::move(body), std::move(buttons), {}, showCloseButton);
}

GlobalPopup* UiController::SpawnGlobalPopupAnywhere(std::string header, std::string body,
                                                    std::vector<PopupButtonConfig> buttons, bool showCloseButton) {
    if (UiController* ui = Instance())
        return ui->SpawnGlobalPopup(std::move(header), std::move(body), std::move(buttons), {}, showCloseButton);
    return OpenGlobalPopup(Engine::Content::LoadTemplate(DefaultGlobalPopup), nullptr, std::move(header),
                           std::move(body), std::move(buttons), {}, showCloseButton);
}

GlobalTextCallout* UiController::AddGlobalTextCallout(std::string text) {
    if (!globalTextCallout) return nullptr;
    // Passing true sends the callout to the notification layer, so it fills no popup layer, yet it
    // is listed like a popup and CloseAllPopups reaches it.
    Engine::GameObject* copy = SpawnPopup(globalTextCallout, true);
    GlobalTextCallout* callout = copy ? copy->GetComponent<GlobalTextCallout>() : nullptr;
    if (callout) callout->Init(std::move(text));
    return callout;
}

// An overlay whose object is queued for destruction counts as gone, so a new one can be added
// before the old one has disappeared.
ConnectingOverlay* UiController::ActiveConnectingOverlay() const {
    ConnectingOverlay* overlay = activeConnectingOverlay.Get();
    return overlay && !overlay->GetGameObject().IsDestroyQueued() ? overlay : nullptr;
}

void UiController::AddConnectingOverlay(float delay) {
    if (ActiveConnectingOverlay()) {
        // A second would orphan the first on screen: its Remove would find only the newer one.
        Engine::Log::Warning("A connecting overlay is already shown; the new one is refused");
        return;
    }
    Engine::Transform* layer = overlayLayer ? &overlayLayer->GetTransform() : nullptr;
    Engine::GameObject* copy = connectingOverlay ? Engine::Instantiate(connectingOverlay, layer) : nullptr;
    ConnectingOverlay* overlay = copy ? copy->GetComponent<ConnectingOverlay>() : nullptr;
    if (copy && !overlay) {
        Engine::Log::Error("The connecting overlay template {0} has no ConnectingOverlay", connectingOverlay->Path());
        Engine::Destroy(*copy);
        return;
    }
    if (!overlay) return;
    activeConnectingOverlay = overlay;
    overlay->Init(delay);
}

// Also removes the overlay of AddErrorOverlay, as both are kept in the same reference. With none
// shown it only clears the reference.
void UiController::RemoveConnectingOverlay() {
    if (ConnectingOverlay* overlay = ActiveConnectingOverlay()) Engine::Destroy(overlay->GetGameObject());
    activeConnectingOverlay = nullptr;
}

void UiController::AddErrorOverlay() {
    // Whichever overlay is already on screen keeps its place, so a connecting overlay has to be
    // removed before this one can show. Init is not called, so no delay is set from here.
    if (!badConnectionOverlay || ActiveConnectingOverlay()) return;
    Engine::Transform* layer = overlayLayer ? &overlayLayer->GetTransform() : nullptr;
    Engine::GameObject* copy = Engine::Instantiate(badConnectionOverlay, layer);
    if (!copy) return;
    if (auto* overlay = copy->GetComponent<ConnectingOverlay>()) activeConnectingOverlay = overlay;
    else {
        Engine::Log::Error("The bad-connection overlay template {0} has no ConnectingOverlay", badConnectionOverlay->Path());
        Engine::Destroy(*copy);
    }
}

void UiController::CloseAllPopups() {
    // Newest first; a popup's Close removes it through ClosePopup, and an
    // entry whose popup is already gone is only dropped.
    for (std::size_t i = activePopups.size(); i-- > 0;) {
        // One Close may take several entries away. With four listed, if closing index 3 leaves
        // only one, indices 2 and 1 are skipped and 0 is still closed. The index falls on every
        // pass, so the loop ends even if a Close leaves its entry in the list.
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
