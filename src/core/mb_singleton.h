#pragma once
// The game's singletons, in three forms:
//
// MbSingleton<T>: base of the components that exist once for the whole
// process (the object pool, the sound manager). The instance lives on the
// persistent object "MBSingletons"; the first access creates that object and
// the component when the content does not bring them.
//
//   class PoolManager : public MbSingleton<PoolManager> { void Init() override; };
//   PoolManager::Instance().LeasePooledObj(...);
//
// SceneSingleton<T>: the slot of a component that content places once
// (GameController, UiController, GameplayController). The first instance to
// claim it in its Awake keeps it; a later one logs
// "Duplicate <T> singleton created. It will be destroyed." and goes.
//
//   Utils::SceneSingleton<UiController> instance{"UiController", Log::Level::Warning, DuplicateRemoval::Object};
//   void UiController::Awake() { if (!instance.Claim(*this)) return; ... }
//
// SingletonBase<T>: a plain object, created on first read.

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include <string>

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

// What a duplicate of a scene singleton destroys: its whole object, or only itself.
enum class DuplicateRemoval { Object, Component };

template <class T>
class SceneSingleton {
public:
    // typeName goes into the duplicate's message, logged at level.
    SceneSingleton(const char* typeName, Engine::Log::Level level, DuplicateRemoval removal)
        : typeName(typeName), level(level), removal(removal) {}

    // The instance, or nullptr when none has claimed the slot or it was destroyed.
    T* Get() const { return instance.Get(); }

    // Makes self the instance and gives true; when another instance holds the
    // slot, logs the duplicate, destroys self (or its object) and gives false.
    bool Claim(T& self) {
        T* current = instance.Get();
        if (current && current != &self) {
            Engine::Log::Write(level, std::string("Duplicate ") + typeName + " singleton created. It will be destroyed.");
            if (removal == DuplicateRemoval::Object) Engine::Destroy(self.GetGameObject());
            else Engine::Destroy(self);
            return false;
        }
        instance = &self;
        return true;
    }

    // Empties the slot when self holds it (its OnDestroy); nothing otherwise.
    void Release(const T& self) {
        if (instance.Get() == &self) instance.Reset();
    }

private:
    Engine::Ref<T> instance;
    const char* typeName;
    Engine::Log::Level level;
    DuplicateRemoval removal;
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
