/*
 * Keeps the list of live objects and the arrays of their components, and takes each component from
 * Awake to its freeing. Registration puts a component in the main array and in one pass per hook
 * it overrides, then a state refresh wakes it, enables it and queues its Start. The update passes
 * read flag arrays that run parallel to the passes, so each change of the started or active state
 * has to go through MarkRunnable. Destruction leaves null holes behind, which keeps the stored
 * indices valid until ProcessDestroyQueue or Reset closes them up.
 */
#include "engine/object/world.h"

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& created = *object;
    // The size before the push is the slot the object is about to take; RemoveObject relies on
    // this index to find it without a search.
    created.worldIndex = objects.size();
    created.sceneIndex = activeSceneIndex;
    objects.push_back(std::move(object));
    if (parent) {
        created.transform.SetParent(parent, false);
    }
    return created;
}

// A component being destroyed is left out even with includeInactive, while one that is merely
// queued for destruction still counts.
bool World::Eligible(const Component& component, bool includeInactive) {
    if (component.destroying) return false;
    return includeInactive || component.activeAndEnabled;
}

void World::RegisterComponent(Component& component) {
    component.worldIndex = components.size();
    components.push_back(&component);
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        if (!(component.frameHooks & FrameHookBit(static_cast<FrameHook>(hook)))) continue;
        // Pass and flag array grow together, so one index serves both. The flag starts at 0
        // because Start has not run yet.
        component.hookIndex[hook] = static_cast<std::uint32_t>(hookPasses[hook].size());
        hookPasses[hook].push_back(&component);
        hookRunnable[hook].push_back(0);
    }
    // Comes last because Awake and OnEnable run inside it, and MarkRunnable needs the hook indices
    // already in place.
    RefreshComponentState(component);
}

void World::MarkRunnable(Component& component) {
    const std::uint8_t runnable = component.started && component.activeAndEnabled ? 1 : 0;
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        if (!(component.frameHooks & FrameHookBit(static_cast<FrameHook>(hook)))) continue;
        const std::uint32_t index = component.hookIndex[hook];
        // The slot is compared with the component's own address before the write, so an index that
        // no longer points at this component changes no other entry's flag.
        if (index < hookPasses[hook].size() && hookPasses[hook][index] == &component) hookRunnable[hook][index] = runnable;
    }
}

void World::RefreshComponentState(Component& component) {
    GameObject& object = *component.owner;
    if (component.destroying) return;
    if (object.activeInHierarchy && !component.awoken) {
        // Set before the call, so a refresh triggered from within Awake does not call Awake a
        // second time.
        component.awoken = true;
        component.Awake();
        if (component.destroying) return;
    }
    // Worked out after Awake, which may itself have changed the enabled flag or the object's
    // active state.
    bool shouldBeActive = component.enabled && object.activeInHierarchy && !object.destroying;
    if (shouldBeActive && !component.activeAndEnabled) {
        // The flag changes before OnEnable, so a nested refresh sees the new state and does not
        // repeat the call; the disabling branch follows the same order.
        component.activeAndEnabled = true;
        MarkRunnable(component);
        component.OnEnable();
        // A component switched off and on again before its Start keeps its single queue entry, and
        // one that has started is never queued again.
        if (!component.started && !component.startQueued) {
            component.startQueued = true;
            pendingStarts.emplace_back(&component);
        }
    } else if (!shouldBeActive && component.activeAndEnabled) {
        component.activeAndEnabled = false;
        MarkRunnable(component);
        component.OnDisable();
    }
    // Routines stop when the object goes inactive; disabling just the component leaves them
    // running.
    if (!object.activeInHierarchy) RoutineScheduler::Get().StopAllFor(component);
}

void World::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        // Start may enable further components, which would grow the list being walked. The swap
        // sends those into an empty queue, and the outer loop runs them in this same call.
        batch.swap(pendingStarts);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (!component) continue;
            // Cleared before the checks, so a component that is inactive right now is dropped here
            // but can be queued again when it is next enabled.
            component->startQueued = false;
            if (component->started || !component->activeAndEnabled) continue;
            // Has to precede MarkRunnable, which gives 1 only for a started component; the update
            // hooks can then reach it from the next pass on.
            component->started = true;
            MarkRunnable(*component);
            component->Start();
        }
        // Hand the memory back when no Start queued more, so the next frame's
        // starts queue without allocating.
        if (pendingStarts.empty()) {
            batch.clear();
            pendingStarts.swap(batch);
        }
    }
}

// Components added during a pass are not visited until the next frame; the
// pass is read by index because a hook may add components (and so grow it).
// The flags beside the pass say which entries to call, so a component that
// is skipped is never read and one that is called is read once, by its call.
template <typename CallHook>
void World::RunHookPass(FrameHook hook, CallHook call) {
    std::vector<Component*>& pass = hookPasses[static_cast<int>(hook)];
    std::vector<std::uint8_t>& runnable = hookRunnable[static_cast<int>(hook)];
    // During the loop a destroyed component only turns into a null entry with flag 0, so the
    // positions hold. Compaction would shift them, which is why ProcessDestroyQueue and Reset must
    // not be called from a hook.
    const std::size_t count = pass.size();
    for (std::size_t i = 0; i < count; ++i)
        if (runnable[i]) call(*pass[i]);
}

void World::FixedUpdateAll() {
    RunHookPass(FrameHook::FixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void World::UpdateAll() {
    RunHookPass(FrameHook::Update, [](Component& component) { component.Update(); });
}

void World::LateUpdateAll() {
    RunHookPass(FrameHook::LateUpdate, [](Component& component) { component.LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // A disabled component still gets the notice as long as its object is active; the null
        // test skips the holes of destroyed components.
        if (component && component->awoken && component->owner->activeInHierarchy) component->OnApplicationPause(paused);
    }
}

void World::BroadcastApplicationFocus(bool focused) {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && component->awoken && component->owner->activeInHierarchy) component->OnApplicationFocus(focused);
    }
}

void World::BroadcastApplicationQuit() {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // Unlike pause and focus, quit also reaches components on inactive objects, provided they
        // were awoken.
        if (component && component->awoken) component->OnApplicationQuit();
    }
}

void World::QueueDestroy(GameObject& object) {
    if (object.destroyQueued || object.destroying) return;
    object.destroyQueued = true;
    objectDestroyQueue.emplace_back(&object);
    // The object hears of its end now although it lives until the queue is processed;
    // DestroyImmediate notifies it once more.
    object.NotifyDoomed();
}

void World::QueueDestroy(Component& component) {
    if (component.destroyQueued || component.destroying) return;
    component.destroyQueued = true;
    componentDestroyQueue.emplace_back(&component);
}

void World::QueueDestroyAfter(GameObject& object, double seconds) {
    if (object.destroyQueued || object.destroying) return;
    if (seconds <= 0.0) {
        QueueDestroy(object);
        return;
    }
    // The object is not marked as queued, so it can still be destroyed earlier by other means; its
    // Ref then yields null and the entry is dropped. At game time 10 with 2 seconds given, the due
    // time is 12.
    timedDestroys.push_back({Ref<GameObject>(&object), Time::GetTime() + seconds});
}

void World::ProcessDestroyQueue() {
    if (!timedDestroys.empty()) {
        const double now = Time::GetTime();
        std::erase_if(timedDestroys, [&](const TimedDestroy& entry) {
            GameObject* object = entry.object.Get();
            // With a due time of 12 and a clock at 11.9999999995, the slack lifts the clock just
            // past 12, so the object goes this frame and not one frame late.
            if (!object) return true;
            // A hair of slack for frame lengths that do not sum exactly.
            if (entry.dueTime > now + 1e-9) return false;
            QueueDestroy(*object);
            return true;
        });
    }
    // OnDisable and OnDestroy may queue more destroys, so rounds repeat until both queues stay
    // empty. Within a round, single components go before whole objects.
    while (!objectDestroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> componentBatch;
        componentBatch.swap(componentDestroyQueue);
        // An earlier destroy in the batch may have freed a later entry, so each Ref is resolved
        // only when its turn comes.
        for (const Ref<Component>& ref : componentBatch)
            if (Component* component = ref.Get()) DestroyImmediate(*component);
        std::vector<Ref<GameObject>> objectBatch;
        objectBatch.swap(objectDestroyQueue);
        for (const Ref<GameObject>& ref : objectBatch)
            if (GameObject* object = ref.Get()) DestroyImmediate(*object);
        // The queues get their memory back when nothing queued more, so the
        // next frame's destroys queue without allocating.
        if (componentDestroyQueue.empty()) {
            componentBatch.clear();
            componentDestroyQueue.swap(componentBatch);
        }
        if (objectDestroyQueue.empty()) {
            objectBatch.clear();
            objectDestroyQueue.swap(objectBatch);
        }
    }
    CompactComponents();
}

// Lists a parent before its descendants; DestroyImmediate walks the list backwards to free
// children first.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.transform.ChildCount(); ++i)
        CollectSubtree(object.transform.GetChild(i)->GetGameObject(), out);
}

void World::DestroyImmediate(Component& component) {
    if (component.destroying) return;
    // Set before any callback, so a nested destroy or state refresh of this component returns at
    // once.
    component.destroying = true;
    if (component.activeAndEnabled) {
        component.activeAndEnabled = false;
        MarkRunnable(component);
        component.OnDisable();
    }
    if (component.awoken) component.OnDestroy();
    RoutineScheduler::Get().StopAllFor(component);
    // Clears the world's raw pointers before the erase below frees the component they point to.
    RemoveComponentSlot(component);
    auto& owned = component.owner->components;
    // Searched after the callbacks, since those may have added or removed components on the owner.
    // The reference is dead once the erase is done.
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) owned.erase(it);  // frees the component
}

namespace {
// The memory of the last destroyed subtree's list, kept for the next destroy;
// a destroy nested in an OnDestroy finds none and takes its own. Never
// destroyed: objects held by other statics may be destroyed after it would be.
std::vector<GameObject*>& SpareSubtree() {
    static auto* spare = new std::vector<GameObject*>;
    return *spare;
}
}  // namespace

void World::DestroyImmediate(GameObject& object) {
    if (object.destroying) return;
    std::vector<GameObject*> subtree;
    subtree.swap(SpareSubtree());
    CollectSubtree(object, subtree);
    // The whole subtree is marked before any callback, so a handler that destroys one of these
    // objects returns early and the raw pointers in the list stay valid.
    for (GameObject* node : subtree) node->destroying = true;
    for (GameObject* node : subtree) node->NotifyDoomed();
    // Everything is disabled before anything is told it is destroyed.
    for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            Component& component = *node->components[i];
            component.destroying = true;
            if (component.activeAndEnabled) {
                component.activeAndEnabled = false;
                MarkRunnable(component);
                component.OnDisable();
            }
        }
    // Each object of the subtree is still allocated in this loop, so an OnDestroy can reach the
    // others. The size is read anew each step because handlers may change the component list.
    for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            Component& component = *node->components[i];
            if (component.awoken) component.OnDestroy();
            RoutineScheduler::Get().StopAllFor(component);
        }
    object.transform.Detach();
    // Free children before parents so no transform outlives its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) RemoveObject(**it);
    subtree.clear();
    // A nested destroy may have left its own list as the spare, so the larger one is kept:
    // capacity 64 replaces 8, but not the reverse.
    if (subtree.capacity() > SpareSubtree().capacity()) subtree.swap(SpareSubtree());
}

void World::RemoveComponentSlot(Component& component) {
    // The address test makes a repeated call harmless: once the slot is null it no longer matches.
    if (component.worldIndex < components.size() && components[component.worldIndex] == &component) {
        components[component.worldIndex] = nullptr;
        componentHoles = true;
    }
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        std::vector<Component*>& pass = hookPasses[hook];
        // No test of frameHooks is needed, as a pass the component never joined does not hold its
        // address.
        const std::uint32_t index = component.hookIndex[hook];
        if (index < pass.size() && pass[index] == &component) {
            pass[index] = nullptr;
            hookRunnable[hook][index] = 0;
        }
    }
}

void World::RemoveObject(GameObject& object) {
    for (auto& component : object.components) RemoveComponentSlot(*component);
    std::size_t index = object.worldIndex;
    if (index >= objects.size() || objects[index].get() != &object) {
        Log::Error("World lost track of object {0}", object.name);
        return;
    }
    // The last object fills the gap, so removal costs the same at any size but does not keep
    // order. Removing index 1 from A, B, C, D leaves A, D, C, with D's index now 1.
    if (index != objects.size() - 1) {
        std::swap(objects[index], objects.back());
        objects[index]->worldIndex = index;
    }
    objects.pop_back();  // frees the object and its components
}

void World::CompactComponents() {
    // Hook passes get holes only in the call that looks after the main array too, so this one flag
    // covers them all.
    if (!componentHoles) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < components.size(); ++read) {
        if (!components[read]) continue;
        // Entries slide down in order, so hooks keep running in the order of adding: A, hole, B
        // becomes A, B, and B's index goes from 2 to 1. The write position never passes the read
        // position, so nothing unread is overwritten.
        components[write] = components[read];
        components[write]->worldIndex = write;
        ++write;
    }
    components.resize(write);
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        std::vector<Component*>& pass = hookPasses[hook];
        std::vector<std::uint8_t>& runnable = hookRunnable[hook];
        std::uint32_t kept = 0;
        for (std::size_t read = 0; read < pass.size(); ++read) {
            Component* component = pass[read];
            if (!component) continue;
            component->hookIndex[hook] = kept;
            // The flag moves with its entry; otherwise a component would run or be skipped by
            // another one's state.
            runnable[kept] = runnable[read];
            pass[kept++] = component;
        }
        pass.resize(kept);
        runnable.resize(kept);
    }
    componentHoles = false;
}

void World::MarkPersistent(GameObject& object) {
    GameObject& root = object.transform.Root().GetGameObject();
    if (&root != &object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root of {0}", object.name);
    // Marking the root is enough, because DestroySceneObjects looks at the scene index of roots
    // alone and takes or spares their subtrees whole.
    root.sceneIndex = kPersistentScene;
}

void World::RootObjects(std::vector<GameObject*>& out) const {
    for (const auto& object : objects)
        if (!object->transform.Parent() && !object->destroying) out.push_back(object.get());
}

void World::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    RootObjects(roots);
    // Destroying one root can destroy another through its handlers, so the list holds Refs, which
    // are checked again before each destroy.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* root : roots)
        if (root->sceneIndex != kPersistentScene) doomed.emplace_back(root);
    for (const Ref<GameObject>& ref : doomed)
        if (GameObject* root = ref.Get()) DestroyImmediate(*root);
}

void World::Reset() {
    std::vector<GameObject*> roots;
    RootObjects(roots);
    std::vector<Ref<GameObject>> doomed(roots.begin(), roots.end());
    for (const Ref<GameObject>& ref : doomed)
        if (GameObject* root = ref.Get()) DestroyImmediate(*root);
    // Emptied after the destroys, because their handlers may have queued starts or further
    // destroys.
    pendingStarts.clear();
    objectDestroyQueue.clear();
    componentDestroyQueue.clear();
    timedDestroys.clear();
    CompactComponents();
    activeSceneIndex = 0;
}

}  // namespace Engine
