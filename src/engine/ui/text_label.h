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

    // Whether a pointer over it is over this element (it hides what lies
    // below from pointer clicks); on by default.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    static void Describe(Content::TypeBuilder<TextLabel>& type);

private:
    bool raycastTarget = true;
    std::string text;
};

// Registers TextLabel (idempotent).
void RegisterTextLabelContent(Content::Registry& registry);

}  // namespace Engine::UI
