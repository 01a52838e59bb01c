#pragma once
// TextLabel: a line of text drawn on a canvas or in the world. Headless it is
// state only: the text it shows.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>

namespace Engine::UI {

class TextLabel : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    static void Describe(Content::TypeBuilder<TextLabel>& type);

private:
    std::string text;
};

// Registers TextLabel (idempotent).
void RegisterTextLabelContent(Content::Registry& registry);

}  // namespace Engine::UI
