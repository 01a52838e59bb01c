#include "ui_run/world_object_tracker.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"

namespace Quor::UI {

void WorldObjectTracker::Awake() { mainCamera = Engine::Camera::Main(); }

void WorldObjectTracker::Initialize(Engine::GameObject* value) { target = value; }

void WorldObjectTracker::LateUpdate() {
    Engine::GameObject* followed = target.Get();
    Engine::Camera* camera = mainCamera.Get();
    if (!followed || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(followed->GetTransform().Position() + worldOffset);
    GetTransform().SetPosition({screen.x + screenOffset.x, screen.y + screenOffset.y, 0.0f});
}

void WorldObjectTracker::Describe(Engine::Content::TypeBuilder<WorldObjectTracker>& type) {
    type.Field("target", &WorldObjectTracker::target)
        .Field("worldOffset", &WorldObjectTracker::worldOffset)
        .Field("screenOffset", &WorldObjectTracker::screenOffset);
}

}  // namespace Quor::UI
