#pragma once
// The vertices of one UI element, in canvas units: an image with its fill
// and a text's glyphs, appended to a frame's dynamic geometry after a
// transform to where they are drawn.

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

#include <glm/mat4x4.hpp>

namespace Engine::UI {

class Image;
class TextLabel;
struct TextLine;
class IGlyphSource;

// Appends the image's share over rect; nothing when the fill is empty.
void AddImage(const Image& image, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget, DynamicGeometry& out);
// Appends the text's glyph quads aligned in rect; line is scratch storage.
void AddText(const TextLabel& label, const UiRect& rect, glm::vec4 color, const glm::mat4& toTarget,
             IGlyphSource& glyphs, TextLine& line, DynamicGeometry& out);

}  // namespace Engine::UI
