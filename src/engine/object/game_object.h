#pragma once
// GameObject: a named node of the scene with a tag, a layer, an active flag,
// a transform and the components attached to it.

#include "engine/object/activity_observer.h"
#include "engine/object/frame_hooks.h"
#include "engine/object/interface_ref.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/object/type_match_cache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Component;

// Scene index of objects kept across scene loads.
inline constexpr int kPersistentScene = -1;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an active object in the current scene, or under a parent. Never fails.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object of that name, or nullptr.
    static GameObject* Find(std::string_view name);
    // The first active object with the tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    // Appends every active object with the tag to out (nothing when none has it).
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

    // The name, tag and layer; SetLayer refuses a layer outside 0-31 with an
    // error in the log and keeps the old one.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Active by its own flag, and active with every ancestor.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Sets its own flag; components below wake, enable or disable as the
    // hierarchy's activity changes. Setting the current value does nothing.
    void SetActive(bool value);
    // True once Destroy was called on it and the frame has not yet ended.
    bool IsDestroyQueued() const { return destroyQueued; }
    // The one observer of this object's activity (see activity_observer.h),
    // replacing any earlier one; an empty reference forgets it. Ignored once
    // the object is doomed.
    void SetActivityObserver(InterfaceRef<IActivityObserver> observer, std::uint64_t key = 0);
    // Scene the object belongs to (kPersistentScene once kept across loads).
    int SceneIndex() const;

    // The object's transform (always there).
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    // A reference to this object that reads as empty once it is destroyed.
    Ref<GameObject> GetRef() { return Ref<GameObject>(this); }

    // Adds a component of type T, built from the arguments; it wakes at once
    // when this object is active. Never fails (a throwing constructor throws).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component), FrameHooksOf<T>());
        return result;
    }

    // The first component of type T (or implementing T), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* typed = Detail::CastRemembered<T>(component.get())) return typed;
        return nullptr;
    }

    // Appends every component of type T to out.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components)
            if (auto* typed = Detail::CastRemembered<T>(component.get())) out.push_back(typed);
    }

    // The first T on this object or below, depth first; nullptr when none,
    // or when this object is inactive and includeInactive is not set.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            if (T* found = transform.GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    // Appends every T on this object and below, depth first (inactive ones
    // only with includeInactive).
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i)->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    // The first T on this object or an ancestor, nearest first, or nullptr.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    // The components in the order added; GetComponentAt gives nullptr past the end.
    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components.size() ? components[index].get() : nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameHooks);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    // Tells the observer, once, that the object is going, and forgets it.
    void NotifyDoomed();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyQueued = false;
    bool destroying = false;
    int sceneIndex = 0;
    std::size_t worldIndex = 0;
    Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    InterfaceRef<IActivityObserver> activityObserver;
    std::uint64_t activityKey = 0;
};

// Destroys an object (with its children) or a component at the end of the
// frame; asking twice, or for nullptr, does nothing more.
void Destroy(GameObject& object);
void Destroy(Component& component);
void Destroy(GameObject* object);
// Destroys the object at the end of the first frame at which `seconds` of
// game time (scaled, so a pause holds it) have passed; 0 or less is the end
// of this frame. A later or repeated ask does not postpone an earlier one.
void Destroy(GameObject& object, double seconds);
// Destroys at once; for tear-down code that cannot wait for the frame end.
// An object already being destroyed is left alone.
void DestroyImmediate(GameObject& object);
// Keeps the object's root across scene loads; for a non-root object it warns
// in the log and keeps the root.
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine
