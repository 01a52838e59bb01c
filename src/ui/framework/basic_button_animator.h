#pragma once
// BasicButtonAnimator: gives a plain toolkit button the game's idle, press
// and release clips (on the paused-time player when the object has one),
// played only while the button is interactable.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
class Animation;
}

namespace Engine::UI {
class Button;
}

namespace Quor::UI {

class AnimateEvenWhenPaused;

class BasicButtonAnimator : public Engine::Component,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;

    static void Describe(Engine::Content::TypeBuilder<BasicButtonAnimator>& type);

protected:
    void OnEnable() override;

private:
    void PlayClip(const char* name);

    Engine::Ref<Engine::Animation> anim;
    Engine::Ref<AnimateEvenWhenPaused> animatePaused;
    Engine::Ref<Engine::UI::Button> btn;
};

}  // namespace Quor::UI
