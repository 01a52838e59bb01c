#pragma once
// LayoutElement: what an element asks of the layout group that places it.
// Each size left at -1 is not asked for: the group uses the element's own
// group's preferred size, or else its current size (or 0 where the group
// sets the size). ignoreLayout takes the element out of the group's
// arrangement altogether. A flexible size shares out the space a group has
// left over, in proportion to the other elements' flexible sizes.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    // Width at index 0, height at 1.
    float MinSize(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }
    void SetMinSize(glm::vec2 value);
    void SetPreferredSize(glm::vec2 value);
    void SetFlexibleSize(glm::vec2 value);

    static void Describe(Content::TypeBuilder<LayoutElement>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Change(float& width, float& height, glm::vec2 value);

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace Engine::UI
