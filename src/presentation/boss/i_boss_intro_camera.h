#pragma once
// IBossIntroCamera: what a boss asks of the main camera when its intro
// starts: move over the focal point on the floor and zoom as the properties
// say, then come back on its own.

#include <glm/vec3.hpp>

#include <memory>

namespace Quor {

class BossIntroCameraProperties;

class IBossIntroCamera {
public:
    virtual void StartBossIntro(glm::vec3 focalPoint, std::shared_ptr<const BossIntroCameraProperties> properties) = 0;

protected:
    ~IBossIntroCamera() = default;
};

}  // namespace Quor
