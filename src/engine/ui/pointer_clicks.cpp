#include "engine/ui/pointer_clicks.h"

#include "engine/event/subscription.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_elements.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_overlay.h"

#include <algorithm>
#include <limits>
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
    PointerEventData data;
};

// The hovering mouse's pointer, apart from every touch id.
constexpr std::int64_t kHoverPointer = std::numeric_limits<std::int64_t>::min();

struct State {
    int enableCount = 0;
    Subscription applied;
    std::map<std::int64_t, Finger> fingers;  // by touch id
    const PointerEventData* current = nullptr;
    float dragThreshold = 10.0f;
    std::map<std::int64_t, int> heardAlone;  // touch id -> EnableFor count
    bool listening = false;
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

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (std::size_t i = 0; Component* component = object.GetComponentAt(i); ++i)
        if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) return true;
    return false;
}

// Makes a copy of a pointer's event the current one while handlers run (a
// handler may end the pointer, or every pointer, as it answers).
class CurrentEvent {
public:
    explicit CurrentEvent(const PointerEventData& data) : copy(data), before(Get().current) { Get().current = &copy; }
    ~CurrentEvent() { Get().current = before; }
    CurrentEvent(const CurrentEvent&) = delete;
    CurrentEvent& operator=(const CurrentEvent&) = delete;

private:
    PointerEventData copy;
    const PointerEventData* before;
};

// Calls every enabled handler of the kind on the object. Handlers are taken
// first: one may add, remove or destroy components, its object included.
template <class Handler>
void Send(GameObject* object, void (Handler::*call)(), const PointerEventData& data) {
    if (!object) return;
    const CurrentEvent current(data);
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

// The element drawn last under the point (screen pixels) that raycasts
// reach and that takes touches, or null.
GameObject* FindInCanvas(const std::vector<CanvasElement>& elements, float scale, glm::vec2 point) {
    const auto under = [&](const UiRect& rect) { return UiRect{rect.min * scale, rect.max * scale}.Contains(point); };
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const CanvasElement& element = *it;
        // Nothing below a mask is hit outside it.
        if (element.excluded || !element.blocks || (element.clip && !under(*element.clip))) continue;
        const Graphic* graphic = element.hitGraphic;
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && under(element.rect))
            return &element.Object();
    }
    return nullptr;
}

GameObject* DragTargetOf(GameObject& element) {
    return FirstUpwards(element, [](const GameObject& object) { return HasHandler<IDragHandler>(object); });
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
    Finger& finger = Get().fingers[touchId];
    finger.data.pointerId = touchId;
    const PointerEventData data = finger.data;
    const std::vector<Ref<GameObject>> before = std::exchange(finger.over, now);
    const auto holds = [](const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& ref) {
        return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& other) { return other.Get() == ref.Get(); });
    };
    for (const Ref<GameObject>& left : before)
        if (!holds(now, left)) Send<IPointerExitHandler>(left.Get(), &IPointerExitHandler::OnPointerExit, data);
    for (const Ref<GameObject>& entered : now)
        if (!holds(before, entered))
            Send<IPointerEnterHandler>(entered.Get(), &IPointerEnterHandler::OnPointerEnter, data);
}

GameObject* ElementAt(glm::vec2 point) {
    const std::optional<PointerTarget> target = PointerClicks::HitTest(point);
    return target ? target->element.Get() : nullptr;
}

// The hovering mouse leaves what it is over while a finger is down, so the
// finger alone presses (the window's mouse button is such a finger).
void EndHover() {
    if (Get().fingers.contains(kHoverPointer)) {
        MoveOver(kHoverPointer, nullptr);
        Get().fingers.erase(kHoverPointer);
    }
}

bool AnyFingerDown() {
    for (const auto& [id, finger] : Get().fingers)
        if (finger.down) return true;
    return false;
}

void Press(std::int64_t touchId, glm::vec2 point) {
    EndHover();
    {
        Finger& finger = Get().fingers[touchId];
        finger.data = PointerEventData{};
        finger.data.pointerId = touchId;
        finger.data.position = finger.data.pressPosition = point;
    }
    GameObject* element = ElementAt(point);
    MoveOver(touchId, element);
    element = ElementAt(point);  // an enter handler may have changed what is there
    Finger& finger = Get().fingers[touchId];
    finger.down = true;
    finger.pressed = element ? PressTargetOf(*element) : nullptr;
    finger.clickTarget = element ? ClickTargetOf(*element) : nullptr;
    finger.data.eligibleForClick = true;
    finger.data.pointerPress = finger.pressed;
    finger.data.pointerDrag = element ? DragTargetOf(*element) : nullptr;
    const Ref<GameObject> pressed = finger.pressed;
    const Ref<GameObject> drag = finger.data.pointerDrag;
    const PointerEventData data = finger.data;
    // A press on what cannot be selected ends the selection; a Selectable
    // takes it over in its own down handler.
    if (!pressed || !pressed->GetComponent<Selectable>()) Selectable::ClearSelection();
    Send<IPointerDownHandler>(pressed.Get(), &IPointerDownHandler::OnPointerDown, data);
    Send<IInitializePotentialDragHandler>(drag.Get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void Move(std::int64_t touchId, glm::vec2 point) {
    State& state = Get();
    auto it = state.fingers.find(touchId);
    if (it == state.fingers.end() || !it->second.down) {
        // A finger that is not down only moves over things.
        MoveOver(touchId, ElementAt(point));
        return;
    }
    PointerEventData& data = it->second.data;
    data.delta = point - data.position;
    data.position = point;
    const float threshold = state.dragThreshold;
    const glm::vec2 moved = point - data.pressPosition;
    bool begins = false;
    if (!data.dragging && data.pointerDrag && moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        begins = true;
    }
    const PointerEventData snapshot = data;
    MoveOver(touchId, ElementAt(point));
    if (begins) Send<IBeginDragHandler>(snapshot.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, snapshot);
    if (snapshot.dragging) Send<IDragHandler>(snapshot.pointerDrag.Get(), &IDragHandler::OnDrag, snapshot);
}

void Click(GameObject& object) {
    if (Button* button = object.GetComponent<Button>()) {
        // Through its click hook, so a subclass hears clicks it refuses too.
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
    PointerEventData data = it->second.data;
    data.delta = point - data.position;
    data.position = point;
    // Whether the release counts as a click, told to the up handlers too.
    GameObject* element = clickTarget ? ElementAt(point) : nullptr;
    const bool clicks = data.eligibleForClick && element && ClickTargetOf(*element) == clickTarget.Get();
    data.eligibleForClick = clicks;
    Send<IPointerUpHandler>(pressed.Get(), &IPointerUpHandler::OnPointerUp, data);
    if (GameObject* object = clickTarget.Get(); object && clicks) {
        const CurrentEvent current(data);
        Click(*object);
    }
    if (data.dragging) Send<IEndDragHandler>(data.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data);
    // A finger lifted is over nothing any more.
    MoveOver(touchId, nullptr);
    state.fingers.erase(touchId);
}

void OnEvent(const Input::InputEvent& event) {
    const bool all = Get().enableCount > 0;
    if (const auto* finger = std::get_if<Input::FingerEvent>(&event)) {
        if (!all && !Get().heardAlone.contains(finger->touchId)) return;
        switch (finger->phase) {
            case Input::FingerPhase::Down: Press(finger->touchId, finger->position); break;
            case Input::FingerPhase::Move: Move(finger->touchId, finger->position); break;
            case Input::FingerPhase::Up: Release(finger->touchId, finger->position); break;
        }
    } else if (const auto* hover = std::get_if<Input::PointerMoveEvent>(&event)) {
        if (!all || AnyFingerDown()) return;
        Get().fingers[kHoverPointer].data.position = hover->position;
        MoveOver(kHoverPointer, ElementAt(hover->position));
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

namespace {
void Listen() {
    State& state = Get();
    const bool wanted = state.enableCount > 0 || !state.heardAlone.empty();
    if (wanted && !state.listening) state.applied = Input::InputSystem::Get().EventApplied().Subscribe(OnEvent);
    if (!wanted && state.listening) {
        state.applied.Reset();
        state.fingers.clear();
    }
    state.listening = wanted;
}
}  // namespace

void PointerClicks::Enable() {
    ++Get().enableCount;
    Listen();
}

void PointerClicks::Disable() {
    State& state = Get();
    if (state.enableCount == 0) return;
    --state.enableCount;
    // Fingers the whole UI heard are forgotten; one heard alone keeps on.
    if (state.enableCount == 0)
        std::erase_if(state.fingers, [&](const auto& entry) { return !state.heardAlone.contains(entry.first); });
    Listen();
}

void PointerClicks::EnableFor(std::int64_t touchId) {
    ++Get().heardAlone[touchId];
    Listen();
}

void PointerClicks::DisableFor(std::int64_t touchId) {
    State& state = Get();
    auto it = state.heardAlone.find(touchId);
    if (it == state.heardAlone.end()) return;
    if (--it->second == 0) {
        state.heardAlone.erase(it);
        if (state.enableCount == 0) state.fingers.erase(touchId);
    }
    Listen();
}

bool PointerClicks::Enabled() { return Get().enableCount > 0; }

std::optional<PointerTarget> PointerClicks::HitTest(glm::vec2 screenPoint) {
    LayoutRebuilder::RebuildMarked();
    // Highest sort order first; among equals the canvas enabled later is on top.
    std::vector<Canvas*> canvases;
    Canvas::ScreenPasses(canvases);
    // The pass drawn last is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (GameObject* element = FindInCanvas(CanvasElements::Of(*canvas), canvas->ScaleFactor(), screenPoint))
            return PointerTarget{Ref<GameObject>(element), Ref<GameObject>(ClickTargetOf(*element))};
    }
    return std::nullopt;
}

std::optional<UiRect> PointerClicks::ScreenRectOf(const GameObject& object) {
    LayoutRebuilder::RebuildMarked();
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

void PointerClicks::Reset() {
    Get().fingers.clear();
    Get().dragThreshold = 10.0f;
}

const PointerEventData* PointerEventData::Current() { return Get().current; }
float PointerEventData::DragThreshold() { return Get().dragThreshold; }
void PointerEventData::SetDragThreshold(float pixels) { Get().dragThreshold = pixels >= 0.0f ? pixels : 0.0f; }

}  // namespace Engine::UI
