#include "engine/render/camera.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/window/screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The enabled cameras in the order they were enabled: Main and the draw
// order read them without walking the world.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void DescribeEnum(Content::EnumNames<CameraClearFlags>& names) {
    names.Add("SolidColor", CameraClearFlags::SolidColor).Add("Depth", CameraClearFlags::Depth);
}

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras())
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

void Camera::EnabledByDepth(std::vector<Camera*>& out) {
    out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// The cameras project onto the one screen the window (or the headless default) sets.
glm::vec2 Camera::ScreenSize() { return Screen::Size(); }

void Camera::SetScreenSize(glm::vec2 pixels) {
    if (!(pixels.x >= 0.0f && pixels.y >= 0.0f)) return;
    Screen::Set(static_cast<int>(pixels.x), static_cast<int>(pixels.y), Screen::Dpi());
}

bool Camera::Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

float Camera::Aspect() const {
    const glm::vec2 size = ScreenSize();
    return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Our cameras look along +z; OpenGL's view space looks down -z.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    const Transform& transform = GetTransform();
    // Scale never widens a view: only the pose counts.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return flipZ * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no perspective place; keep the
    // division finite so callers get a far-off point rather than NaN.
    constexpr float kMinW = 1e-6f;
    const float w = std::abs(clip.w) < kMinW ? std::copysign(kMinW, clip.w) : clip.w;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    const glm::vec2 size = ScreenSize();
    return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, -view.z};
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::Describe(Content::TypeBuilder<Camera>& type) {
    type.Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
}

}  // namespace Engine
