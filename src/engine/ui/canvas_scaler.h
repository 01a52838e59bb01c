#pragma once
// CanvasScaler: scales its canvas with the screen. At the reference
// resolution a canvas unit is a pixel; otherwise the scale follows the
// screen's width (match 0), its height (match 1) or a blend between them,
// taken in powers of two as screens differ by ratios. Applied when enabled
// and each frame the UI is drawn.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }

    // The scale factor for a screen; 1 when the screen or the reference has
    // no area.
    float ScaleFor(glm::vec2 screenPixels) const;
    // Sets the canvas beside it to the scale for the screen now.
    void Apply();

    static void Describe(Content::TypeBuilder<CanvasScaler>& type);

protected:
    void OnEnable() override { Apply(); }

private:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
};

}  // namespace Engine::UI
