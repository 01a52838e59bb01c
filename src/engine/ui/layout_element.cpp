/*
 * Stores what a child asks of its layout and marks its object for a rebuild when that changes. The
 * three size setters share Change, which writes both axes at once.
 */
#include "engine/ui/layout_element.h"

#include "engine/content/type_builder.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine::UI {

void LayoutElement::Change(float& width, float& height, glm::vec2 value) {
    // Setting the same pair again costs no rebuild; a difference on one axis is enough for one.
    if (width == value.x && height == value.y) return;
    width = value.x;
    height = value.y;
    // While switched off the new values are just stored, since groups disregard a disabled
    // element; OnEnable marks the rebuild that brings them in.
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(GetGameObject());
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout == value) return;
    ignoreLayout = value;
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(GetGameObject());
}

void LayoutElement::SetMinSize(glm::vec2 value) { Change(minWidth, minHeight, value); }
void LayoutElement::SetPreferredSize(glm::vec2 value) { Change(preferredWidth, preferredHeight, value); }
void LayoutElement::SetFlexibleSize(glm::vec2 value) { Change(flexibleWidth, flexibleHeight, value); }

void LayoutElement::OnEnable() { LayoutRebuilder::MarkForRebuild(GetGameObject()); }
// Marked without a check, as the group must now place the child without these wishes.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkForRebuild(GetGameObject()); }

void LayoutElement::Describe(Content::TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace Engine::UI
