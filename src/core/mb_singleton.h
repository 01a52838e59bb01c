#pragma once
// MbSingleton<T>: base of the components that exist once for the whole
// process (the object pool, the sound manager). The instance lives on the
// persistent object "MBSingletons"; the first access creates that object and
// the component when the content does not bring them.
//
//   class PoolManager : public MbSingleton<PoolManager> { void Init() override; };
//   PoolManager::Instance().LeasePooledObj(...);

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace Quor::Utils {

inline constexpr const char* kSingletonObjectName = "MBSingletons";

template <class T>
class MbSingleton : public Engine::Component {
public:
    // The one T, created on first access.
    static T& Instance() {
        if (T* existing = instance.Get()) return *existing;
        Engine::GameObject* holder = Engine::GameObject::Find(kSingletonObjectName);
        if (!holder) holder = &Engine::GameObject::Create(kSingletonObjectName);
        else if (T* authored = holder->GetComponent<T>()) static_cast<MbSingleton&>(*authored).Register();
        if (!instance) {
            T& added = holder->AddComponent<T>();
            // An inactive holder defers Awake; register at once so callers get the instance.
            if (!instance) static_cast<MbSingleton&>(added).Register();
        }
        return *instance.Get();
    }

    // The instance when one exists, without creating it.
    static T* Existing() { return instance.Get(); }

protected:
    // Runs once, when the instance registers itself.
    virtual void Init() {}

    void Awake() override { Register(); }

private:
    void Register() {
        T* self = static_cast<T*>(this);
        if (T* current = instance.Get()) {
            if (current != self) Engine::Destroy(*this);  // only this component; the object stays
            return;
        }
        instance = self;
        Init();
        Engine::DontDestroyOnLoad(GetGameObject());
    }

    static inline Engine::Ref<T> instance;
};

// SingletonBase<T>: the plain-object form, created on first read. T declares
// SingletonBase<T> a friend to keep its constructor private.
template <class T>
class SingletonBase {
public:
    static T& Instance() {
        static T value;
        return value;
    }

protected:
    SingletonBase() = default;
};

}  // namespace Quor::Utils
