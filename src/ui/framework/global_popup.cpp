/*
 * Builds a popup from button descriptions and takes it through one close. Init sets the texts and
 * picture and spawns one button per description; each spawned button subscribes its callback and
 * then the popup's Close to its click. Taps, PressButton and the close button all end in Close,
 * which acts once, raises Closing and hands the object to the UI root. The closed flag ties this
 * together: it stops callbacks, presses and repeated closes during the time a closed popup still
 * exists.
 */
#include "ui/framework/global_popup.h"

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

void GlobalPopupButton::Describe(Engine::Content::TypeBuilder<GlobalPopupButton>& type) {
    type.Field("button", &GlobalPopupButton::button).Field("text", &GlobalPopupButton::text);
}

// Only reports what the content left unset; the other methods test each reference again and skip
// what is missing.
void GlobalPopupButton::Awake() {
    if (!button) Engine::Log::Error("button is null");
    if (!text) Engine::Log::Error("text is null");
}

void GlobalPopupButton::AddListener(std::function<void()> listener) {
    // The subscription is kept in listeners, so the handler stays connected while this component
    // lives. Without a toolkit button the listener is dropped.
    if (Engine::UI::Button* target = button.Get()) listeners.push_back(target->OnClick.Subscribe(std::move(listener)));
}

void GlobalPopupButton::Init(const PopupButtonConfig& config, GlobalPopup& popup) {
    // The handlers hold a reference that can come back null instead of a bare pointer, so a click
    // that arrives after the popup is gone finds no target. The callback is copied into its
    // handler and does not depend on config staying alive.
    Engine::Ref<GlobalPopup> owner(popup);
    // A closed popup stays on screen until the end of the frame: a second
    // tap on it runs nothing.
    if (config.callback)
        AddListener([owner, callback = config.callback] {
            GlobalPopup* target = owner.Get();
            if (target && !target->IsClosed()) callback();
        });
    // The callback may have closed every popup (a relaunch does): Close is
    // then a second close, which does nothing.
    AddListener([owner] {
        // Subscribed second so that the callback runs while the popup is still open. In the other
        // order closed would already be set and the callback would be skipped.
        if (GlobalPopup* target = owner.Get()) target->Close();
    });
    if (Engine::UI::TextLabel* label = text.Get()) label->SetText(config.text);
}

void GlobalPopupButton::Init(std::string value, std::function<void()> callback) {
    if (Engine::UI::TextLabel* label = text.Get()) label->SetText(std::move(value));
    // This form adds no Close: whatever opened the button decides in its own callback what happens
    // to the popup.
    if (callback) AddListener(std::move(callback));
}

Engine::UI::Button* GlobalPopupButton::Button() const { return button.Get(); }

std::string GlobalPopupButton::Text() const {
    const Engine::UI::TextLabel* label = text.Get();
    return label ? label->Text() : std::string{};
}

void GlobalPopup::Describe(Engine::Content::TypeBuilder<GlobalPopup>& type) {
    type.Field("redButtonTemplateRef", &GlobalPopup::redButtonTemplateRef)
        .Field("greenButtonTemplateRef", &GlobalPopup::greenButtonTemplateRef)
        .Field("blueButtonTemplateRef", &GlobalPopup::blueButtonTemplateRef)
        .Field("tealButtonTemplateRef", &GlobalPopup::tealButtonTemplateRef)
        .Field("buttonGroupTransform", &GlobalPopup::buttonGroupTransform)
        .Field("image", &GlobalPopup::image)
        .Field("bodyTextNoImage", &GlobalPopup::bodyTextNoImage)
        .Field("bodyTextWithImage", &GlobalPopup::bodyTextWithImage)
        .Field("headerText", &GlobalPopup::headerText)
        .Field("closeButton", &GlobalPopup::closeButton)
        .Field("scrollRectTransform", &GlobalPopup::scrollRectTransform);
}

void GlobalPopup::Awake() {
    // Pairs each reference with its field name so that a single loop can log every one that is
    // unset. The popup carries on without them.
    const struct {
        const char* name;
        bool set;
    } references[] = {{"redButtonTemplateRef", bool(redButtonTemplateRef)},
                      {"greenButtonTemplateRef", bool(greenButtonTemplateRef)},
                      {"blueButtonTemplateRef", bool(blueButtonTemplateRef)},
                      {"tealButtonTemplateRef", bool(tealButtonTemplateRef)},
                      {"buttonGroupTransform", bool(buttonGroupTransform)},
                      {"image", bool(image)},
                      {"bodyTextNoImage", bool(bodyTextNoImage)},
                      {"bodyTextWithImage", bool(bodyTextWithImage)},
                      {"headerText", bool(headerText)},
                      {"closeButton", bool(closeButton)},
                      {"scrollRectTransform", bool(scrollRectTransform)}};
    for (const auto& reference : references)
        if (!reference.set) Engine::Log::Error("{0} is null", reference.name);
    isAnimatingIn = true;
}

void GlobalPopup::OnEnable() {
    // Subscribed on enable and released in OnDisable, so the handler, which captures this, is
    // connected only while the popup is enabled.
    if (Engine::UI::Button* button = closeButton.Get())
        closeClick = button->OnClick.Subscribe([this] { Close(); });
}

void GlobalPopup::OnDisable() { closeClick.Reset(); }

void GlobalPopup::Update() {
    // The in-clip is sampled by the clip player; until one runs here the
    // popup has nothing to wait for.
    isAnimatingIn = false;
}

const Engine::TemplateRef* GlobalPopup::GetButtonTemplate(ButtonColor color) const {
    switch (color) {
        case ButtonColor::Red: return &redButtonTemplateRef;
        case ButtonColor::Blue: return &blueButtonTemplateRef;
        case ButtonColor::Green: return &greenButtonTemplateRef;
        case ButtonColor::Teal: return &tealButtonTemplateRef;
    }
    // Reached only by a value outside the enumerators, such as a number cast to ButtonColor. Init
    // then logs it and leaves that button out.
    return nullptr;
}

void GlobalPopup::Init(std::string headerValue, std::string bodyValue, std::vector<PopupButtonConfig> configs,
                       std::string picture, bool showClose) {
    header = std::move(headerValue);
    body = std::move(bodyValue);
    buttons = std::move(configs);
    if (buttons.empty() && !showClose) {
        // With no buttons and no close button the player would have no way out of the popup.
        Engine::Log::Warning("Invalid configuration. Must have at least one button config or showCloseButton");
        showClose = true;
    }
    showCloseButton = showClose;
    if (Engine::UI::Button* button = closeButton.Get()) button->GetGameObject().SetActive(showCloseButton);
    if (Engine::UI::TextLabel* label = headerText.Get()) label->SetText(header);

    // Worked out before picture is moved from below, because the choice of body label still needs
    // it afterwards.
    const bool withImage = !picture.empty();
    if (Engine::UI::Image* picturedImage = image.Get()) {
        picturedImage->GetGameObject().SetActive(withImage);
        if (withImage) picturedImage->SetSprite(std::move(picture));
    }
    // There are two body labels for the two layouts. With a picture bodyTextWithImage gets the
    // text and the other is hidden; without one the roles swap.
    Engine::UI::TextLabel* shown = (withImage ? bodyTextWithImage : bodyTextNoImage).Get();
    Engine::UI::TextLabel* hidden = (withImage ? bodyTextNoImage : bodyTextWithImage).Get();
    if (shown) {
        shown->SetText(body);
        shown->GetGameObject().SetActive(true);
    }
    if (hidden) hidden->GetGameObject().SetActive(false);

    Engine::Transform* group = buttonGroupTransform ? &buttonGroupTransform->GetTransform() : nullptr;
    for (const PopupButtonConfig& config : buttons) {
        const Engine::TemplateRef* source = GetButtonTemplate(config.color);
        Engine::GameObject* copy = source && *source ? Engine::Instantiate(*source, group) : nullptr;
        GlobalPopupButton* button = copy ? copy->GetComponent<GlobalPopupButton>() : nullptr;
        if (!button) {
            Engine::Log::Error("No button of colour {0} could be made on the global popup",
                               static_cast<int>(config.color));
            if (copy) Engine::Destroy(*copy);
            // An empty entry keeps buttonObjects in step with buttons. If the second of three
            // descriptions fails, PressButton(2) still clicks the third and PressButton(1) does
            // nothing.
            buttonObjects.emplace_back();
            continue;
        }
        copy->SetActive(true);
        button->Init(config, *this);
        buttonObjects.emplace_back(*button);
    }
    Engine::Log::Warning("Popup \"{0}\": {1}", header, body);
}

const PopupButtonConfig& GlobalPopup::Button() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const PopupButtonConfig none;
    return buttons.empty() ? none : buttons.front();
}

// The result has one entry per description. An entry is null where no button could be made, so
// callers must test each pointer.
std::vector<GlobalPopupButton*> GlobalPopup::ButtonObjects() const {
    std::vector<GlobalPopupButton*> objects;
    for (const Engine::Ref<GlobalPopupButton>& button : buttonObjects) objects.push_back(button.Get());
    return objects;
}

// Goes through the toolkit button's Click, so the same handlers run as for a tap, the closing one
// included.
void GlobalPopup::PressButton(std::size_t index) {
    if (closed || index >= buttonObjects.size()) return;
    GlobalPopupButton* button = buttonObjects[index].Get();
    if (Engine::UI::Button* target = button ? button->Button() : nullptr) target->Click();
}

void GlobalPopup::Close() {
    if (closed) return;
    // Set before Closing is raised, so a handler that calls Close again returns at once and the
    // event is not raised twice.
    closed = true;
    Closing.Raise();
    // Without a UI root the popup has to remove its own object.
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(GetGameObject());
    else Destroy();
}

void GlobalPopup::Destroy() {
    // Destroy can be called without Close; Closing is then not raised, but later presses and
    // closes are still ignored.
    closed = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI
