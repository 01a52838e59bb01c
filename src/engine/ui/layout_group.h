#pragma once
// Layout groups: components that place the active children of their object
// inside its rectangle less the padding, in sibling order. A child without a
// RectTransform, an inactive one, or one whose LayoutElement ignores layout
// is left where it is. Placed children are anchored at the group's upper
// left corner (their pivots kept). The space the children leave over is
// shared by the child alignment: a left alignment leaves it at the right.
//
// HorizontalLayoutGroup and VerticalLayoutGroup put the children in a row or
// a column, `spacing` apart. Along each axis where the group controls the
// children's size, it gives each its preferred size (LayoutElement, nested
// group, else 0), and shares space left over among flexible children (every
// child counts as flexible 1 where the group forces expansion); where it
// does not, each keeps its size, and forced expansion only spreads them out.
//
// GridLayoutGroup puts them in cells of `cellSize`, `spacing` apart, row by
// row from the upper left; as many columns as fit (Flexible), or a fixed
// count of columns or of rows (the count at least 1).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine::UI {

class RectTransform;

struct RectPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const RectPadding&, const RectPadding&) = default;

    static void Describe(Content::TypeBuilder<RectPadding>& type);
};

class LayoutGroup : public Component {
public:
    enum class ChildAlignment : int {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
    };

    const RectPadding& Padding() const { return padding; }
    void SetPadding(const RectPadding& value);
    ChildAlignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(ChildAlignment value);

    // The size it needs for its children at their preferred sizes, padding
    // included (in canvas units).
    virtual glm::vec2 PreferredSize() const = 0;
    // Places the children now (LayoutRebuilder calls it).
    virtual void Arrange() = 0;

    static void Describe(Content::TypeBuilder<LayoutGroup>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Marks this group's layout (a setting changed).
    void MarkDirty();
    // The children it places, in sibling order.
    void PlacedChildren(std::vector<RectTransform*>& out) const;
    // Where in the space left over alignment puts things along an axis: 0 at
    // the left or top, 1 at the right or bottom.
    float AlignmentShare(int axis) const;
    // Its own size in canvas units.
    glm::vec2 OwnSize() const;
    // Places a child with its upper left corner `corner` right of and below
    // the group's upper left corner.
    static void Place(RectTransform& child, glm::vec2 corner, glm::vec2 size);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    RectPadding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    // Width at index 0, height at 1.
    bool ChildControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    void SetChildControlSize(bool width, bool height) {
        Change(childControlWidth, width);
        Change(childControlHeight, height);
    }
    bool ChildForceExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        Change(childForceExpandWidth, width);
        Change(childForceExpandHeight, height);
    }

    glm::vec2 PreferredSize() const override;
    void Arrange() override;

    static void Describe(Content::TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : mainAxis(axis) {}

private:
    int mainAxis;
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    static void Describe(Content::TypeBuilder<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    static void Describe(Content::TypeBuilder<VerticalLayoutGroup>& type);
};

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value) { Change(cellSize, value); }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value) { Change(spacing, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Change(constraint, value); }
    // At least 1: a smaller count reads as 1.
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    void SetConstraintCount(int value) { Change(constraintCount, value < 1 ? 1 : value); }

    // Columns and rows for `count` children in the group as it is now.
    glm::ivec2 GridFor(int count) const;

    glm::vec2 PreferredSize() const override;
    void Arrange() override;

    static void Describe(Content::TypeBuilder<GridLayoutGroup>& type);

private:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

void DescribeEnum(Content::EnumNames<LayoutGroup::ChildAlignment>& names);
void DescribeEnum(Content::EnumNames<GridLayoutGroup::Constraint>& names);

}  // namespace Engine::UI
