#pragma once
// Loading authored content by path (relative to the content root, without
// ".json"). Everything is read once and shared; failures are logged and give
// nothing.
//
//   Engine::TemplateRef enemy = Engine::Content::LoadTemplate("enemies/grunt");
//   auto variant = Engine::Content::LoadAsset<BuildVariant>("build/local");

#include "engine/content/asset_cache.h"
#include "engine/content/asset_kind.h"
#include "engine/content/content_fwd.h"
#include "engine/content/content_root.h"

#include <memory>
#include <string_view>

namespace Engine::Content {

// The template at path; nothing when it is missing, unreadable or not a JSON object (logged).
inline TemplateRef LoadTemplate(std::string_view path) { return AssetCache::Get().LoadTemplate(path); }

// A data asset of type A (or of a registered type derived from it, when the
// file names one with "type"); nothing when it is missing, unreadable or of
// another type (logged).
template <class A>
std::shared_ptr<A> LoadAsset(std::string_view path) {
    return std::dynamic_pointer_cast<A>(AssetCache::Get().LoadAsset(path, AssetKindOf<A>()));
}

// Forgets every loaded template and asset (tests; SetRoot does it too).
inline void ClearCache() { AssetCache::Get().Clear(); }

}  // namespace Engine::Content
