#pragma once
// StickLook: draws the touch stick while a finger holds it: its base (an
// authored element) and the stick's own knob object. The stick keeps
// its centre and its knob in screen pixels (bottom-left origin) on their
// transforms, which laid-out elements ignore, so after each frame's updates
// this places the base and knob images, anchored to the canvas's bottom-left
// corner, at those points in canvas units (pixels over the canvas's scale
// factor). The base is sized to the knob's travel, and the stick's direction
// indicator, while shown, sits on the base's rim towards the finger.
// Presentation only: it never touches the stick's state.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class GameObject;
}

namespace Quor {

class StickLook : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<StickLook>& type);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> base;
};

}  // namespace Quor
