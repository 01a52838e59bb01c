#pragma once
// ComponentRef<T>: a reference, safe across frames, to a component whose type
// this area knows only by a forward declaration: it is defined in an area
// above, so here it cannot be converted to Engine::Component, which Ref<T>
// needs. The code that sees both hands over the component and the typed
// object; the reference keeps the component's handle and reads as empty once
// the component is destroyed.
//
//   Utils::ComponentRef<UI::GameplayUi> ui(component, root);  // where both are known
//   if (UI::GameplayUi* live = ui.Get()) ...                   // anywhere

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Quor::Utils {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    // typed must be the component itself, seen as T.
    ComponentRef(Engine::Component& component, T& typed) : component(&component), typed(&typed) {}

    // The object, or nullptr once its component is destroyed (or for an empty reference).
    T* Get() const { return component ? typed : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

private:
    Engine::Ref<Engine::Component> component;
    T* typed = nullptr;
};

}  // namespace Quor::Utils
