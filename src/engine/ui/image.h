#pragma once
// Image: a Graphic that draws a picture (its sprite, a texture path; none
// is plain white) over its rectangle on a canvas, tinted by its colour
// (whose alpha is its opacity). A filled image draws a share of itself: horizontally from the
// left (origin 0) or right (1), vertically from the bottom (0) or top (1), or
// radially a full turn from the top (origin 0), right (1), bottom (2) or
// left (3), clockwise unless told otherwise, as the amount grows.
//
// A sliced image (nine-slice) keeps its border unstretched: the border's
// widths (left, bottom, right, top) in canvas units, drawn from the
// fractions of the picture in borderUv, with the middle stretched between;
// the centre is left out unless fillCenter. A rectangle too small for its
// borders shrinks them in proportion. A filled image is never sliced.

#include "engine/content/content_fwd.h"
#include "engine/ui/graphic.h"

#include <glm/vec4.hpp>

#include <string>

namespace Engine::UI {

class Image : public Graphic {
public:
    // How a filled image shows part of itself; None draws it whole.
    enum class FillMethod : int { None = 0, Radial360 = 1, Horizontal = 2, Vertical = 3 };

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string path) { sprite = std::move(path); }

    bool Sliced() const { return sliced; }
    void SetSliced(bool value) { sliced = value; }
    // x left, y bottom, z right, w top.
    glm::vec4 Border() const { return border; }
    void SetBorder(glm::vec4 value) { border = value; }
    glm::vec4 BorderUv() const { return borderUv; }
    void SetBorderUv(glm::vec4 value) { borderUv = value; }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { fillCenter = value; }

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod method) { fillMethod = method; }
    // The drawn share, within [0, 1]; a value outside is clamped and a NaN
    // reads as 0, so a bad gauge value shows an empty ring, not garbage.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin) { fillOrigin = origin; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }

    static void Describe(Content::TypeBuilder<Image>& type);

protected:
    void Awake() override;

private:
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    std::string sprite;
    bool sliced = false;
    glm::vec4 border{0.0f};
    glm::vec4 borderUv{0.0f};
    bool fillCenter = true;
};

void DescribeEnum(Content::EnumNames<Image::FillMethod>& names);

// Registers Image (idempotent).
void RegisterImageContent(Content::Registry& registry);

}  // namespace Engine::UI
