#pragma once
// QuorTabButton: a four-look tab button (inactive, active, focus, disabled)
// that reports its id through a callback when clicked. The looks change only
// through its operations; with a group missing it keeps its look but still
// reports clicks. CloseButton closes or hides a target object from a click
// bound in content.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"

#include <functional>
#include <string_view>

namespace Engine {
class Animation;
class GameObject;
}  // namespace Engine

namespace Quor::UI {

class AnimateEvenWhenPaused;

class QuorTabButton : public Engine::Component,
                      public Engine::UI::IPointerClickHandler,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    void Init(int id, std::function<void(int)> callback);
    int Id() const { return buttonId; }
    // As a click: the callback with the id, then the active look.
    void Select();
    void Deselect();
    // The focus look for true, the inactive look for false.
    void SetFocus(bool focus);
    void SetDisabled();
    void SetButtonPip(bool shown);
    bool ReferencesValid() const { return referencesValid; }

    void OnPointerClick() override { Select(); }
    void OnPointerDown() override { PlayClip("BtnBaseDown"); }
    void OnPointerUp() override { PlayClip("BtnBaseUp"); }

    static void Describe(Engine::Content::TypeBuilder<QuorTabButton>& type);

protected:
    void Awake() override;

private:
    void Show(const Engine::Ref<Engine::GameObject>& shown);
    void PlayClip(std::string_view name);

    Engine::Ref<Engine::GameObject> inactiveGroup;
    Engine::Ref<Engine::GameObject> activeGroup;
    Engine::Ref<Engine::GameObject> focusGroup;
    Engine::Ref<Engine::GameObject> disabledGroup;
    Engine::Ref<Engine::Animation> anim;
    Engine::Ref<AnimateEvenWhenPaused> animatePaused;
    Engine::Ref<Engine::GameObject> buttonPip;
    bool referencesValid = true;
    int buttonId = 0;
    std::function<void(int)> clickCallback;
};

class CloseButton : public Engine::Component {
public:
    void CloseByDestroy();
    void CloseByDeactivate();
    static void Describe(Engine::Content::TypeBuilder<CloseButton>& type);

private:
    Engine::Ref<Engine::GameObject> closeTarget;
};

}  // namespace Quor::UI
