#pragma once
// AuthoredEvent: a notification whose handlers the content names, as an
// editor binds a component's event to a method of another object. Each call
// is an object of the same tree and a method registered by name:
//
//   "onShake": [{"target": {"object": "Main Camera"}, "method": "GameplayCamera.OnShake"}]
//
// A method is registered once per area, for the arguments it takes:
//
//   Engine::AuthoredMethods<glm::vec3, ShakeState>::Register("GameplayCamera.OnShake", &GameplayCamera::OnShake);
//
// A name not registered for the event's arguments is a content error naming
// it, and the call is left out; a target without the method's component is
// logged when a copy is made. Invoke calls, in the order authored, each
// target still there that carries the component (enabled or not).

#include "engine/content/decode_context.h"
#include "engine/content/field_value.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace Content {
// From value_decoders.h, which only .cpp files include.
std::string DescribeWhere(const DecodeContext& context);
void ReportMissingComponent(const std::string& where, const GameObject& object);
}  // namespace Content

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
        const AuthoredMethod<Args...>* method = nullptr;
    };

    // Binds a call in code, as content would (tests, objects built by code).
    void Add(GameObject& target, std::string_view methodName) {
        if (const AuthoredMethod<Args...>* method = AuthoredMethods<Args...>::Find(methodName))
            calls.push_back(Call{target.GetRef(), method});
    }
    void Invoke(Args... args) const {
        // By index and a copy of each call: a handler may add calls, which
        // wait for the next raise.
        const std::size_t count = calls.size();
        for (std::size_t i = 0; i < count && i < calls.size(); ++i) {
            const Call call = calls[i];
            GameObject* object = call.target.Get();
            if (!object) continue;
            if (Component* component = call.method->find(*object)) call.method->invoke(*component, args...);
        }
    }
    std::size_t CallCount() const { return calls.size(); }

    // Read by the content decoder (value_decoders.h) with its JSON value type;
    // the target decodes there as any object reference.
    template <class JsonValue>
    static bool Decode(const JsonValue& j, Content::DecodeContext& context, Content::Decoded<AuthoredEvent>& out) {
        if (j.is_null()) return false;
        if (!j.is_array()) {
            context.Error("expected a list of {\"target\": {\"object\": PATH}, \"method\": NAME}");
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            Content::FieldScope scope(context, i);
            const JsonValue& entry = j[i];
            auto name = entry.is_object() ? entry.find("method") : entry.end();
            auto target = entry.is_object() ? entry.find("target") : entry.end();
            if (!entry.is_object() || name == entry.end() || !name->is_string() || target == entry.end()) {
                context.Error("expected {\"target\": {\"object\": PATH}, \"method\": NAME}");
                continue;
            }
            const std::string methodName = name->template get<std::string>();
            const AuthoredMethod<Args...>* method = AuthoredMethods<Args...>::Find(methodName);
            if (!method) {
                context.Error("unknown method '" + methodName +
                              "' for this event (is its area's Register function called?)");
                continue;
            }
            Content::Decoded<Ref<GameObject>> decodedTarget;
            {
                Content::FieldScope targetScope(context, "target");
                if (!DecodeValue(*target, context, decodedTarget)) continue;
            }
            const std::size_t index = out.value.calls.size();
            out.value.calls.push_back(Call{{}, method});
            out.fixups.push_back([index, method, where = Content::DescribeWhere(context),
                                  fixups = std::move(decodedTarget.fixups)](AuthoredEvent& event,
                                                                            const Content::InstanceContext& instance) {
                if (index >= event.calls.size()) return;
                Ref<GameObject>& ref = event.calls[index].target;
                for (const auto& fixup : fixups) fixup(ref, instance);
                if (GameObject* object = ref.Get(); object && !method->find(*object))
                    Content::ReportMissingComponent(where, *object);
            });
        }
        return true;
    }

private:
    std::vector<Call> calls;
};

}  // namespace Engine
