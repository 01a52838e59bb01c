#pragma once
// AuthoredEvent: a notification whose handlers the content names, as an
// editor binds a component's event to a method of another object. Each call
// is an object of the same tree and a method registered by name:
//
//   "onShake": {"calls": [{"target": {"object": "Main Camera"}, "method": "GameplayCamera.OnShake"}]}
//
// A method is registered once per area, for the arguments it takes:
//
//   Engine::AuthoredMethods<glm::vec3, ShakeState>::Register("GameplayCamera.OnShake", &GameplayCamera::OnShake);
//
// The owning component resolves its events when it wakes (Resolve): a name
// not registered for the event's arguments is a content error naming it, and
// so is a target without the method's component; such calls are dropped.
// Invoke calls, in the order authored, each target still there that carries
// the component (enabled or not). Calls added while raising wait for the
// next raise.

#include "engine/content/content_fwd.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
struct AuthoredMethod {
    std::string name;
    // The component the method runs on, found on the target; nullptr when it has none.
    std::function<Component*(GameObject&)> find;
    std::function<void(Component&, Args...)> invoke;
};

template <class... Args>
class AuthoredMethods {
public:
    // Registers (or replaces) a method of component type T under name.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static void Register(std::string name, void (T::*method)(Args...)) {
        AuthoredMethod<Args...>& entry = Methods()[name];
        entry.name = std::move(name);
        entry.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
        entry.invoke = [method](Component& component, Args... args) {
            (static_cast<T&>(component).*method)(std::forward<Args>(args)...);
        };
    }
    // The method of that name taking these arguments, or nullptr. Entries
    // stay put, so the pointer lasts for the process.
    static const AuthoredMethod<Args...>* Find(std::string_view name) {
        auto it = Methods().find(name);
        return it == Methods().end() ? nullptr : &it->second;
    }

private:
    static std::map<std::string, AuthoredMethod<Args...>, std::less<>>& Methods() {
        static std::map<std::string, AuthoredMethod<Args...>, std::less<>> methods;
        return methods;
    }
};

template <class... Args>
class AuthoredEvent {
public:
    struct Call {
        Ref<GameObject> target;
        std::string method;
        const AuthoredMethod<Args...>* resolved = nullptr;

        // Described here for the content reader (type_builder.h), which only .cpp files include.
        template <class Builder>
        static void Describe(Builder& type) {
            type.Field("target", &Call::target).Field("method", &Call::method);
        }
    };

    // Binds a call in code, as content would; an unregistered name is refused
    // with an error naming it.
    void Add(GameObject& target, std::string_view methodName) {
        Call call{target.GetRef(), std::string(methodName), nullptr};
        if (Check(call, target.Name(), "(added in code)")) calls.push_back(std::move(call));
    }
    // Checks the authored calls once the owner's fields are set (its Awake):
    // each one's method by name and its target's component, logging and
    // dropping the calls that cannot run.
    void Resolve(const Component& owner, std::string_view eventName) {
        std::erase_if(calls, [&](Call& call) { return !call.resolved && !Check(call, owner.Name(), eventName); });
    }
    void Invoke(Args... args) const {
        // By index and a copy of each call: a handler may add calls.
        const std::size_t count = calls.size();
        for (std::size_t i = 0; i < count && i < calls.size(); ++i) {
            const Call call = calls[i];
            GameObject* object = call.target.Get();
            if (!object || !call.resolved) continue;
            if (Component* component = call.resolved->find(*object)) call.resolved->invoke(*component, args...);
        }
    }
    std::size_t CallCount() const { return calls.size(); }

    template <class Builder>
    static void Describe(Builder& type) {
        type.Field("calls", &AuthoredEvent::calls);
    }

private:
    static bool Check(Call& call, std::string_view owner, std::string_view eventName) {
        call.resolved = AuthoredMethods<Args...>::Find(call.method);
        if (!call.resolved) {
            Log::Error("Content error on {0}: {1}: unknown method '{2}' (is its area's Register function called?)",
                       owner, eventName, call.method);
            return false;
        }
        GameObject* object = call.target.Get();
        if (!object) {
            Log::Error("Content error on {0}: {1}: the call to '{2}' has no target", owner, eventName, call.method);
            return false;
        }
        if (!call.resolved->find(*object)) {
            Log::Error("Content error on {0}: {1}: object {2} has no component for '{3}'", owner, eventName,
                       object->Name(), call.method);
            return false;
        }
        return true;
    }

    std::vector<Call> calls;
};

}  // namespace Engine
