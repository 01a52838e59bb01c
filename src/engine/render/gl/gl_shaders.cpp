/*
 * Holds the GLSL sources of the renderer: one vertex stage for all programs, and a lit and an
 * unlit fragment body that share a preamble. WithHeader puts the version line and, for textured
 * surfaces, a define in front of a body, which makes four fragment shaders out of two. The names
 * passed between the stages must match, and the input locations must match the indices the vertex
 * arrays are set up with.
 */
#include "engine/render/gl/gl_shaders.h"

#include <string>

namespace Engine::Gl {
namespace {

// The matrix at location 4 takes up locations 4 to 7, one per column, which is why the effects sit
// at 8.
constexpr std::string_view kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aEffects;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // xy scale, zw offset
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEffects;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vEffects = aEffects;
}
)";

// What both fragment stages start with (after the version and whether the
// surface samples its texture): the vertex stage's outputs, the texture and
// colour, and the block effects, applied after shading so a hit whitens fully
// even in shadow.
#define QUOR_FRAGMENT_PREAMBLE                                              \
    "in vec3 vNormal;\n"                                                    \
    "in vec2 vUv;\n"                                                        \
    "in vec4 vColor;\n"                                                     \
    "in vec4 vEffects;\n"                                                   \
    "uniform sampler2D uTexture;\n"                                         \
    "uniform vec4 uColor;\n"                                                \
    "out vec4 fragColor;\n"                                                 \
    "const vec3 kGlow = vec3(0.9, 0.55, 0.15);\n"                           \
    "vec4 ApplyEffects(vec4 color, vec4 effects) {\n"                       \
    "    vec3 rgb = mix(color.rgb, vec3(1.0), clamp(effects.x, 0.0, 1.0));\n" \
    "    rgb += effects.y * kGlow + vec3(effects.w);\n"                     \
    "    return vec4(rgb, color.a * effects.z);\n"                          \
    "}\n"                                                                   \
    "#ifdef TEXTURED\n"                                                     \
    "vec4 Surface() { return texture(uTexture, vUv) * uColor * vColor; }\n" \
    "#else\n"                                                               \
    "vec4 Surface() { return uColor * vColor; }\n"                          \
    "#endif\n"

// The normal is normalized again because interpolation and a scaled matrix change its length. The
// light direction points the way the light travels, hence the minus: light going straight down
// gives an upward face a diffuse of 1, and faces turned away get 0, leaving them ambient only.
constexpr std::string_view kLit = QUOR_FRAGMENT_PREAMBLE R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
void main() {
    vec4 base = Surface();
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    base.rgb *= uAmbient + uLightColor * diffuse;
    fragColor = ApplyEffects(base, vEffects);
}
)";

// With no shading step, the effects act on the surface colour directly: a whitening of 0.5 lifts a
// channel from 0.2 to 0.6.
constexpr std::string_view kUnlit = QUOR_FRAGMENT_PREAMBLE R"(
void main() {
    fragColor = ApplyEffects(Surface(), vEffects);
}
)";

#undef QUOR_FRAGMENT_PREAMBLE

}  // namespace

// Views a constant, so it stays valid for the whole run; the fragment sources are put together per
// call and returned as strings.
std::string_view SharedVertexShader() { return kVertex; }
namespace {
std::string WithHeader(std::string_view body, bool textured) {
    // GLSL wants the version ahead of all other code, and the define has to precede the preamble's
    // #ifdef, so the body comes last.
    std::string source = "#version 330 core\n";
    if (textured) source += "#define TEXTURED\n";
    source += body;
    return source;
}
}  // namespace

std::string LitFragmentShader(bool textured) { return WithHeader(kLit, textured); }
std::string UnlitFragmentShader(bool textured) { return WithHeader(kUnlit, textured); }

}  // namespace Engine::Gl
