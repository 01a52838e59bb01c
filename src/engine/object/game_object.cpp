#include "engine/object/game_object.h"

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/world.h"

namespace Engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : World::Get().Objects())
        if (object->activeInHierarchy && !object->destroying && object->name == name) return object.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& object : World::Get().Objects())
        if (object->activeInHierarchy && !object->destroying && object->tag == tag) return object.get();
    return nullptr;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    for (const auto& object : World::Get().Objects())
        if (object->activeInHierarchy && !object->destroying && object->tag == tag) out.push_back(object.get());
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer {0} of object {1} is outside 0-31", value, name);
        return;
    }
    layer = value;
}

int GameObject::SceneIndex() const { return const_cast<Transform&>(transform).Root().GetGameObject().sceneIndex; }

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.Parent();
    bool now = activeSelf && (!parent || parent->GetGameObject().activeInHierarchy) && !destroying;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    if (IActivityObserver* observer = activityObserver.Get()) observer->OnActivityChanged(*this, activityKey);
    World& world = World::Get();
    // Hooks may add components or children; index loops re-check the sizes.
    for (std::size_t i = 0; i < components.size(); ++i) world.RefreshComponentState(*components[i]);
    // The children are listed before any is refreshed (a child's hooks may
    // reparent its siblings), on one stack shared by every level of the
    // recursion, so that switching a pooled object with children on or off
    // allocates nothing once the stack has grown.
    // Never destroyed: objects may still switch off while statics go away.
    static std::vector<Transform*>& pending = *new std::vector<Transform*>();
    const std::size_t base = pending.size();
    struct Unwind {
        std::size_t base;
        ~Unwind() { pending.resize(base); }
    } unwind{base};
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) pending.push_back(transform.GetChild(i));
    const std::size_t end = pending.size();
    // By index: the deeper calls push above `end` and may move the storage.
    for (std::size_t i = base; i < end; ++i) pending[i]->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::SetActivityObserver(InterfaceRef<IActivityObserver> observer, std::uint64_t key) {
    if (destroyQueued || destroying) return;
    activityObserver = observer;
    activityKey = key;
}

void GameObject::NotifyDoomed() {
    InterfaceRef<IActivityObserver> observer = activityObserver;
    activityObserver.Reset();
    if (IActivityObserver* live = observer.Get()) live->OnDoomed(*this, activityKey);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    Component& attached = *component;
    attached.owner = this;
    attached.frameHooks = frameHooks;
    components.push_back(std::move(component));
    World::Get().RegisterComponent(attached);
}

void Destroy(GameObject& object) { World::Get().QueueDestroy(object); }
void Destroy(GameObject* object) {
    if (object) World::Get().QueueDestroy(*object);
}
void Destroy(GameObject& object, double seconds) { World::Get().QueueDestroyAfter(object, seconds); }
void Destroy(Component& component) { World::Get().QueueDestroy(component); }
void DestroyImmediate(GameObject& object) { World::Get().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { World::Get().MarkPersistent(object); }

}  // namespace Engine
