#include "engine/ui/pointer_clicks.h"

#include "engine/event/subscription.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <algorithm>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::UI {
namespace {

// What one finger holds: the objects it is over (from the element up to its
// canvas, entered), and the object it pressed with the click target it led to.
struct Finger {
    std::vector<Ref<GameObject>> over;
    Ref<GameObject> pressed;
    Ref<GameObject> clickTarget;
    bool down = false;
};

struct State {
    int enableCount = 0;
    Subscription applied;
    std::map<std::int64_t, Finger> fingers;  // by touch id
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

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (std::size_t i = 0; Component* component = object.GetComponentAt(i); ++i)
        if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) return true;
    return false;
}

// Calls every enabled handler of the kind on the object. Handlers are taken
// first: one may add, remove or destroy components, its object included.
template <class Handler>
void Send(GameObject* object, void (Handler::*call)()) {
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; Component* component = object->GetComponentAt(i); ++i)
        if (dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (component && component->IsActiveAndEnabled()) (dynamic_cast<Handler*>(component)->*call)();
    }
}

// The first object from `element` up to its canvas that `takes`, or null.
template <class Takes>
GameObject* FirstUpwards(GameObject& element, Takes takes) {
    for (Transform* at = &element.GetTransform(); at; at = at->Parent()) {
        GameObject& object = at->GetGameObject();
        if (takes(object)) return &object;
        if (object.GetComponent<Canvas>()) break;
    }
    return nullptr;
}

GameObject* ClickTargetOf(GameObject& element) {
    return FirstUpwards(element, [](const GameObject& object) {
        return object.GetComponent<Button>() || HasHandler<IPointerClickHandler>(object);
    });
}

// A press goes to a down handler or a Button (which takes presses itself),
// else to the click target.
GameObject* PressTargetOf(GameObject& element) {
    GameObject* pressed = FirstUpwards(element, [](const GameObject& object) {
        return object.GetComponent<Button>() || HasHandler<IPointerDownHandler>(object);
    });
    return pressed ? pressed : ClickTargetOf(element);
}

// Walks a canvas's active tree in drawing order, each element's rectangle
// (canvas units) resolved inside its parent's; `last` ends as the element
// drawn last under the point whose groups block raycasts. A nested canvas is
// searched on its own.
void FindInCanvas(const Transform& node, const UiRect& parent, float scale, glm::vec2 point, bool isRoot,
                  bool blocks, GameObject*& last) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        blocks = (blocks || group->IgnoreParentGroups()) && group->BlocksRaycasts();
    const UiRect rect = isRoot ? parent : ElementRect(object, parent);
    if (blocks && object.GetComponent<RectTransform>() &&
        (IsRaycastTarget<Image>(object) || IsRaycastTarget<TextLabel>(object)) &&
        UiRect{rect.min * scale, rect.max * scale}.Contains(point))
        last = &object;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        FindInCanvas(*node.GetChild(i), rect, scale, point, false, blocks, last);
}

// Moves the finger onto `element`: exits what it no longer is over (deepest
// first), enters what it newly is over (the element first, then upwards).
void MoveOver(std::int64_t touchId, GameObject* element) {
    std::vector<Ref<GameObject>> now;
    if (element)
        FirstUpwards(*element, [&](GameObject& object) {
            now.emplace_back(&object);
            return false;
        });
    const std::vector<Ref<GameObject>> before = std::exchange(Get().fingers[touchId].over, now);
    const auto holds = [](const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& ref) {
        return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& other) { return other.Get() == ref.Get(); });
    };
    for (const Ref<GameObject>& left : before)
        if (!holds(now, left)) Send<IPointerExitHandler>(left.Get(), &IPointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& entered : now)
        if (!holds(before, entered)) Send<IPointerEnterHandler>(entered.Get(), &IPointerEnterHandler::OnPointerEnter);
}

GameObject* ElementAt(glm::vec2 point) {
    const std::optional<PointerTarget> target = PointerClicks::HitTest(point);
    return target ? target->element.Get() : nullptr;
}

void Press(std::int64_t touchId, glm::vec2 point) {
    GameObject* element = ElementAt(point);
    MoveOver(touchId, element);
    element = ElementAt(point);  // an enter handler may have changed what is there
    Finger& finger = Get().fingers[touchId];
    finger.down = true;
    finger.pressed = element ? PressTargetOf(*element) : nullptr;
    finger.clickTarget = element ? ClickTargetOf(*element) : nullptr;
    Send<IPointerDownHandler>(finger.pressed.Get(), &IPointerDownHandler::OnPointerDown);
}

void Click(GameObject& object) {
    if (Button* button = object.GetComponent<Button>()) {
        button->Click();
        return;
    }
    for (std::size_t i = 0; Component* component = object.GetComponentAt(i); ++i)
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(component); handler && component->IsActiveAndEnabled()) {
            handler->OnPointerClick();
            return;
        }
}

void Release(std::int64_t touchId, glm::vec2 point) {
    State& state = Get();
    auto it = state.fingers.find(touchId);
    if (it == state.fingers.end() || !it->second.down) return;
    const Ref<GameObject> pressed = it->second.pressed;
    const Ref<GameObject> clickTarget = it->second.clickTarget;
    it->second.down = false;
    it->second.pressed = nullptr;
    it->second.clickTarget = nullptr;
    Send<IPointerUpHandler>(pressed.Get(), &IPointerUpHandler::OnPointerUp);
    if (GameObject* object = clickTarget.Get()) {
        GameObject* element = ElementAt(point);
        if (element && ClickTargetOf(*element) == object) Click(*object);
    }
    // A finger lifted is over nothing any more.
    MoveOver(touchId, nullptr);
    state.fingers.erase(touchId);
}

void OnEvent(const Input::InputEvent& event) {
    if (const auto* finger = std::get_if<Input::FingerEvent>(&event)) {
        switch (finger->phase) {
            case Input::FingerPhase::Down: Press(finger->touchId, finger->position); break;
            case Input::FingerPhase::Move: MoveOver(finger->touchId, ElementAt(finger->position)); break;
            case Input::FingerPhase::Up: Release(finger->touchId, finger->position); break;
        }
    } else if (const auto* focus = std::get_if<Input::FocusEvent>(&event); focus && !focus->focused) {
        // The fingers were lifted off the screen, not released over anything:
        // no click, but what they were over is left.
        std::vector<std::int64_t> ids;
        for (const auto& [id, held] : Get().fingers) ids.push_back(id);
        for (std::int64_t id : ids) MoveOver(id, nullptr);
        Get().fingers.clear();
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
        state.fingers.clear();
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
        FindInCanvas(canvas->GetGameObject().GetTransform(), {glm::vec2(0.0f), canvas->CanvasSize()},
                     canvas->ScaleFactor(), screenPoint, true, true, element);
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

void PointerClicks::Reset() { Get().fingers.clear(); }

}  // namespace Engine::UI
