#include "engine/ui/pointer_clicks.h"

#include "engine/event/subscription.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

namespace Engine::UI {
namespace {

struct State {
    int enableCount = 0;
    Subscription applied;
    std::map<std::int64_t, Ref<GameObject>> pressed;  // by touch id: the object that took the press
};

State& Get() {
    static State state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetHook("engine.ui.pointer_clicks", [] { PointerClicks::Reset(); });
    }
    return state;
}

template <class T>
bool IsRaycastTarget(const GameObject& object) {
    const T* graphic = object.GetComponent<T>();
    return graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget();
}

// The object from `element` up to its canvas that takes clicks, or null.
GameObject* ClickTargetOf(GameObject& element) {
    for (Transform* at = &element.GetTransform(); at; at = at->Parent()) {
        GameObject& object = at->GetGameObject();
        if (object.GetComponent<Button>()) return &object;
        for (std::size_t i = 0; Component* component = object.GetComponentAt(i); ++i)
            if (dynamic_cast<IPointerClickHandler*>(component)) return &object;
        if (object.GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Walks a canvas's active tree in drawing order; `last` ends as the element
// drawn last under the point. A nested canvas is searched on its own.
void FindInCanvas(const Transform& node, glm::vec2 point, bool isRoot, GameObject*& last) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    if (object.GetComponent<RectTransform>() && (IsRaycastTarget<Image>(object) || IsRaycastTarget<TextLabel>(object))) {
        const std::optional<UiRect> rect = PointerClicks::ScreenRectOf(object);
        if (rect && rect->Contains(point)) last = &object;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) FindInCanvas(*node.GetChild(i), point, false, last);
}

void Press(std::int64_t touchId, glm::vec2 point) {
    std::optional<PointerTarget> target = PointerClicks::HitTest(point);
    if (target && target->clickTarget) Get().pressed[touchId] = target->clickTarget;
    else Get().pressed.erase(touchId);
}

void Release(std::int64_t touchId, glm::vec2 point) {
    State& state = Get();
    auto it = state.pressed.find(touchId);
    if (it == state.pressed.end()) return;
    const Ref<GameObject> pressedObject = it->second;
    state.pressed.erase(it);
    GameObject* object = pressedObject.Get();
    if (!object) return;
    std::optional<PointerTarget> target = PointerClicks::HitTest(point);
    if (!target || target->clickTarget.Get() != object) return;
    if (Button* button = object->GetComponent<Button>()) {
        button->Click();
        return;
    }
    for (std::size_t i = 0; Component* component = object->GetComponentAt(i); ++i)
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(component); handler && component->IsActiveAndEnabled()) {
            handler->OnPointerClick();
            return;
        }
}

void OnEvent(const Input::InputEvent& event) {
    if (const auto* finger = std::get_if<Input::FingerEvent>(&event)) {
        if (finger->phase == Input::FingerPhase::Down) Press(finger->touchId, finger->position);
        else if (finger->phase == Input::FingerPhase::Up) Release(finger->touchId, finger->position);
    } else if (const auto* focus = std::get_if<Input::FocusEvent>(&event); focus && !focus->focused) {
        Get().pressed.clear();  // the fingers were lifted off the screen, not released over anything
    }
}

}  // namespace

void PointerClicks::Enable() {
    State& state = Get();
    if (state.enableCount++ == 0) state.applied = Input::InputSystem::Get().EventApplied().Subscribe(OnEvent);
}

void PointerClicks::Disable() {
    State& state = Get();
    if (state.enableCount == 0) return;
    if (--state.enableCount == 0) {
        state.applied.Reset();
        state.pressed.clear();
    }
}

bool PointerClicks::Enabled() { return Get().enableCount > 0; }

std::optional<PointerTarget> PointerClicks::HitTest(glm::vec2 screenPoint) {
    // Highest sort order first; among equals the canvas enabled later is on top.
    std::vector<Canvas*> canvases;
    const std::vector<Canvas*>& enabled = Canvas::Enabled();
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it)
        if ((*it)->IsScreenSpace()) canvases.push_back(*it);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    for (Canvas* canvas : canvases) {
        GameObject* element = nullptr;
        FindInCanvas(canvas->GetGameObject().GetTransform(), screenPoint, true, element);
        if (element) return PointerTarget{Ref<GameObject>(element), Ref<GameObject>(ClickTargetOf(*element))};
    }
    return std::nullopt;
}

std::optional<UiRect> PointerClicks::ScreenRectOf(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const Canvas* canvas = at->GetGameObject().GetComponent<Canvas>();
        if (!canvas) continue;
        if (!canvas->IsScreenSpace()) return std::nullopt;
        const UiRect units = RectTransform::CanvasRectOf(object);
        const float scale = canvas->ScaleFactor();
        return UiRect{units.min * scale, units.max * scale};
    }
    return std::nullopt;
}

void PointerClicks::Reset() { Get().pressed.clear(); }

}  // namespace Engine::UI
