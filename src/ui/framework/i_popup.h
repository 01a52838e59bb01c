#pragma once
// The popup contract. Close runs the popup's own closing (its callbacks, then
// UiController::ClosePopup for popups opened through the UI root); Destroy
// removes the popup's object.

namespace Engine {
class Component;
}

namespace Quor::UI {

class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void Close() = 0;
    virtual void Destroy() = 0;
    // The component that implements the popup, so the UI root can tell when it is gone.
    virtual Engine::Component& PopupComponent() = 0;
};

}  // namespace Quor::UI
