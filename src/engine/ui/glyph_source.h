#pragma once
// IGlyphSource: lays text out as quads of a glyph atlas (a runtime texture).
// The window installs one over a TrueType font; headless there is none and
// text draws nothing.

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct GlyphQuad {
    glm::vec2 min;  // from the line's left end at its baseline, y up, in units of the size asked
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
};

struct TextLine {
    std::vector<GlyphQuad> glyphs;
    float width = 0.0f;
};

class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;
    // The atlas's runtime texture name.
    virtual const std::string& AtlasTexture() const = 0;
    // One line of UTF-8 text at a size (line height) laid out from x 0;
    // malformed bytes are skipped.
    virtual void LayoutLine(std::string_view utf8, float size, TextLine& out) = 0;
    // Of the line height, how much lies above the baseline.
    virtual float Ascent() const = 0;
};

void SetGlyphSource(IGlyphSource* source);
IGlyphSource* GlyphSource();

}  // namespace Engine::UI
