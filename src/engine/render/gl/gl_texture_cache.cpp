/*
 * Hands out GL texture names for paths, so a picture is uploaded once and then shared. Get sends
 * an empty path to a one-texel white texture, a "runtime:" name to Runtime, and everything else to
 * the textures map, which Load fills on a miss. Whatever cannot be drawn becomes that same white
 * texture, so callers get a usable name. Constructor, destructor and uploads call GL directly and
 * need the context current; creating or uploading also leaves a different texture bound to
 * GL_TEXTURE_2D.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include "engine/content/content_root.h"
#include "engine/log/log.h"
#include "engine/render/runtime_texture.h"

#include <stb/stb_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Engine::Gl {

GlTextureCache::GlTextureCache() {
    // All four bytes are 0xFF, so the texel is opaque white in either byte order.
    const std::uint32_t texel = 0xFFFFFFFFu;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    // Failed paths are stored under white's own name, so they are skipped here and white is
    // deleted once, at the end.
    for (auto& [path, texture] : textures)
        if (texture != white) glDeleteTextures(1, &texture);
    for (auto& [name, entry] : runtime) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white);
}

GLuint GlTextureCache::Runtime(const std::string& name) {
    const RuntimeTexture* image = RuntimeTextures::Find(name);
    // Widening before multiplying keeps large sizes from overflowing int; a 64 x 32 picture needs
    // 8192 bytes. Returning before the map is touched leaves no entry, so a picture that becomes
    // valid later is uploaded then.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4)
        return white;
    auto [at, added] = runtime.try_emplace(name);
    Uploaded& entry = at->second;
    if (added) {
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // No mipmaps are made here, and GL's default minifying filter expects them; without this
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // A new entry's count is 0, which the picture's own count may equal, so added forces the first
    // upload.
    if (added || entry.changeCount != image->changeCount) {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->rgba.data());
        entry.changeCount = image->changeCount;
    }
    return entry.texture;
}

GLuint GlTextureCache::Get(const std::string& contentPath) {
    if (contentPath.empty()) return white;
    if (contentPath.starts_with(RuntimeTextures::kPrefix)) return Runtime(contentPath);
    if (auto at = textures.find(contentPath); at != textures.end()) return at->second;
    const GLuint texture = Load(contentPath);
    // A failed load is stored too, as white, so the file is not tried again and the warning is not
    // repeated.
    textures.emplace(contentPath, texture);
    return texture;
}

GLuint GlTextureCache::Load(const std::string& contentPath) {
    // The content root's rules keep the path inside the content folder.
    auto file = Content::ResolvePath(contentPath);
    if (!file) {
        Log::Warning("Texture \"{0}\" is not a content path; drawing white", contentPath);
        return white;
    }
    file->replace_extension(".png");
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb return RGBA whatever the file holds; channels receives the file's own
    // count and goes unused.
    stbi_uc* pixels = stbi_load(file->string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Warning("Texture \"{0}\" cannot be read from {1} ({2}); drawing white", contentPath, file->string(),
                   stbi_failure_reason() ? stbi_failure_reason() : "unknown reason");
        return white;
    }
    // PNG rows run top down; GL's texture rows bottom up, as uv v does.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<stbi_uc> flipped(row * static_cast<std::size_t>(height));
    // With a height of 4, row 0 is copied to row 3 and row 3 to row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    pixels + static_cast<std::size_t>(y) * row, row);
    stbi_image_free(pixels);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Must follow the level 0 upload it is built from; the minifying filter below reads these
    // levels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ++loaded;
    return texture;
}

}  // namespace Engine::Gl
