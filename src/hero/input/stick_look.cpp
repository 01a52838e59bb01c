#include "hero/input/stick_look.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "hero/input/stick_controller.h"

namespace Quor {

namespace {

// Shows or hides an element's image and, when shown, centres it on a point
// in canvas units.
void Place(Engine::GameObject* element, bool shown, glm::vec2 at) {
    if (!element) return;
    if (Engine::UI::Image* image = element->GetComponent<Engine::UI::Image>(); image && image->Enabled() != shown)
        image->SetEnabled(shown);
    if (!shown) return;
    if (auto* rect = element->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetAnchoredPosition(at);
    }
}

glm::vec2 Flat(glm::vec3 position) { return glm::vec2(position.x, position.y); }

}  // namespace

void StickLook::Describe(Engine::Content::TypeBuilder<StickLook>& type) { type.Field("base", &StickLook::base); }

void StickLook::LateUpdate() {
    const StickController* stick = GetGameObject().GetComponent<StickController>();
    Engine::GameObject* baseObject = base.Get();
    Engine::GameObject* knobObject = stick ? stick->Knob() : nullptr;
    if (!stick || !stick->HasMonitoredFinger()) {
        Place(baseObject, false, {});
        Place(knobObject, false, {});
        return;
    }
    const Engine::UI::Canvas* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const glm::vec2 centre = Flat(stick->GetTransform().Position()) / scale;
    Place(baseObject, true, centre);
    Place(knobObject, true, knobObject ? Flat(knobObject->GetTransform().Position()) / scale : centre);
    // Wide enough for the knob at the range's edge to stay on the base.
    const auto* knobRect = knobObject ? knobObject->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const float knobSize = knobRect ? knobRect->SizeDelta().x : 0.0f;
    const float baseRadius = stick->MovementRange() / scale + 0.5f * knobSize;
    if (auto* baseRect = baseObject ? baseObject->GetComponent<Engine::UI::RectTransform>() : nullptr)
        baseRect->SetSizeDelta(glm::vec2(2.0f * baseRadius));
    // The stick turns its indicator's up along the finger and shows it while
    // held; images are drawn unturned, so the indicator's mark rides the
    // base's rim in that direction instead.
    Engine::GameObject* indicator = stick->DirectionalIndicator();
    if (indicator && indicator->ActiveSelf())
        if (auto* rect = indicator->GetComponent<Engine::UI::RectTransform>()) {
            rect->SetAnchorMin(glm::vec2(0.0f));
            rect->SetAnchorMax(glm::vec2(0.0f));
            rect->SetAnchoredPosition(centre + Flat(indicator->GetTransform().Up()) * baseRadius);
        }
}

}  // namespace Quor
