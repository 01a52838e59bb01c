#pragma once
// TypeBuilder: how a type names its authored fields. A component, data asset
// or nested record declares a static Describe (or a free Describe found next
// to the type) and lists its members, private ones included:
//
//   void GameController::Describe(Engine::Content::TypeBuilder<GameController>& type) {
//       type.Field("menuSceneIndex", &GameController::menuSceneIndex)
//           .Field("weaponListAsset", &GameController::weaponListAsset);
//   }
//
// Field names are the members' names as content writes them. A derived type
// takes its base's fields with Inherit<Base>(). Nested records need no
// registration: a member whose type has Describe is read as a JSON object.
// Components and data assets are also registered by name (registry.h).

#include "engine/content/value_decoders.h"
#include "engine/object/programming_error.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Engine::Content {

// Applies a base type's field to a derived instance.
template <class T, class Base>
class BaseFieldValue final : public IFieldValue {
public:
    explicit BaseFieldValue(std::unique_ptr<IFieldValue> inner) : inner(std::move(inner)) {}
    void Assign(void* instance) const override { inner->Assign(AsBase(instance)); }
    bool HasFixups() const override { return inner->HasFixups(); }
    void Fixup(void* instance, const InstanceContext& context) const override {
        inner->Fixup(AsBase(instance), context);
    }

private:
    static void* AsBase(void* instance) { return static_cast<Base*>(static_cast<T*>(instance)); }
    std::unique_ptr<IFieldValue> inner;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // Reads the key into the member (of T or a base); throws Engine::ProgrammingError
    // when the name is already described.
    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& Field(std::string name, M Owner::*member) {
        M T::*own = member;
        Add(std::move(name), [own](const Json::Value& j, DecodeContext& context) -> std::unique_ptr<IFieldValue> {
            Decoded<M> decoded;
            if (!DecodeValue(j, context, decoded)) return nullptr;
            return std::make_unique<MemberValue<T, M>>(own, std::move(decoded));
        });
        return *this;
    }

    // Takes every field Base describes; throws Engine::ProgrammingError when one of
    // their names is already described.
    template <class Base>
        requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
    TypeBuilder& Inherit() {
        for (const FieldInfo& field : TypeInfoOf<Base>().fields)
            Add(field.name, [decode = field.decode](const Json::Value& j,
                                                    DecodeContext& context) -> std::unique_ptr<IFieldValue> {
                std::unique_ptr<IFieldValue> inner = decode(j, context);
                if (!inner) return nullptr;
                return std::make_unique<BaseFieldValue<T, Base>>(std::move(inner));
            });
        return *this;
    }

private:
    template <class Decode>
    void Add(std::string name, Decode decode) {
        if (info.Find(name)) throw Engine::ProgrammingError("field described twice: " + name);
        info.fields.push_back(FieldInfo{std::move(name), std::move(decode)});
    }

    TypeInfo& info;
};

// The fields of T, described once on first use; none for a type without
// Describe (every key then logs as an unknown field).
template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        TypeBuilder<T> builder(built);
        if constexpr (HasStaticDescribe<T>)
            T::Describe(builder);
        else if constexpr (HasFreeDescribe<T>)
            Describe(builder);
        return built;
    }();
    return info;
}

}  // namespace Engine::Content
