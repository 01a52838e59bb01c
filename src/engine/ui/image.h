#pragma once
// Image: a picture drawn on a canvas, here in world space as well as on the
// screen. Headless it is state only: its tint colour (whose alpha is its
// opacity) and, for a filled image, the share of it that is drawn. A radial
// fill sweeps a full turn from the top, clockwise, as the amount grows.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::UI {

class Image : public Component {
public:
    // How a filled image shows part of itself; None draws it whole.
    enum class FillMethod : int { None = 0, Radial360 = 1 };

    const Color& GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // The opacity alone; the colour channels are kept.
    void SetAlpha(float alpha) { color.a = alpha; }

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod method) { fillMethod = method; }
    // The drawn share, within [0, 1]; a value outside is clamped and a NaN
    // reads as 0, so a bad gauge value shows an empty ring, not garbage.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    // Whether a pointer over it is over this element (it hides what lies
    // below from pointer clicks); on by default.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    static void Describe(Content::TypeBuilder<Image>& type);

protected:
    void Awake() override;

private:
    bool raycastTarget = true;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
};

void DescribeEnum(Content::EnumNames<Image::FillMethod>& names);

// Registers Image (idempotent).
void RegisterImageContent(Content::Registry& registry);

}  // namespace Engine::UI
