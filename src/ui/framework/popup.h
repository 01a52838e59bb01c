#pragma once
// Popup: the plain popup component, for popups with nothing of their own to
// do when they close. PopupSpawnButton opens its template as a popup on a
// free popup layer when its button is clicked.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "ui/framework/i_popup.h"

namespace Quor::UI {

class Popup : public Engine::Component, public IPopup {
public:
    // Through the UI root, which drops it from its list and destroys it.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    static void Describe(Engine::Content::TypeBuilder<Popup>& type);
};

class PopupSpawnButton : public Engine::Component {
public:
    // SpawnPopup(popupTemplate, false) of the UI root; nothing without a root.
    void Spawn();

    static void Describe(Engine::Content::TypeBuilder<PopupSpawnButton>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TemplateRef popupTemplate;
    Engine::Subscription click;
};

}  // namespace Quor::UI
