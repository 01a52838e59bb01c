/*
 * Renders glyphs with SDL_ttf when first needed, packs them into one RGBA texture and lays out
 * single lines as textured quads. LayoutLine decodes the text with NextCodePoint, fetches each
 * glyph through GlyphOf and moves a pen by its advance. GlyphOf fills a cache, placing new glyphs
 * with Pack, which only moves forward and frees no space. If the font does not open, it stays null
 * and lines come out empty; GlyphOf needs an open font.
 */
#include "engine/ui/ttf/ttf_glyph_atlas.h"

#include "engine/log/log.h"
#include "engine/render/runtime_texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace Engine::UI {

// Reads the next code point and moves `at` past it. Malformed input is skipped a byte at a time,
// so decoding picks up at the next valid sequence; at the end it returns false and leaves `out` as
// it was.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& out) {
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
            ++at;
            continue;
        }
        // The mask strips the length bits from the lead byte, and each following byte adds six
        // bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80) valid = false;
            value = (value << 6) | (next & 0x3F);
        }
        // UTF-16 surrogates and values above 0x10FFFF are not characters, even when the byte
        // pattern fits.
        if (!valid || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            ++at;
            continue;
        }
        at += static_cast<std::size_t>(length);
        out = value;
        return true;
    }
    return false;
}

TtfGlyphAtlas::TtfGlyphAtlas(const std::filesystem::path& fontFile, int pixelSize) {
    if (TTF_Init() != 0) {
        Log::Error("Text: SDL_ttf does not start ({0}); texts are not drawn", TTF_GetError());
        return;
    }
    font = TTF_OpenFont(fontFile.string().c_str(), pixelSize);
    if (!font) {
        Log::Error("Text: the font {0} cannot be opened ({1}); texts are not drawn", fontFile.string(), TTF_GetError());
        // Balances TTF_Init here, since the destructor returns early when the font is null.
        TTF_Quit();
        return;
    }
    // At least 1, because Ascent and LayoutLine divide by it.
    lineSkip = std::max(TTF_FontLineSkip(font), 1);
    ascent = TTF_FontAscent(font);
    RuntimeTexture& atlas = RuntimeTextures::Edit(textureName);
    atlas.width = atlas.height = kAtlasSize;
    atlas.rgba.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
    ++atlas.changeCount;
}

TtfGlyphAtlas::~TtfGlyphAtlas() {
    if (!font) return;
    TTF_CloseFont(font);
    TTF_Quit();
}

float TtfGlyphAtlas::Ascent() const { return static_cast<float>(ascent) / static_cast<float>(lineSkip); }

// Fills shelves from left to right. When a glyph does not fit in the width left, a new shelf
// starts one pixel past the tallest glyph of the current one: a shelf at 0 with height 20 is
// followed by one at 21. Returns false, with x and y untouched, when there is no room.
bool TtfGlyphAtlas::Pack(int width, int height, int& x, int& y) {
    if (width > kAtlasSize || height > kAtlasSize) return false;
    if (shelfX + width > kAtlasSize) {
        shelfY += shelfHeight + 1;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + height > kAtlasSize) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

const TtfGlyphAtlas::Glyph& TtfGlyphAtlas::GlyphOf(char32_t codePoint) {
    // The entry exists before anything can fail, so a glyph that cannot be rendered or packed is
    // remembered as not drawn and is not tried again.
    auto [at, added] = glyphs.try_emplace(codePoint);
    Glyph& glyph = at->second;
    if (!added) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;  // not in the font: nothing drawn, no advance
    glyph.advance = advance;
    // White pixels with the shape in alpha let the text's colour be applied by multiplying.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // On little-endian machines this format lays the bytes out as R, G, B, A, the order the atlas
    // copy relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;
    int x = 0, y = 0;
    if (!Pack(rgba->w, rgba->h, x, y)) {
        if (!fullWarned) Log::Warning("Text: the glyph atlas is full; further glyphs are not drawn");
        fullWarned = true;
        SDL_FreeSurface(rgba);
        return glyph;
    }
    // The atlas's rows run bottom up: the cell's top row goes highest.
    RuntimeTexture& atlas = RuntimeTextures::Edit(textureName);
    // Pack counts y from the top, the atlas from the bottom. A glyph 20 high at y 0 fills the 20
    // highest rows, and its uvMax.y is 1.
    const int top = kAtlasSize - 1 - y;
    for (int row = 0; row < rgba->h; ++row) {
        // Surface rows may be padded, so the source steps by pitch while the atlas rows are
        // tightly packed.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch;
        std::uint8_t* target = atlas.rgba.data() + (static_cast<std::size_t>(top - row) * kAtlasSize + x) * 4;
        std::memcpy(target, source, static_cast<std::size_t>(rgba->w) * 4);
    }
    ++atlas.changeCount;
    glyph.drawn = true;
    glyph.width = rgba->w;
    glyph.height = rgba->h;
    const float size = kAtlasSize;
    glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(top + 1 - rgba->h) / size};
    glyph.uvMax = {static_cast<float>(x + rgba->w) / size, static_cast<float>(top + 1) / size};
    SDL_FreeSurface(rgba);
    return glyph;
}

void TtfGlyphAtlas::LayoutLine(std::string_view utf8, float size, TextLine& out) {
    out.glyphs.clear();
    out.width = 0.0f;
    if (!font) return;
    // Turns font pixels into canvas units so that one line skip equals `size`: with a skip of 48
    // and size 36 the scale is 0.75, and an advance of 20 moves the pen 15.
    const float scale = size / static_cast<float>(lineSkip);
    float pen = 0.0f;
    std::size_t at = 0;
    char32_t codePoint = 0;
    while (NextCodePoint(utf8, at, codePoint)) {
        const Glyph& glyph = GlyphOf(codePoint);
        if (glyph.drawn) {
            // The rendered cell's top is the font's ascent above the baseline.
            const float cellTop = static_cast<float>(ascent) * scale;
            out.glyphs.push_back({{pen, cellTop - static_cast<float>(glyph.height) * scale},
                                  {pen + static_cast<float>(glyph.width) * scale, cellTop},
                                  glyph.uvMin,
                                  glyph.uvMax});
        }
        // Done for undrawn glyphs too, so one that found no room in the atlas still leaves its
        // gap.
        pen += static_cast<float>(glyph.advance) * scale;
    }
    out.width = pen;
}

}  // namespace Engine::UI
