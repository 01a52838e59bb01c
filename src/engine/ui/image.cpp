/*
 * Bounds the fill amount, describes the fields of Image and Graphic to the content system, and
 * marks the canvases' element lists stale as graphics come and go. Colour, sprite and fill need no
 * such mark: the lists hold pointers to the components, not copies of their looks.
 */
#include "engine/ui/image.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/ui/canvas_elements.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

// The NaN test has to come first, because std::clamp would hand a NaN back unchanged.
void Image::SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

// Authored amounts go through the same bounds as set ones.
void Image::Awake() { SetFillAmount(fillAmount); }

void DescribeEnum(Content::EnumNames<Image::FillMethod>& names) {
    names.Add("None", Image::FillMethod::None)
        .Add("Radial360", Image::FillMethod::Radial360)
        .Add("Horizontal", Image::FillMethod::Horizontal)
        .Add("Vertical", Image::FillMethod::Vertical);
}

void Image::Describe(Content::TypeBuilder<Image>& type) {
    type.Inherit<Graphic>()
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("sprite", &Image::sprite)
        .Field("sliced", &Image::sliced)
        .Field("border", &Image::border)
        .Field("borderUv", &Image::borderUv)
        .Field("fillCenter", &Image::fillCenter);
}

// An element list keeps raw pointers to enabled graphics, so each of these three events must stale
// it before it is read again.
void Graphic::OnEnable() { CanvasElements::MarkChanged(); }
void Graphic::OnDisable() { CanvasElements::MarkChanged(); }
void Graphic::OnDestroy() { CanvasElements::MarkChanged(); }

void Graphic::Describe(Content::TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void RegisterImageContent(Content::Registry& registry) {
    registry.RegisterComponent<Image>("Image");
    registry.RegisterComponent<Graphic>("Graphic");
}

}  // namespace Engine::UI
