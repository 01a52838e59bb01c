#pragma once
// OrthoCameraSizer: fits an orthographic camera's size to each newly built
// level, so the level's width and a margin (extraWidthMultiplier) fill the
// screen's width. A perspective camera, or a screen without area, is left alone.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"

#include <memory>

namespace Engine {
class Camera;
}

namespace Quor {

namespace Levels {
class Level;
}

class OrthoCameraSizer : public Engine::Component {
public:
    // The fit for one level (what the builder's ConstructedLevel triggers).
    void FitTo(const Levels::Level& level);

    static void Describe(Engine::Content::TypeBuilder<OrthoCameraSizer>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float extraWidthMultiplier = 1.1f;
    Engine::Camera* orthoCam = nullptr;
    Engine::Subscription constructedLevel;
};

}  // namespace Quor
