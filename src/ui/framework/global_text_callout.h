#pragma once
// GlobalTextCallout: a toast on the notification layer that lists received
// resources or shows a warning text, and closes itself after its authored
// duration of game time, or at once when tapped. Opened at time scale 0 it
// therefore stays until it is tapped.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/pointer_handlers.h"
#include "ui/framework/i_popup.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class CanvasGroup;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::GameApi::DataObjects {
class ResourceModel;
}

namespace Quor::UI {

class GlobalTextCallout : public Engine::Component, public IPopup, public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* AnimInName = "GlobalTextCallout";

    // Item form: one simple icon per resource, in order, and the text.
    void Init(const std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>& resources,
              std::string calloutText);
    // Warning form: the warning group with the text, the item group hidden.
    void Init(std::string info);

    // The text now shown (the warning's or the items').
    std::string Text() const;
    void OnPointerClick() override { Close(); }
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    static void Describe(Engine::Content::TypeBuilder<GlobalTextCallout>& type);

protected:
    void Awake() override;

private:
    Engine::Routine CloseAfterDuration();

    Engine::Ref<Engine::GameObject> itemParent;
    Engine::Ref<Engine::UI::TextLabel> calloutGroupText;
    Engine::Ref<Engine::GameObject> warningGroup;
    Engine::Ref<Engine::GameObject> itemGroup;
    Engine::Ref<Engine::UI::TextLabel> itemGroupText;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    float animationDuration = 2.0f;
    bool closed = false;
};

}  // namespace Quor::UI
