#pragma once
// Camera: how a view of the scene is taken from its object. It looks along
// its transform's forward (+z) with the transform's up as the screen's up,
// orthographically (half the view's height is `orthographicSize`) or in
// perspective (`fieldOfView` degrees from the bottom to the top of the view),
// between the near and far planes. Each enabled camera draws, lowest `depth`
// first, the objects on the layers of its culling mask, after clearing the
// screen to its background colour or only the depth.
//
// Projections take the screen's pixel size; until a window reports one it is
// the headless portrait screen of 1080 x 1920.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth };
void DescribeEnum(Content::EnumNames<CameraClearFlags>& names);

class Camera : public Component {
public:
    // The tag that marks the main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in the order enabled) on an active object
    // tagged "MainCamera", or nullptr.
    static Camera* Main();
    // The enabled cameras in the order they draw: by depth, ties in the
    // order enabled. Replaces what out held.
    static void EnabledByDepth(std::vector<Camera*>& out);

    // The screen's size in pixels, and what the window sets it to (a size
    // with a negative side is refused and leaves it as it was).
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);
    static constexpr glm::vec2 kHeadlessScreenSize{1080.0f, 1920.0f};

    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    // A bit per layer (bit n: layer n is drawn).
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t value) { cullingMask = value; }
    // Whether objects on layer (0-31) are drawn; outside that range never.
    bool Sees(int layer) const;
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }

    // Screen width over height; a screen without area counts as square.
    float Aspect() const;
    // World to the camera's view space (OpenGL's: looking down -z).
    glm::mat4 ViewMatrix() const;
    // View space to clip space (OpenGL's: depth -1 at near, 1 at far).
    glm::mat4 ProjectionMatrix() const;
    // A world point in screen pixels from the bottom-left corner; z is its
    // distance in front of the camera along its forward, in world units
    // (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    static void Describe(Content::TypeBuilder<Camera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

}  // namespace Engine
