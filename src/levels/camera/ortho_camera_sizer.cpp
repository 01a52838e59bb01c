/*
 * Sizes the camera found in Awake each time the level builder publishes a level, through a
 * subscription held from enable to disable. The screen is measured only during a fit, so a later
 * change of its shape has no effect until FitTo runs again.
 */
#include "levels/camera/ortho_camera_sizer.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "levels/level.h"
#include "levels/level_builder.h"

namespace Quor {

void OrthoCameraSizer::Awake() {
    orthoCam = GetComponent<Engine::Camera>();
    if (!orthoCam) Engine::Log::Error("OrthoCameraSizer on {0} has no Camera on its object; it sizes nothing", Name());
}

void OrthoCameraSizer::OnEnable() {
    constructedLevel = Levels::LevelBuilder::ConstructedLevel.Subscribe([this](const std::shared_ptr<Levels::Level>& level) {
        if (level) FitTo(*level);
    });
}

void OrthoCameraSizer::OnDisable() { constructedLevel.Reset(); }

void OrthoCameraSizer::FitTo(const Levels::Level& level) {
    if (!orthoCam || !orthoCam->Orthographic()) return;
    const glm::vec2 screen = Engine::Camera::ScreenSize();
    // A screen without area has no shape to fit (and would divide by zero).
    if (!(screen.x > 0.0f && screen.y > 0.0f)) return;
    const float width = level.WorldDimensions().x;
    // The size is half the view's height: a level 10 wide with multiplier 1.1 on a 1080 x 1920
    // screen gives 11 * 1920 / 1080 * 0.5, about 9.78.
    orthoCam->SetOrthographicSize(extraWidthMultiplier * width * screen.y / screen.x * 0.5f);
}

void OrthoCameraSizer::Describe(Engine::Content::TypeBuilder<OrthoCameraSizer>& type) {
    type.Field("extraWidthMultiplier", &OrthoCameraSizer::extraWidthMultiplier);
}

}  // namespace Quor
