#pragma once
// CanvasGroup: fades a UI subtree: every element below it is drawn with its
// alpha multiplied by the group's (groups below multiply again).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    static void Describe(Content::TypeBuilder<CanvasGroup>& type);

private:
    float alpha = 1.0f;
};

}  // namespace Engine::UI
