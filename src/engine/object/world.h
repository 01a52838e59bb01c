#pragma once
// World: owns every game object and drives component lifecycles. The frame
// loop calls its passes; game code normally uses GameObject and Component.

#include "engine/object/frame_hooks.h"
#include "engine/object/ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    static World& Get();

    GameObject& CreateObject(std::string name, Transform* parent);

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void MarkPersistent(GameObject& object);

    // Frame passes.
    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    void ProcessDestroyQueue();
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

    std::size_t ObjectCount() const { return objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    void RootObjects(std::vector<GameObject*>& out) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : components)
            if (auto* typed = dynamic_cast<T*>(component); typed && Eligible(*component, includeInactive))
                return typed;
        return nullptr;
    }

    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* component : components)
            if (auto* typed = dynamic_cast<T*>(component); typed && Eligible(*component, includeInactive))
                out.push_back(typed);
    }

    // Lifecycle bookkeeping called by GameObject and Component.
    void RegisterComponent(Component& component);
    void RefreshComponentState(Component& component);

private:
    World() = default;
    static bool Eligible(const Component& component, bool includeInactive);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void RemoveObject(GameObject& object);
    void RemoveComponentSlot(Component& component);
    void CompactComponents();
    template <typename CallHook>
    void RunHookPass(FrameHook hook, CallHook call);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // nullptr holes until compaction
    // Per frame hook, the components whose type overrides it, in the order of
    // `components` (so calls keep the order of adding); holes as above.
    std::vector<Component*> hookPasses[kFrameHookCount];
    bool componentHoles = false;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<GameObject>> objectDestroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    int activeSceneIndex = 0;
};

// Convenience lookups over the whole world.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
