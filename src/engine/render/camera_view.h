#pragma once
// CameraView: what one camera's pass of the draw list needs of it, taken once
// a frame: its matrices (OpenGL's conventions: view space looks down -z, clip
// depth -1 at near to 1 at far), where it stands and looks, the layers it
// sees and how it clears.

#include "engine/content/color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

// Nothing: an overlay drawn over what is there, depth included.
enum class CameraClear : std::uint8_t { Color, Depth, Nothing };

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClear clear = CameraClear::Color;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Whether objects on layer (0-31) are drawn in this view.
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }
    // How far a world point lies in front of the camera, along its forward.
    float DepthOf(glm::vec3 world) const;
};

}  // namespace Engine
