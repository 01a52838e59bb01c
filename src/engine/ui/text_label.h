#pragma once
// TextLabel: a Graphic drawing text (UTF-8, lines split at '\n') in its
// rectangle on a canvas, in its colour and size (canvas units from line to line), aligned
// to a corner, an edge's middle or the centre. Drawing needs a glyph source
// (glyph_source.h); without one, as headless, the text is state only.

#include "engine/content/content_fwd.h"
#include "engine/ui/graphic.h"

#include <string>

namespace Engine::UI {

class TextLabel : public Graphic {
public:
    enum class Alignment : int {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
    };

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }

    static void Describe(Content::TypeBuilder<TextLabel>& type);

private:
    std::string text;
    float fontSize = 36.0f;
    Alignment alignment = Alignment::MiddleCenter;
};

void DescribeEnum(Content::EnumNames<TextLabel::Alignment>& names);

// Registers TextLabel (idempotent).
void RegisterTextLabelContent(Content::Registry& registry);

}  // namespace Engine::UI
