/*
 * Keeps named textures in one static map, where Edit creates an entry for an unknown name and Find
 * does not; later insertions leave returned references valid.
 */
#include "engine/render/runtime_texture.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, RuntimeTexture, std::less<>>& All() {
    static std::map<std::string, RuntimeTexture, std::less<>> textures;
    return textures;
}

}  // namespace

RuntimeTexture& RuntimeTextures::Edit(const std::string& name) { return All()[name]; }

const RuntimeTexture* RuntimeTextures::Find(const std::string& name) {
    auto at = All().find(name);
    return at == All().end() ? nullptr : &at->second;
}

}  // namespace Engine
