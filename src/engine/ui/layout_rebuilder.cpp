#include "engine/ui/layout_rebuilder.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::UI {
namespace {

struct State {
    std::vector<Ref<GameObject>> marked;
    std::size_t rebuilt = 0;
};

State& Get() {
    static State state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetHook("engine.ui.layout", [] { LayoutRebuilder::Reset(); });
    }
    return state;
}

const LayoutGroup* GroupOn(const GameObject& object) {
    const LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

// The outermost group of the unbroken chain of groups from `element` (or
// its parent, when it holds none) upwards; null when neither holds one.
GameObject* LayoutRootOf(GameObject& element) {
    GameObject* root = GroupOn(element) ? &element : nullptr;
    for (Transform* at = element.GetTransform().Parent(); at; at = at->Parent()) {
        GameObject& above = at->GetGameObject();
        if (!GroupOn(above)) break;
        root = &above;
    }
    return root;
}

// Lays out the group on `object` and then the groups below it, so each
// nested group arranges inside the size the one above gave it.
void RebuildTree(GameObject& object, std::size_t& count) {
    if (!object.ActiveInHierarchy()) return;
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        group->Arrange();
        ++count;
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) RebuildTree(transform.GetChild(i)->GetGameObject(), count);
}

void Unmark(const GameObject* root) {
    std::erase_if(Get().marked, [root](const Ref<GameObject>& held) { return !held || held.Get() == root; });
}

}  // namespace

void LayoutRebuilder::MarkForRebuild(RectTransform& element) { MarkForRebuild(element.GetGameObject()); }

void LayoutRebuilder::MarkForRebuild(GameObject& element) {
    GameObject* root = LayoutRootOf(element);
    if (!root) return;
    State& state = Get();
    for (const Ref<GameObject>& held : state.marked)
        if (held.Get() == root) return;
    state.marked.emplace_back(root);
}

void LayoutRebuilder::ForceRebuild(RectTransform& element) {
    GameObject* root = LayoutRootOf(element.GetGameObject());
    std::size_t count = 0;
    if (root) {
        Unmark(root);
        RebuildTree(*root, count);
    }
    Get().rebuilt = count;
}

void LayoutRebuilder::RebuildMarked() {
    State& state = Get();
    if (state.marked.empty()) {
        state.rebuilt = 0;
        return;
    }
    // Outer layouts first: a root marked while an inner one is also marked
    // lays the inner one out as well.
    std::vector<Ref<GameObject>> roots = std::exchange(state.marked, {});
    std::size_t count = 0;
    for (const Ref<GameObject>& ref : roots) {
        GameObject* root = ref.Get();
        if (!root || root->IsDestroyQueued()) continue;
        // A root below another marked root is laid out with it.
        bool inner = false;
        for (const Transform* at = root->GetTransform().Parent(); at && !inner; at = at->Parent())
            inner = std::any_of(roots.begin(), roots.end(),
                                [&](const Ref<GameObject>& other) { return other.Get() == &at->GetGameObject(); });
        if (!inner) RebuildTree(*root, count);
    }
    state.rebuilt = count;
}

bool LayoutRebuilder::AnyMarked() { return !Get().marked.empty(); }

std::size_t LayoutRebuilder::GroupsRebuiltLastTime() { return Get().rebuilt; }

void LayoutRebuilder::Reset() {
    Get().marked.clear();
    Get().rebuilt = 0;
}

}  // namespace Engine::UI
