#pragma once
// GameObject: a named node of the scene with a tag, a layer, an active flag,
// a transform and the components attached to it.

#include "engine/object/frame_hooks.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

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

    // Creates an active object in the current scene, or under a parent.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyQueued() const { return destroyQueued; }
    // Scene the object belongs to (kPersistentScene once kept across loads).
    int SceneIndex() const;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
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

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            if (T* found = transform.GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i)->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }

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
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
void Destroy(GameObject* object);
// Destroys at once; for tear-down code that cannot wait for the frame end.
void DestroyImmediate(GameObject& object);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine
