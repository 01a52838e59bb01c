#pragma once
// World: owns every game object and drives component lifecycles. The frame
// loop calls its passes; game code normally uses GameObject and Component.

#include "engine/object/frame_hooks.h"
#include "engine/object/ref.h"
#include "engine/object/type_match_cache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    // The one world of the process.
    static World& Get();

    // A new active object in the active scene, or under parent. Never fails.
    GameObject& CreateObject(std::string name, Transform* parent);

    // Destroys at the end of the frame; queuing again does nothing more.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // Destroys at the end of the first frame at which `seconds` of game time
    // have passed (at this frame's end for 0 or less).
    void QueueDestroyAfter(GameObject& object, double seconds);
    // Destroys now: OnDisable for all, then OnDestroy, then frees. An object
    // or component already being destroyed is left alone.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Keeps the object's root across scene loads (warns for a non-root).
    void MarkPersistent(GameObject& object);

    // Frame passes. RunPendingStarts calls Start on components enabled since
    // the last call; the update passes call their hook on every started,
    // active and enabled component whose type overrides it, in the order the
    // components were added; ProcessDestroyQueue destroys what was queued.
    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    void ProcessDestroyQueue();
    // Application notices to every awoken component (on an active object, but
    // for quit).
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    // The scene newly created root objects belong to.
    int ActiveSceneIndex() const { return activeSceneIndex; }
    void SetActiveSceneIndex(int index) { activeSceneIndex = index; }
    // Destroys every root object not kept across scene loads.
    void DestroySceneObjects();
    // Destroys everything at once (tests and shutdown).
    void Reset();

    // Every object, in no set order.
    std::size_t ObjectCount() const { return objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    // Appends the root objects not being destroyed to out.
    void RootObjects(std::vector<GameObject*>& out) const;

    // The first live component of type T in the order added (active and
    // enabled ones only unless includeInactive), or nullptr.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : components)
            if (component && Eligible(*component, includeInactive))
                if (auto* typed = Detail::CastRemembered<T>(component)) return typed;
        return nullptr;
    }

    // Appends every such component to out.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* component : components)
            if (component && Eligible(*component, includeInactive))
                if (auto* typed = Detail::CastRemembered<T>(component)) out.push_back(typed);
    }

    // Lifecycle bookkeeping called by GameObject and Component: a new
    // component joins the world and its passes; a refresh calls Awake,
    // OnEnable or OnDisable as its object's and its own state now ask.
    void RegisterComponent(Component& component);
    void RefreshComponentState(Component& component);

private:
    World() = default;
    static bool Eligible(const Component& component, bool includeInactive);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void RemoveObject(GameObject& object);
    void RemoveComponentSlot(Component& component);
    void CompactComponents();
    // Brings the component's flags beside its passes in line with whether it
    // is started, active and enabled; called wherever one of those changes.
    void MarkRunnable(Component& component);
    template <typename CallHook>
    void RunHookPass(FrameHook hook, CallHook call);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // nullptr holes until compaction
    // Per frame hook, the components whose type overrides it, in the order of
    // `components` (so calls keep the order of adding); holes as above.
    std::vector<Component*> hookPasses[kFrameHookCount];
    // Beside each pass: 1 where the entry is started, active and enabled (0
    // for holes), so the pass skips an entry without reading the component.
    std::vector<std::uint8_t> hookRunnable[kFrameHookCount];
    bool componentHoles = false;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<GameObject>> objectDestroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct TimedDestroy {
        Ref<GameObject> object;
        double dueTime = 0.0;  // game time
    };
    std::vector<TimedDestroy> timedDestroys;
    int activeSceneIndex = 0;
};

// World::Get().FindObjectOfType<T>: the first live T, or nullptr.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
