/*
 * Plays a scripted finger on the UI and prints what the UI shows. Click and Drag resolve a path
 * with Find, turn the object into a point with ScreenPointOf, and queue finger events through
 * ScriptedInput. A click queues its press and release together; a drag queues the press and leaves
 * a PendingDrag in the shared State, which StepDrag advances at the end of later frames. There is
 * one drag slot, so Click and Drag both refuse while it is taken.
 */
#include "engine/ui/ui_automation.h"

#include "engine/input/scripted_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_label.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine::UI {
namespace {

// done counts the steps already played out of frames. StepDrag divides by frames, so it must be at
// least 1, which Drag ensures by clamping.
struct PendingDrag {
    glm::vec2 start{0.0f};
    glm::vec2 delta{0.0f};
    int frames = 0;
    int done = 0;
    std::uint64_t queuedInFrame = 0;
};

// A nonzero system means StepDrag has been added to the runtime, so later drags do not add it
// again.
struct State {
    bool heard = false;
    std::optional<PendingDrag> drag;
    Runtime::SystemId system = 0;
};

// The first use also registers the reset hook, so a run that never automates the UI adds none.
State& Get() {
    static State state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetHook("engine.ui.automation", [] { UiAutomation::Reset(); });
    }
    return state;
}

// Its finger is heard from the first action on.
void Hear() {
    // The flag keeps EnableFor to one call until Reset, which pairs it with one DisableFor.
    State& state = Get();
    if (state.heard) return;
    state.heard = true;
    PointerClicks::EnableFor(UiAutomation::kTouchId);
}

// At the end of each frame of a drag, the next step of it.
void StepDrag() {
    State& state = Get();
    if (!state.drag) return;
    PendingDrag& drag = *state.drag;
    // Queued during this frame: its press is heard in the next one first.
    if (Time::FrameCount() == drag.queuedInFrame) return;
    // Counted before the share is taken, so the moves run from 1/frames to 1: with 4 frames they
    // land at 0.25, 0.5, 0.75 and 1 of delta. Each point is computed from start, not from the
    // previous point, so rounding does not build up.
    ++drag.done;
    const float share = static_cast<float>(drag.done) / static_cast<float>(drag.frames);
    Input::ScriptedInput::FingerMove(UiAutomation::kTouchId, drag.start + drag.delta * share);
    if (drag.done < drag.frames) return;
    // The release is queued right after the last move, in the same frame. The reset comes last
    // because drag refers into the optional it empties.
    Input::ScriptedInput::FingerUp(UiAutomation::kTouchId);
    state.drag.reset();
}

std::string PathOf(const GameObject& object) {
    // Names are gathered from the object up to its root, then joined in reverse to read root
    // first.
    std::vector<const std::string*> names;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) names.push_back(&at->GetGameObject().Name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

void DumpTree(const GameObject& object, float alpha, std::string& out) {
    // The object's own group counts for its own line as well as its children. Under an alpha of
    // 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its parents.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    out += PathOf(object);
    out += fmt::format(" active={:d}", object.ActiveInHierarchy());
    if (const std::optional<UiRect> rect = PointerClicks::ScreenRectOf(object))
        out += fmt::format(" rect=({:g},{:g},{:g},{:g})", rect->min.x, rect->min.y, rect->max.x, rect->max.y);
    // Negative means nothing is drawn, so no alpha is printed. On an object with both an image and
    // a label, the label's alpha replaces the image's.
    float drawn = -1.0f;
    if (const Image* image = object.GetComponent<Image>()) {
        if (image->GetFillMethod() != Image::FillMethod::None) out += fmt::format(" fill={:g}", image->FillAmount());
        drawn = image->GetColor().a;
    }
    if (const TextLabel* label = object.GetComponent<TextLabel>()) {
        out += fmt::format(" text=\"{}\"", label->Text());
        drawn = label->GetColor().a;
    }
    if (const Selectable* selectable = object.GetComponent<Selectable>())
        out += fmt::format(" interactable={:d}", selectable->IsInteractable());
    if (drawn >= 0.0f) out += fmt::format(" alpha={:g}", drawn * alpha);
    out += '\n';
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GetGameObject();
        // A nested canvas is listed with its own.
        if (const Canvas* canvas = child.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) continue;
        DumpTree(child, alpha, out);
    }
}

}  // namespace

GameObject* UiAutomation::Find(std::string_view path) {
    // "Root/A/B" splits into the root "Root" and the child path "A/B". Without a slash, substr
    // takes the whole path and the root itself is the result.
    const std::size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* target = root->GetTransform().Find(path.substr(slash + 1));
    return target ? &target->GetGameObject() : nullptr;
}

std::optional<glm::vec2> UiAutomation::ScreenPointOf(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const std::optional<UiRect> rect = PointerClicks::ScreenRectOf(object);
    if (!rect) return std::nullopt;
    return rect->Center();
}

bool UiAutomation::Click(std::string_view path) {
    if (Busy()) return false;
    const GameObject* object = Find(path);
    const std::optional<glm::vec2> point = object ? ScreenPointOf(*object) : std::nullopt;
    if (!point) return false;
    Hear();
    Input::ScriptedInput::FingerDown(kTouchId, *point);
    Input::ScriptedInput::FingerUp(kTouchId);
    return true;
}

bool UiAutomation::Drag(std::string_view path, glm::vec2 delta, int frames) {
    if (Busy()) return false;
    const GameObject* object = Find(path);
    const std::optional<glm::vec2> point = object ? ScreenPointOf(*object) : std::nullopt;
    if (!point) return false;
    Hear();
    State& state = Get();
    if (state.system == 0) state.system = Runtime::Get().AddSystem(FramePhase::EndOfFrame, StepDrag);
    // The frame number makes this frame's StepDrag pass over the drag, so the first move is not
    // queued in the same frame as the press.
    state.drag = PendingDrag{*point, delta, std::max(1, frames), 0, Time::FrameCount()};
    Input::ScriptedInput::FingerDown(kTouchId, *point);
    return true;
}

bool UiAutomation::Busy() { return Get().drag.has_value(); }

std::string UiAutomation::Dump() {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Canvas::Enabled())
        if (canvas->IsScreenSpace()) canvases.push_back(canvas);
    // Stable, so canvases of equal sorting order keep the order in which Enabled() lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::string out;
    for (const Canvas* canvas : canvases) DumpTree(canvas->GetGameObject(), 1.0f, out);
    return out;
}

void UiAutomation::Reset() {
    State& state = Get();
    state.drag.reset();
    if (state.heard) PointerClicks::DisableFor(kTouchId);
    state.heard = false;
}

}  // namespace Engine::UI
