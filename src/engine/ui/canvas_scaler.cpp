/*
 * Computes a scale from the screen's size and hands it to the canvas on the same object, doing
 * nothing when there is none.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/content/type_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    // Written as a negated test so that a NaN size also ends here, before the divisions and
    // logarithms.
    if (!(screen.x > 0.0f && screen.y > 0.0f && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    // A 2160x1920 screen against 1080x1920 has logs 1 and 0: match 0 gives 2, match 1 gives 1, and
    // 0.5 gives about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(ScaleFor(Camera::ScreenSize()));
}

void CanvasScaler::Describe(Content::TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace Engine::UI
