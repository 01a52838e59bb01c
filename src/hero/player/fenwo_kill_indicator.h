#pragma once
// FenwoKillIndicator: makes a finisher marker wobble, turning and breathing
// along smooth noise of game time from seeds drawn at creation.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec3.hpp>

namespace Quor {

class FenwoKillIndicator : public Engine::Component {
public:
    static constexpr int kSeedMin = -1000;
    static constexpr int kSeedMax = 999;
    static constexpr float kBaseScale = 0.5f;
    static constexpr float kScaleRange = 0.25f;

    glm::vec3 RotationSeed() const { return rotationSeed; }
    glm::vec3 ScaleSeed() const { return scaleSeed; }

    static void Describe(Engine::Content::TypeBuilder<FenwoKillIndicator>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 rotationSeed{0.0f};
    glm::vec3 scaleSeed{0.0f};
};

}  // namespace Quor
