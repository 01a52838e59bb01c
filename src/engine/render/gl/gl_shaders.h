#pragma once
// The sources of the two shaders. Both share one vertex stage and its inputs:
// per vertex a position, normal, uv and colour; per instance a model matrix
// and the block effects (x hit whitening, y finisher glow, z opacity, w added
// brightness). An input without an array reads GL's constant value, which the
// backend sets (white colour, identity matrix, no effects), so meshes and
// generated strips go through the same stage.
//
// Lit: texture x material colour x vertex colour, lit by one directional
// light and the ambient. Unlit: the same without light, for sprites, text,
// strips and particles. Each comes textured or plain: a surface without a
// texture fetches none (white, as far as the picture goes), which a software
// rasteriser pays for per pixel.

#include <string>
#include <string_view>

namespace Engine::Gl {

// Attribute locations, bound in the sources.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kModel = 4,  // four columns: 4 to 7
    kEffects = 8,
};

std::string_view SharedVertexShader();
std::string LitFragmentShader(bool textured);
std::string UnlitFragmentShader(bool textured);

}  // namespace Engine::Gl
