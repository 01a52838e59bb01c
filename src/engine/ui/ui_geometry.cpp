/*
 * Turns images and texts into triangles at the end of a DynamicGeometry. AddImage picks a plain
 * quad, nine slices, a cropped quad or a fan from the image's fill method; AddText splits a label
 * into lines and adds a quad per glyph. Each helper works in the element's own units with y
 * upwards and sends its points through Place. They only append, so a caller can tell what was
 * added by comparing the index count before and after.
 */
#include "engine/ui/ui_geometry.h"

#include "engine/ui/glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine::UI {
namespace {

// The w of the result is dropped without a divide, so toTarget has to be an affine transform, not
// a perspective one.
glm::vec3 Place(const glm::mat4& toTarget, glm::vec2 point) { return glm::vec3(toTarget * glm::vec4(point, 0.0f, 1.0f)); }

void AddRect(const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, const glm::mat4& toTarget,
             DynamicGeometry& out) {
    // Indices count from the start of the whole buffer, so they are offset by the vertices already
    // there: after 8 vertices the quad uses 8, 9, 10 and 8, 10, 11. The corners go bottom left,
    // bottom right, top right, top left, and both triangles share the diagonal from min to max.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({Place(toTarget, rect.min), uvMin, color});
    out.vertices.push_back({Place(toTarget, {rect.max.x, rect.min.y}), {uvMax.x, uvMin.y}, color});
    out.vertices.push_back({Place(toTarget, rect.max), uvMax, color});
    out.vertices.push_back({Place(toTarget, {rect.min.x, rect.max.y}), {uvMin.x, uvMax.y}, color});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Where a ray from the centre at angle (0 up, clockwise positive) leaves the rect.
glm::vec2 EdgePoint(const UiRect& rect, float angle) {
    const glm::vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
    const glm::vec2 direction(std::sin(angle), std::cos(angle));
    // Distance along the ray to the vertical sides, then to the horizontal ones; the nearer is
    // where it leaves. A ray almost parallel to a pair of sides gets a huge distance instead of a
    // division by zero. In a 200 by 100 rectangle at 45 degrees, tx is about 141 and ty about 71,
    // so the ray leaves through the top, 50 right of the centre.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return centre + direction * std::min(tx, ty);
}

void AddRadial(const Image& image, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget,
               DynamicGeometry& out) {
    const float fill = image.FillAmount();
    // Origins 0 to 3 start at the top, right, bottom and left, a quarter turn apart; other values
    // are clamped to that range.
    const float start = glm::half_pi<float>() * static_cast<float>(std::clamp(image.FillOrigin(), 0, 3));
    // A fill of 0.25 clockwise from origin 0 sweeps 90 degrees, from the top to the right, in 16
    // steps.
    const float sweep = glm::two_pi<float>() * fill * (image.FillClockwise() ? 1.0f : -1.0f);
    // Enough steps that each spans at most a few degrees, and never crosses a corner badly.
    const int steps = std::max(1, static_cast<int>(std::ceil(fill * 64.0f)));
    const glm::vec2 size = rect.Size();
    // Texture coordinates follow a point's place in the rectangle, so the fill uncovers the image
    // instead of squeezing it. A side of no length gives 0 rather than dividing by zero.
    const auto uvOf = [&](glm::vec2 p) {
        return glm::vec2(size.x > 0 ? (p.x - rect.min.x) / size.x : 0.0f, size.y > 0 ? (p.y - rect.min.y) / size.y : 0.0f);
    };
    const auto centreIndex = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({Place(toTarget, rect.Center()), {0.5f, 0.5f}, color});
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 point = EdgePoint(rect, start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        out.vertices.push_back({Place(toTarget, point), uvOf(point), color});
        // The first edge point has no predecessor, so triangles start with the second.
        if (i > 0) {
            const auto at = static_cast<std::uint32_t>(out.vertices.size() - 1);
            out.indices.insert(out.indices.end(), {centreIndex, at - 1, at});
        }
    }
}

// Nine quads: the border's corners unstretched, its edges stretched one
// way, the centre both (or left out).
void AddSliced(const Image& image, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget,
               DynamicGeometry& out) {
    // x, y, z and w are the left, bottom, right and top borders, in both border and uv. Negative
    // borders count as none.
    const glm::vec4 border = glm::max(image.Border(), glm::vec4(0.0f));
    const glm::vec4 uv = glm::clamp(image.BorderUv(), glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::vec2 size = glm::max(rect.Size(), glm::vec2(0.0f));
    // Borders wider than the rectangle shrink together, keeping their ratio.
    const glm::vec2 sums(border.x + border.z, border.y + border.w);
    // With a width of 60 and side borders of 40 and 80, the sum is 120 and the factor 0.5: they
    // become 20 and 40, and the middle column has no width left.
    const glm::vec2 shrink(sums.x > size.x && sums.x > 0.0f ? size.x / sums.x : 1.0f,
                           sums.y > size.y && sums.y > 0.0f ? size.y / sums.y : 1.0f);
    const float xs[4] = {rect.min.x, rect.min.x + border.x * shrink.x, rect.max.x - border.z * shrink.x, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y * shrink.y, rect.max.y - border.w * shrink.y, rect.max.y};
    // The texture cuts do not shrink with the borders, so a squeezed corner still shows its whole
    // piece of the image.
    const float us[4] = {0.0f, uv.x, 1.0f - uv.z, 1.0f};
    const float vs[4] = {0.0f, uv.y, 1.0f - uv.w, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !image.FillCenter()) continue;
            const UiRect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // A slice of no area adds nothing.
            if (!(part.max.x > part.min.x) || !(part.max.y > part.min.y)) continue;
            AddRect(part, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color, toTarget, out);
        }
    }
}

// Takes the text up to the next line break off the front of text.
std::string_view NextLine(std::string_view& text) {
    // For "a\nb" this returns "a" and leaves "b". Without a break it returns everything and leaves
    // text empty, which is what ends the loop in AddText.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

}  // namespace

void AddImage(const Image& image, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget,
              DynamicGeometry& out) {
    const float fill = image.FillAmount();
    switch (image.GetFillMethod()) {
        case Image::FillMethod::None:
            if (image.Sliced())
                AddSliced(image, rect, color, toTarget, out);
            else
                AddRect(rect, {0, 0}, {1, 1}, color, toTarget, out);
            return;
        case Image::FillMethod::Horizontal: {
            // Leaves before a quad of no width is added.
            if (fill <= 0.0f) return;
            UiRect part = rect;
            const float width = rect.Size().x * fill;
            const bool fromRight = image.FillOrigin() == 1;
            if (fromRight)
                part.min.x = rect.max.x - width;
            else
                part.max.x = rect.min.x + width;
            // The texture is cropped by the same share as the rectangle, so the image keeps its
            // scale. A fill of 0.25 from the right on a width of 200 draws the last 50 units with
            // u from 0.75 to 1.
            AddRect(part, {fromRight ? 1.0f - fill : 0.0f, 0.0f}, {fromRight ? 1.0f : fill, 1.0f}, color, toTarget, out);
            return;
        }
        case Image::FillMethod::Vertical: {
            if (fill <= 0.0f) return;
            UiRect part = rect;
            const float height = rect.Size().y * fill;
            // Origin 1 keeps the top edge fixed and grows downwards; any other value grows up from
            // the bottom.
            const bool fromTop = image.FillOrigin() == 1;
            if (fromTop)
                part.min.y = rect.max.y - height;
            else
                part.max.y = rect.min.y + height;
            AddRect(part, {0.0f, fromTop ? 1.0f - fill : 0.0f}, {1.0f, fromTop ? 1.0f : fill}, color, toTarget, out);
            return;
        }
        case Image::FillMethod::Radial360:
            // Needed here because AddRadial takes at least one step and would add a triangle of no
            // area for an empty fill.
            if (fill <= 0.0f) return;
            AddRadial(image, rect, color, toTarget, out);
            return;
    }
}

void AddText(const TextLabel& label, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget,
             IGlyphSource& glyphs, TextLine& line, DynamicGeometry& out) {
    const float size = label.FontSize();
    // Written as a negation so that a NaN size is turned away too.
    if (label.Text().empty() || !(size > 0.0f)) return;
    const int alignment = static_cast<int>(label.GetAlignment());
    // The alignment's value counts cells of a 3 by 3 grid row by row from the top left: 5 gives
    // column 2 and row 1, right-aligned at middle height.
    const int column = alignment % 3, row = alignment / 3;
    std::string_view rest = label.Text();
    int lines = 1;
    for (char c : rest) lines += c == '\n';
    // Each line is as high as the font size. Two lines at size 20 make a block of 40, so a
    // middle-aligned block starts 20 above the centre. A trailing break adds to the height
    // although the loop ends before its empty line.
    const float block = size * static_cast<float>(lines);
    // The block's top: at the rect's top, centred, or resting on its bottom.
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.Center().y + block * 0.5f : rect.min.y + block;
    float baseline = top - size * glyphs.Ascent();
    while (true) {
        const std::string_view text = NextLine(rest);
        glyphs.LayoutLine(text, size, line);
        // The line is laid out first because centring and right alignment need its width.
        const float left = column == 0 ? rect.min.x : column == 1 ? rect.Center().x - line.width * 0.5f
                                                                  : rect.max.x - line.width;
        for (const GlyphQuad& glyph : line.glyphs) {
            // Glyph quads are relative to the line's left end on the baseline.
            const glm::vec2 at(left, baseline);
            AddRect({at + glyph.min, at + glyph.max}, glyph.uvMin, glyph.uvMax, color, toTarget, out);
        }
        if (rest.empty()) break;
        baseline -= size;
    }
}

}  // namespace Engine::UI
