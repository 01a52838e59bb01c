#pragma once
// ConnectingOverlay: the full-screen overlay shown while a server
// transaction or an advert is pending (and, with isErrorOverlay, the
// bad-connection overlay). It is not a popup: the UI root tracks one at a
// time on its overlay layer. Init keeps it invisible for the given delay of
// game time, so quick replies never flash it, then it animates in and loops.

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Engine::Content {
template <class T>
class TypeBuilder;
}

namespace Quor::UI {

class ConnectingOverlay : public Engine::Component {
public:
    static constexpr const char* OverlayIn = "ErrorOverlayIn";
    static constexpr const char* IdleAnim = "ConnectingOverlayLoop";
    static constexpr const char* IdleErrorAnim = "ErrorOverlayLoop";

    // Both groups transparent, then shown after delay seconds of game time.
    void Init(float delay);
    // True once the delay of the last Init has passed.
    bool HasAppeared() const { return appeared; }
    bool IsErrorOverlay() const { return isErrorOverlay; }
    // The clip now looping once the overlay has appeared.
    const char* IdleClip() const { return isErrorOverlay ? IdleErrorAnim : IdleAnim; }

    static void Describe(Engine::Content::TypeBuilder<ConnectingOverlay>& type);

private:
    Engine::Routine AppearAfter(float delay);
    void SetGroupsAlpha(float alpha);

    Engine::Ref<Engine::UI::CanvasGroup> headerGroup;
    Engine::Ref<Engine::UI::CanvasGroup> popupGroup;
    bool isErrorOverlay = false;
    bool appeared = false;
};

}  // namespace Quor::UI
