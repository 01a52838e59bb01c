/*
 * Projects a followed object to the screen, adds the offsets and writes the result to the element
 * as either a plain position or an anchored one. The camera is looked up once in Awake, while the
 * target comes from content or from Initialize. Both references are checked again in each
 * LateUpdate before anything moves.
 */
#include "ui_run/world_object_tracker.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Quor::UI {

void WorldObjectTracker::Awake() { mainCamera = Engine::Camera::Main(); }

void WorldObjectTracker::Initialize(Engine::GameObject* value) { target = value; }

void WorldObjectTracker::LateUpdate() {
    Engine::GameObject* followed = target.Get();
    Engine::Camera* camera = mainCamera.Get();
    if (!followed || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(followed->GetTransform().Position() + worldOffset);
    const glm::vec2 pixel{screen.x + screenOffset.x, screen.y + screenOffset.y};
    Engine::UI::RectTransform* rect = GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    if (!rect || !canvas) {
        GetTransform().SetPosition({pixel.x, pixel.y, 0.0f});
        return;
    }
    // A laid-out element is placed by its anchored position: the pixel in the
    // canvas's units, from the anchor's point of the parent's rectangle.
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::UI::UiRect outer =
        parent ? Engine::UI::RectTransform::CanvasRectOf(parent->GetGameObject()) : Engine::UI::UiRect{};
    const glm::vec2 anchor = outer.min + outer.Size() * rect->AnchorMin();
    // Pixels become canvas units before the anchor is subtracted. With pixel x 400, scale factor
    // 2, a parent spanning 0 to 100 and AnchorMin x 0.5, the anchor is 50 and the result 200 - 50
    // = 150.
    rect->SetAnchoredPosition(pixel / canvas->ScaleFactor() - anchor);
}

void WorldObjectTracker::Describe(Engine::Content::TypeBuilder<WorldObjectTracker>& type) {
    type.Field("target", &WorldObjectTracker::target)
        .Field("worldOffset", &WorldObjectTracker::worldOffset)
        .Field("screenOffset", &WorldObjectTracker::screenOffset);
}

}  // namespace Quor::UI
