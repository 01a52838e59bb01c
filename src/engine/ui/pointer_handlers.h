#pragma once
// What a UI component implements to hear the pointer. A finger that goes down
// over an element enters it (and the objects above it up to its canvas), then
// presses the first object from it upwards with a down handler or a Button
// (or, with neither, a click handler); lifting the finger sends up to that
// object, a click when it lifts over the element that leads to the same
// click target, and exits what it was over. A finger moving enters and exits
// as it crosses elements. Only enabled components on active objects hear.

namespace Engine::UI {

class IPointerClickHandler {
public:
    virtual void OnPointerClick() = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown() = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp() = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter() = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit() = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace Engine::UI
