#pragma once
// AssetKind: how to make, fill and type-check one data-asset type without
// knowing it at compile time (the asset cache and the registry use it).

#include "engine/content/data_asset.h"

#include <memory>
#include <type_traits>

namespace Engine::Content {

class TypeInfo;
template <class T>
const TypeInfo& TypeInfoOf();

struct AssetKind {
    const TypeInfo& (*info)();
    std::shared_ptr<DataAsset> (*create)();  // nullptr for abstract types
    void* (*instance)(DataAsset&);           // the address the fields are bound to
    bool (*accepts)(const DataAsset&);       // is this asset of the kind's type
};

// The kind of A, made once; create is nullptr when A is abstract or has no default constructor.
template <class A>
const AssetKind& AssetKindOf() {
    static_assert(std::is_base_of_v<DataAsset, A>, "data assets derive from Engine::DataAsset");
    static const AssetKind kind{
        &TypeInfoOf<A>,
        [] {
            if constexpr (std::is_abstract_v<A> || !std::is_default_constructible_v<A>)
                return static_cast<std::shared_ptr<DataAsset> (*)()>(nullptr);
            else
                return +[]() -> std::shared_ptr<DataAsset> { return std::make_shared<A>(); };
        }(),
        [](DataAsset& asset) -> void* { return static_cast<A*>(&asset); },
        // Every asset is a DataAsset; for A itself there is nothing to test (and
        // comparing the address of a reference with null is a warning).
        [](const DataAsset& asset) {
            if constexpr (std::is_same_v<std::remove_cv_t<A>, DataAsset>) {
                static_cast<void>(asset);
                return true;
            } else {
                return dynamic_cast<const A*>(&asset) != nullptr;
            }
        },
    };
    return kind;
}

}  // namespace Engine::Content
