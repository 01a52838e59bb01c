#pragma once
// Content registration of the run's camera: GameplayCamera, ShakeEventListener,
// OrthoCameraSizer, ParallaxPlane, the BossIntroCameraProperties asset and the
// authored method "GameplayCamera.OnShake" (idempotent).

#include "engine/content/content_fwd.h"

namespace Quor {

void RegisterCameraContent(Engine::Content::Registry& registry);

}  // namespace Quor
