#pragma once
// What a UI component implements to hear the pointer: a click is a press and
// a release over the same element. The pointer clicks reach the first
// Button or handler on the element the pointer is over or above it.

namespace Engine::UI {

class IPointerClickHandler {
public:
    virtual void OnPointerClick() = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace Engine::UI
