#pragma once
// GlTextureCache: textures by content path ("textures/stone" is
// <content>/textures/stone.png), decoded once with mipmaps. A path that names
// no readable PNG logs one warning and draws white from then on; no path at all
// is plain white. A "runtime:" name is a picture made while running (see
// runtime_texture.h), uploaded again whenever it changed.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Gl {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture of a path; white for none or one that cannot be read.
    GLuint Get(const std::string& contentPath);
    GLuint White() const { return white; }
    // Textures decoded so far (not the white one).
    std::size_t Loaded() const { return loaded; }

private:
    GLuint Load(const std::string& contentPath);
    GLuint Runtime(const std::string& name);

    struct Uploaded {
        GLuint texture = 0;
        std::uint64_t changeCount = 0;
    };
    std::unordered_map<std::string, Uploaded> runtime;

    GLuint white = 0;
    std::unordered_map<std::string, GLuint> textures;  // white for a failed path
    std::size_t loaded = 0;
};

}  // namespace Engine::Gl
