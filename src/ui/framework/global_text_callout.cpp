/*
 * Shows a toast in one of two forms and closes it once. Awake empties the icon parent and starts
 * the timer; an Init then fills either the item group or the warning group. The timer and a tap
 * both lead to Close, where the closed flag lets only the first one through to the UI root.
 */
#include "ui/framework/global_text_callout.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "server/data/resource_models.h"
#include "ui/framework/icon_factory.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

void GlobalTextCallout::Describe(Engine::Content::TypeBuilder<GlobalTextCallout>& type) {
    type.Field("itemParent", &GlobalTextCallout::itemParent)
        .Field("calloutGroupText", &GlobalTextCallout::calloutGroupText)
        .Field("warningGroup", &GlobalTextCallout::warningGroup)
        .Field("itemGroup", &GlobalTextCallout::itemGroup)
        .Field("itemGroupText", &GlobalTextCallout::itemGroupText)
        .Field("canvasGroup", &GlobalTextCallout::canvasGroup)
        .Field("animationDuration", &GlobalTextCallout::animationDuration);
}

void GlobalTextCallout::Awake() {
    // Until the in-clip fades it in, the callout shows at once.
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    // Removes what the content placed under the parent. This has to come before Init, or the icons
    // made there would be removed too.
    if (Engine::GameObject* parent = itemParent.Get()) UiController::CleanParent(*parent);
    // The time runs from Awake, not from Init.
    StartRoutine(CloseAfterDuration());
}

// Game time: the callout waits with the game while it is paused.
Engine::Routine GlobalTextCallout::CloseAfterDuration() {
    co_await Engine::Seconds{animationDuration};
    // After an earlier tap this is a second close and does nothing.
    Close();
}

void GlobalTextCallout::Init(const std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>& resources,
                             std::string calloutText) {
    if (Engine::GameObject* group = warningGroup.Get()) group->SetActive(false);
    UiController* ui = UiController::Instance();
    // Without a UI root or factory no icons are made, but the text below is still set.
    IconFactory* factory = ui ? ui->IconFactory() : nullptr;
    if (Engine::GameObject* parent = itemParent.Get(); parent && factory)
        for (const auto& resource : resources) factory->CreateSimpleIcon(resource.get(), *parent);
    if (Engine::UI::TextLabel* label = itemGroupText.Get()) label->SetText(std::move(calloutText));
}

void GlobalTextCallout::Init(std::string info) {
    if (Engine::GameObject* group = warningGroup.Get()) group->SetActive(true);
    if (Engine::GameObject* group = itemGroup.Get()) group->SetActive(false);
    if (Engine::UI::TextLabel* label = calloutGroupText.Get()) label->SetText(std::move(info));
}

std::string GlobalTextCallout::Text() const {
    const Engine::UI::TextLabel* warning = calloutGroupText.Get();
    const Engine::GameObject* group = warningGroup.Get();
    // Tells the two forms apart by whether the warning group is active. If that group is unset,
    // the warning label is taken as the one shown.
    if (warning && (!group || group->ActiveSelf())) return warning->Text();
    const Engine::UI::TextLabel* items = itemGroupText.Get();
    return items ? items->Text() : std::string{};
}

void GlobalTextCallout::Close() {
    if (closed) return;
    // Set before the UI root is called, so a Close that comes back during that call returns at
    // once.
    closed = true;
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(*this);
    else Destroy();
}

void GlobalTextCallout::Destroy() {
    // Also set here, so that after a direct Destroy a late tap or the timer does not close the
    // callout again.
    closed = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI
