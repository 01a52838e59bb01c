#pragma once
// Graphic: what the UI draws and the pointer hits. Its colour tints it (the
// alpha its opacity); as a raycast target (on by default) a pointer over
// its rectangle is over it, hiding what lies below from the pointer. Image
// and TextLabel draw; a plain Graphic draws nothing, so it serves as an
// invisible area that takes touches.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::UI {

class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // The opacity alone; the colour channels are kept.
    void SetAlpha(float alpha) { color.a = alpha; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    static void Describe(Content::TypeBuilder<Graphic>& type);

protected:
    // A subclass overriding these calls them: the canvases list what draws.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool raycastTarget = true;
    Color color;
};

}  // namespace Engine::UI
