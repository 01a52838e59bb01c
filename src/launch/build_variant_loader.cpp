/*
 * Turns a variant name into a loaded asset: the name is checked first, then looked up under build/
 * in the asset cache, then cast to BuildVariant.
 */
#include "launch/build_variant_loader.h"

#include "engine/content/asset_cache.h"
#include "engine/content/asset_kind.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "launch/build_variant.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Quor {

namespace {
bool IsPlainName(std::string_view name) {
    // "cert-2" passes, while "../x" fails at its first dot. The unsigned char parameter keeps
    // isalnum defined for bytes above 127.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}
}  // namespace

std::shared_ptr<BuildVariant> LoadBuildVariant(std::string_view name) {
    // The name comes from the command line: it may only pick a file of build/.
    if (!IsPlainName(name)) {
        Engine::Log::Error("Invalid build variant name \"{0}\"", name);
        return nullptr;
    }
    std::string path = "build/" + std::string(name);
    auto asset = Engine::Content::AssetCache::Get().LoadAsset(path, Engine::Content::AssetKindOf<BuildVariant>());
    // Null stays null through the cast.
    return std::dynamic_pointer_cast<BuildVariant>(asset);
}

}  // namespace Quor
