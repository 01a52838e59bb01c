#pragma once
// Resources::Load: templates and data assets by path under
// <content root>/Resources/, like the usual engine's resource folder.
//
//   auto prefab = Engine::Resources::Load<Engine::Template>("fx/explosion");
//   auto table  = Engine::Resources::Load<LootTable>("loot/common");

#include "engine/content/content.h"
#include "engine/content/template.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine::Resources {

// The content path of a resource path: "Resources/<path>".
inline std::string ResourcePath(std::string_view path) { return "Resources/" + std::string(path); }

// A TemplateRef for Template, else a shared_ptr<T> data asset; nothing when
// missing, unreadable or of another type (logged).
template <class T>
auto Load(std::string_view path) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Template>)
        return Content::LoadTemplate(ResourcePath(path));
    else
        return Content::LoadAsset<T>(ResourcePath(path));
}

}  // namespace Engine::Resources
