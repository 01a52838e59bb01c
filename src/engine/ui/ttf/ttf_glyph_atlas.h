#pragma once
// TtfGlyphAtlas: the glyph source over a TrueType font (SDL2_ttf). Each glyph
// is rendered once, the first time a text needs it, into one runtime texture
// ("runtime:glyphs", white with the glyph's coverage as alpha) packed in
// shelves; text is laid out from the font's own advances. A font that cannot
// be opened logs an error and lays out nothing; a full atlas warns once and
// skips the glyphs that no longer fit.

#include "engine/ui/glyph_source.h"

#include <filesystem>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {

class TtfGlyphAtlas final : public IGlyphSource {
public:
    static constexpr int kAtlasSize = 1024;

    // Renders glyphs at pixelSize (the atlas's resolution; drawn sizes scale it).
    TtfGlyphAtlas(const std::filesystem::path& fontFile, int pixelSize = 48);
    ~TtfGlyphAtlas() override;
    TtfGlyphAtlas(const TtfGlyphAtlas&) = delete;
    TtfGlyphAtlas& operator=(const TtfGlyphAtlas&) = delete;

    bool Ready() const { return font != nullptr; }
    const std::string& AtlasTexture() const override { return textureName; }
    void LayoutLine(std::string_view utf8, float size, TextLine& out) override;
    float Ascent() const override;

private:
    struct Glyph {
        bool drawn = false;  // false: nothing to draw (a space, or it did not fit)
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        int width = 0, height = 0;  // of the rendered cell, in atlas pixels
        int advance = 0;
    };
    const Glyph& GlyphOf(char32_t codePoint);
    bool Pack(int width, int height, int& x, int& y);

    TTF_Font* font = nullptr;
    std::string textureName = "runtime:glyphs";
    std::unordered_map<char32_t, Glyph> glyphs;
    int lineSkip = 1;
    int ascent = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool fullWarned = false;
};

// Decodes the next UTF-8 code point at text[at], moving at past it; false at
// the end. A malformed sequence is skipped a byte at a time.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& out);

}  // namespace Engine::UI
