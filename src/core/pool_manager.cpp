#include "core/pool_manager.h"

#include "core/i_poolable_object.h"
#include "core/level_lifecycle.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/transform.h"


namespace Quor::Utils {

namespace {
constexpr const char* kCloneSuffix = "(Clone)";
}

void PoolManager::Init() {
    Engine::GameObject& pool = Engine::GameObject::Create("Pool", &GetTransform());
    poolTransform = &pool;
}

void PoolManager::OnEnable() {
    // Nothing leased in one level scene survives into the menu, also when a
    // relaunch aborts the level.
    teardownSubscription = LevelLifecycle::Leaving.Subscribe([this] { ClearAllPools(); });
}

void PoolManager::OnDisable() { teardownSubscription.Reset(); }

void PoolManager::OnApplicationQuit() { isQuitting = true; }

Engine::Transform* PoolManager::PoolTransform() const {
    Engine::GameObject* pool = poolTransform.Get();
    return pool ? &pool->GetTransform() : nullptr;
}

PoolManager::Lane* PoolManager::FindLane(const Engine::TemplateRef& original) {
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    return found == createdPools.end() ? nullptr : &found->second;
}

const PoolManager::Lane* PoolManager::FindLane(const Engine::TemplateRef& original) const {
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    return found == createdPools.end() ? nullptr : &found->second;
}

std::size_t PoolManager::LaneSize(const Engine::TemplateRef& original) const {
    const Lane* lane = FindLane(original);
    return lane ? lane->copies.size() : 0;
}

PoolManager::Lane& PoolManager::LaneFor(const Engine::TemplateRef& original) {
    if (Lane* existing = FindLane(original)) return *existing;
    Lane& lane = createdPools[original.get()];
    lane.original = original;
    if (!poolTransform) Init();  // "Pool" destroyed by someone else
    const std::string& name = original->Name();
    Engine::GameObject& holder = Engine::GameObject::Create("Lane(" + name + ")", PoolTransform());
    lane.holder = &holder;
    poolTypeHolders[name] = &holder;
    poolTypeHolders[name + kCloneSuffix] = &holder;
    return lane;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original) {
    if (!original) throw Engine::ProgrammingError("LeasePooledObj needs a template");
    Lane& lane = LaneFor(original);
    for (std::size_t i = lane.copies.size(); i-- > 0;) {
        Engine::GameObject* copy = lane.copies[i].object.Get();
        if (!copy || copy->IsDestroyQueued()) {
            // Destroyed elsewhere: dropped when the walk reaches it.
            lane.copies.erase(lane.copies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (copy->ActiveInHierarchy()) continue;
        copy->SetActive(true);
        if (IPoolableObject* poolable = lane.copies[i].poolable.Get()) poolable->InitPoolableObject();
        return *copy;
    }
    Engine::GameObject* holder = lane.holder.Get();
    Engine::GameObject& copy = Engine::Instantiate(*original, holder ? &holder->GetTransform() : PoolTransform());
    copy.SetActive(true);
    IPoolableObject* poolable = copy.GetComponent<IPoolableObject>();
    Engine::InterfaceRef<IPoolableObject> kept;
    if (auto* component = dynamic_cast<Engine::Component*>(poolable)) kept = {*component, *poolable};
    lane.copies.push_back(Copy{&copy, kept});
    if (poolable) poolable->InitPoolableObject();
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPosition(position);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::quat rotation) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::quat rotation, glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetParent(&parent, true);
    copy.GetTransform().SetPosition(parent.Position());
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                                glm::quat rotation) {
    Engine::GameObject& copy = LeasePooledObj(original, parent);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                                glm::quat rotation, glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original, parent, rotation);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

void PoolManager::ReturnLeasedObj(Engine::GameObject& obj) {
    if (isQuitting) return;
    obj.SetActive(false);
    Engine::GameObject* holder = nullptr;
    if (auto found = poolTypeHolders.find(obj.Name()); found != poolTypeHolders.end()) holder = found->second.Get();
    if (holder) obj.GetTransform().SetParent(&holder->GetTransform(), true);
    else
        Engine::Log::Warning("Could not find matching pool for obj: {0}.\nWas this instantiated using the pool manager?",
                             obj.Name());
    obj.GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void PoolManager::RemoveObj(const Engine::TemplateRef& original, Engine::GameObject& obj, bool destroyOnRemove) {
    if (isQuitting) return;
    Lane* lane = FindLane(original);
    if (!lane) return;
    std::erase_if(lane->copies, [&obj](const Copy& copy) { return copy.object.Get() == &obj; });
    if (destroyOnRemove) Engine::Destroy(obj);
}

void PoolManager::CleanPool(const Engine::TemplateRef& original) {
    if (isQuitting) return;
    Lane* lane = FindLane(original);
    if (!lane) return;
    for (std::size_t i = lane->copies.size(); i-- > 0;) {
        Engine::GameObject* copy = lane->copies[i].object.Get();
        if (copy && copy->ActiveInHierarchy()) continue;
        lane->copies.erase(lane->copies.begin() + static_cast<std::ptrdiff_t>(i));
        if (copy) Engine::Destroy(*copy);
    }
}

void PoolManager::CleanAllPools() {
    for (auto& [key, lane] : createdPools) CleanPool(lane.original);
}

void PoolManager::ClearPool(const Engine::TemplateRef& original) {
    if (isQuitting) return;
    Lane* lane = FindLane(original);
    if (!lane) return;
    for (const Copy& copy : lane->copies)
        if (Engine::GameObject* object = copy.object.Get()) Engine::Destroy(*object);
    lane->copies.clear();
}

void PoolManager::ClearAllPools() {
    if (isQuitting) return;
    for (auto& [key, lane] : createdPools) {
        for (const Copy& copy : lane.copies)
            if (Engine::GameObject* object = copy.object.Get()) Engine::Destroy(*object);
        if (Engine::GameObject* holder = lane.holder.Get()) Engine::Destroy(*holder);
    }
    createdPools.clear();
    poolTypeHolders.clear();
}

}  // namespace Quor::Utils
