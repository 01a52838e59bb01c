#include "engine/render/gl/gl_shaders.h"

namespace Engine::Gl {
namespace {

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

// The block effects after shading, so a hit whitens fully even in shadow.
#define QUOR_EFFECTS                                                        \
    "const vec3 kGlow = vec3(0.9, 0.55, 0.15);\n"                           \
    "vec4 ApplyEffects(vec4 color, vec4 effects) {\n"                       \
    "    vec3 rgb = mix(color.rgb, vec3(1.0), clamp(effects.x, 0.0, 1.0));\n" \
    "    rgb += effects.y * kGlow + vec3(effects.w);\n"                     \
    "    return vec4(rgb, color.a * effects.z);\n"                          \
    "}\n"

constexpr std::string_view kLit = "#version 330 core\n" QUOR_EFFECTS R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEffects;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    base.rgb *= uAmbient + uLightColor * diffuse;
    fragColor = ApplyEffects(base, vEffects);
}
)";

constexpr std::string_view kUnlit = "#version 330 core\n" QUOR_EFFECTS R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEffects;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = ApplyEffects(texture(uTexture, vUv) * uColor * vColor, vEffects);
}
)";

#undef QUOR_EFFECTS

}  // namespace

std::string_view SharedVertexShader() { return kVertex; }
std::string_view LitFragmentShader() { return kLit; }
std::string_view UnlitFragmentShader() { return kUnlit; }

}  // namespace Engine::Gl
