#pragma once
// Registry: component and data-asset types by the names content uses
// ("type": "GameController"). Registration is explicit: each area of the game
// has one Register<Area>Content(Registry&) function that the start-up code
// calls before any content is read, e.g.
//
//   void RegisterCoreContent(Engine::Content::Registry& registry) {
//       registry.RegisterComponent<GameController>("GameController");
//       registry.RegisterAsset<BuildVariant>("BuildVariant");
//   }
//
// (No self-registering statics: the linker drops those from static libraries.)
// A content file naming a type nobody registered logs an error that says so.
// Registering the same type twice is harmless; one name for two types throws.

#include "engine/content/asset_kind.h"
#include "engine/content/record.h"
#include "engine/content/type_builder.h"

#include <memory>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::Content {

struct AddedComponent {
    Component* component;
    void* instance;  // the component as its own type, for its fields
};

struct ComponentKind {
    std::string name;
    std::type_index type;
    const TypeInfo& (*info)();
    AddedComponent (*add)(GameObject&);
};

struct RegisteredAsset {
    std::string name;
    std::type_index type;
    const AssetKind* kind;
};

struct RecordKind {
    std::string name;
    std::type_index type;
    const TypeInfo& (*info)();
    std::shared_ptr<Record> (*create)();
    void* (*instance)(Record&);  // the address the fields are bound to
};

class Registry {
public:
    // The process-wide registry.
    static Registry& Get();

    // Makes C known to content by name; throws Engine::ProgrammingError when the name
    // is taken by another type (the same type again is ignored).
    template <class C>
    void RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, C>, "components derive from Engine::Component");
        static_assert(std::is_default_constructible_v<C>, "authored components need a default constructor");
        AddComponent(ComponentKind{std::move(name), typeid(C), &TypeInfoOf<C>, [](GameObject& object) {
                                       C& added = object.AddComponent<C>();
                                       return AddedComponent{&added, &added};
                                   }});
    }

    // The same for a data-asset type A.
    template <class A>
    void RegisterAsset(std::string name) {
        AddAsset(RegisteredAsset{std::move(name), typeid(A), &AssetKindOf<A>()});
    }

    // The same for a record type R read polymorphically (record.h).
    template <class R>
    void RegisterRecord(std::string name) {
        static_assert(std::is_base_of_v<Record, R>, "polymorphic records derive from Engine::Record");
        static_assert(std::is_default_constructible_v<R> && !std::is_abstract_v<R>,
                      "polymorphic records need a default constructor");
        AddRecord(RecordKind{std::move(name), typeid(R), &TypeInfoOf<R>,
                             []() -> std::shared_ptr<Record> { return std::make_shared<R>(); },
                             [](Record& record) -> void* { return static_cast<R*>(&record); }});
    }

    // The type registered under the name; nullptr when none is.
    const ComponentKind* FindComponent(std::string_view name) const;
    const RegisteredAsset* FindAsset(std::string_view name) const;
    const RecordKind* FindRecord(std::string_view name) const;

private:
    Registry() = default;
    void AddComponent(ComponentKind kind);
    void AddAsset(RegisteredAsset asset);
    void AddRecord(RecordKind record);

    std::map<std::string, ComponentKind, std::less<>> components;
    std::map<std::string, RegisteredAsset, std::less<>> assets;
    std::map<std::string, RecordKind, std::less<>> records;
};

}  // namespace Engine::Content
