#include "ui/framework/connecting_overlay.h"

#include "engine/content/type_builder.h"
#include "engine/ui/canvas_group.h"

namespace Quor::UI {

void ConnectingOverlay::Describe(Engine::Content::TypeBuilder<ConnectingOverlay>& type) {
    type.Field("headerGroup", &ConnectingOverlay::headerGroup)
        .Field("popupGroup", &ConnectingOverlay::popupGroup)
        .Field("isErrorOverlay", &ConnectingOverlay::isErrorOverlay);
}

void ConnectingOverlay::SetGroupsAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = headerGroup.Get()) group->SetAlpha(alpha);
    if (Engine::UI::CanvasGroup* group = popupGroup.Get()) group->SetAlpha(alpha);
}

void ConnectingOverlay::Init(float delay) {
    StopAllRoutines();
    appeared = false;
    SetGroupsAlpha(0.0f);
    StartRoutine(AppearAfter(delay));
}

// Game time: a pending request seen at time scale 0 keeps the overlay hidden
// until play resumes, as the request's own waits do.
Engine::Routine ConnectingOverlay::AppearAfter(float delay) {
    if (delay > 0.0f) co_await Engine::Seconds{delay};
    // Until the in-clip runs here, the overlay fades in at once.
    SetGroupsAlpha(1.0f);
    appeared = true;
}

}  // namespace Quor::UI
