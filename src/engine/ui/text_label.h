#pragma once
// TextLabel: text (UTF-8, lines split at '\n') drawn in its rectangle on a
// canvas, in its colour and size (canvas units from line to line), aligned
// to a corner, an edge's middle or the centre. Drawing needs a glyph source
// (glyph_source.h); without one, as headless, the text is state only.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>

namespace Engine::UI {

class TextLabel : public Component {
public:
    enum class Alignment : int {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
    };

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const Color& GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }

    // Whether a pointer over it is over this element (it hides what lies
    // below from pointer clicks); on by default.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    static void Describe(Content::TypeBuilder<TextLabel>& type);

private:
    bool raycastTarget = true;
    std::string text;
    Color color;
    float fontSize = 36.0f;
    Alignment alignment = Alignment::MiddleCenter;
};

void DescribeEnum(Content::EnumNames<TextLabel::Alignment>& names);

// Registers TextLabel (idempotent).
void RegisterTextLabelContent(Content::Registry& registry);

}  // namespace Engine::UI
