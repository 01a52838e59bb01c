/*
 * Places a group's children in a row, a column or a grid. PlacedChildren picks who takes part, the
 * row and column groups ask SizesOf what each child wants, and Arrange works out corners and sizes
 * measured from the group's top left with y growing downwards, which Place turns into pivot
 * positions. PreferredSize measures the same children without moving them, so a group inside
 * another can answer for its content. Switching a group on or off only marks a rebuild; children
 * move when Arrange runs.
 */
#include "engine/ui/layout_group.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// SizesOf keeps preferred at or above min. A flexible of 0 takes no share of leftover space unless
// the group forces expansion.
struct AxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// What a child asks for along an axis: where the group sets its size, its
// LayoutElement's sizes, else its own group's preferred size, else 0; where
// it does not, its current size.
AxisSizes SizesOf(const RectTransform& child, int axis, bool controlled, glm::vec2 parentSize) {
    const GameObject& object = child.GetGameObject();
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement counts as absent, so the child falls back to its own group or to 0.
    if (element && !element->IsActiveAndEnabled()) element = nullptr;
    AxisSizes sizes;
    if (!controlled) {
        // Only the size is read, so it does not matter that the parent's rectangle is put at the
        // origin.
        sizes.preferred = child.Resolve({glm::vec2(0.0f), parentSize}).Size()[axis];
        sizes.min = sizes.preferred;
        return sizes;
    }
    // Zero is a real request and only negatives mean not asked: a preferred size of 0 wins over
    // the child's own group.
    if (element && element->MinSize(axis) >= 0.0f) sizes.min = element->MinSize(axis);
    if (element && element->PreferredSize(axis) >= 0.0f) sizes.preferred = element->PreferredSize(axis);
    else if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        sizes.preferred = group->PreferredSize()[axis];
    // A minimum of 50 with a preferred size of 30 gives 50, so later steps need not look at the
    // minimum along the main axis.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (element && element->FlexibleSize(axis) >= 0.0f) sizes.flexible = element->FlexibleSize(axis);
    return sizes;
}

float PaddingAlong(const RectPadding& padding, int axis) {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}
float PaddingStart(const RectPadding& padding, int axis) { return axis == 0 ? padding.left : padding.top; }

}  // namespace

void RectPadding::Describe(Content::TypeBuilder<RectPadding>& type) {
    type.Field("left", &RectPadding::left)
        .Field("right", &RectPadding::right)
        .Field("top", &RectPadding::top)
        .Field("bottom", &RectPadding::bottom);
}

void LayoutGroup::SetPadding(const RectPadding& value) { Change(padding, value); }
void LayoutGroup::SetChildAlignment(ChildAlignment value) { Change(childAlignment, value); }

// A switched-off group can skip the mark, as OnEnable makes one anyway.
void LayoutGroup::MarkDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(GetGameObject());
}

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkForRebuild(GetGameObject()); }

// The group is already switched off here, so the mark goes to the layout
// above it, if any; its children stay where it put them.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkForRebuild(GetGameObject()); }

// The result is in sibling order, which decides the order in the row, column or grid.
void LayoutGroup::PlacedChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    const Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i)->GetGameObject();
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (element && element->IsActiveAndEnabled() && element->IgnoreLayout()) continue;
        out.push_back(rect);
    }
}

float LayoutGroup::AlignmentShare(int axis) const {
    // The value is read as row times 3 plus column, so the enumerators' numbers matter: 5 gives 1
    // across (right) and 0.5 down (middle).
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

glm::vec2 LayoutGroup::OwnSize() const { return RectTransform::CanvasRectOf(GetGameObject()).Size(); }

void LayoutGroup::Place(RectTransform& child, glm::vec2 corner, glm::vec2 size) {
    const glm::vec2 pivot = child.Pivot();
    // The position is that of the pivot, and y is negated because corners count downwards. Corner
    // (10, 20), size (100, 40) and a centred pivot give (60, -40).
    child.PlaceByLayout({0.0f, 1.0f}, {corner.x + size.x * pivot.x, -corner.y - size.y * (1.0f - pivot.y)}, size);
}

void LayoutGroup::Describe(Content::TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children;
    PlacedChildren(children);
    const glm::vec2 own = OwnSize();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float total = 0.0f;
        for (const RectTransform* child : children) {
            const float preferred = SizesOf(*child, axis, ChildControlsSize(axis), own).preferred;
            // Sizes add up along the main axis and the largest counts across it. In a row,
            // children of 100x20 and 50x30 with spacing 10 prefer 160x30 before padding.
            total = axis == mainAxis ? total + preferred : std::max(total, preferred);
        }
        // The size is unsigned, so without the test an empty group would wrap around to a huge
        // spacing.
        if (axis == mainAxis && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
        result[axis] = total + PaddingAlong(Padding(), axis);
    }
    return result;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    PlacedChildren(children);
    // Besides saving work, this keeps count - 1 below from wrapping around.
    if (children.empty()) return;
    const glm::vec2 own = OwnSize();
    const std::size_t count = children.size();
    std::vector<glm::vec2> corners(count), sizes(count);
    for (int axis = 0; axis < 2; ++axis) {
        const float available = own[axis] - PaddingAlong(Padding(), axis);
        const float start = PaddingStart(Padding(), axis);
        const bool controlled = ChildControlsSize(axis);
        const bool expand = ChildForceExpand(axis);
        const float share = AlignmentShare(axis);
        std::vector<AxisSizes> asked(count);
        for (std::size_t i = 0; i < count; ++i) asked[i] = SizesOf(*children[i], axis, controlled, own);
        if (axis != mainAxis) {
            for (std::size_t i = 0; i < count; ++i) {
                const AxisSizes& a = asked[i];
                // Across the main axis a stretched child fills the group but never goes below its
                // minimum; others keep their preferred size, even beyond the group's.
                const float size =
                    controlled && (expand || a.flexible > 0.0f) ? std::max(available, a.min) : a.preferred;
                sizes[i][axis] = size;
                // With 100 available and a share of 0.5, a size of 40 starts 30 in, while one of
                // 140 starts at -20 and sticks out equally on both sides.
                corners[i][axis] = start + (available - size) * share;
            }
            continue;
        }
        float used = spacing * static_cast<float>(count - 1);
        for (std::size_t i = 0; i < count; ++i) {
            sizes[i][axis] = asked[i].preferred;
            used += asked[i].preferred;
        }
        // This may be negative. Children are not shrunk then: they keep their preferred sizes, and
        // the alignment decides at which end they overflow.
        float extra = available - used;
        float slotExtra = 0.0f;
        if (extra > 0.0f && controlled) {
            float weights = 0.0f;
            // Forced expansion gives each child a weight of at least 1. With 90 left over and
            // flexible sizes 2 and 0, the children gain 60 and 30, or 90 and 0 without it.
            for (const AxisSizes& a : asked) weights += std::max(a.flexible, expand ? 1.0f : 0.0f);
            if (weights > 0.0f) {
                for (std::size_t i = 0; i < count; ++i)
                    sizes[i][axis] += extra * std::max(asked[i].flexible, expand ? 1.0f : 0.0f) / weights;
                // The space is handed out, so the alignment below must not shift the children by
                // it again.
                extra = 0.0f;
            }
        } else if (extra > 0.0f && expand) {
            // Sizes the group does not control stay as they are, so the slots around the children
            // grow instead.
            slotExtra = extra / static_cast<float>(count);
            extra = 0.0f;
        }
        float at = start + extra * share;
        for (std::size_t i = 0; i < count; ++i) {
            // Each child is aligned within its widened slot: 60 left over for three children adds
            // 20 to each slot, and a share of 0.5 moves each child 10 into its own.
            corners[i][axis] = at + slotExtra * share;
            at += sizes[i][axis] + slotExtra + spacing;
        }
    }
    // Placing waits until both axes are done, since a pivot position needs the complete corner and
    // size.
    for (std::size_t i = 0; i < count; ++i) Place(*children[i], corners[i], sizes[i]);
}

void HorizontalOrVerticalLayoutGroup::Describe(Content::TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    // mainAxis is not among the described fields, so the direction is not offered to content as a
    // setting.
    type.Inherit<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Content::TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Inherit<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Content::TypeBuilder<VerticalLayoutGroup>& type) {
    type.Inherit<HorizontalOrVerticalLayoutGroup>();
}

// Answers columns in x and rows in y. A positive count gives at least one column in the flexible
// case, which Arrange relies on when it divides by grid.x.
glm::ivec2 GridLayoutGroup::GridFor(int count) const {
    if (count <= 0) return {0, 0};
    const int fixed = ConstraintCount();
    // Rounds up so that a part-filled line counts: 7 children in 3 columns need 3 rows.
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint) {
        // Fewer children than fixed columns narrow the grid, so the alignment works with the
        // columns in use: 2 children with 5 columns allowed give 2.
        case Constraint::FixedColumnCount: return {std::min(fixed, count), ceilDiv(count, fixed)};
        case Constraint::FixedRowCount: return {ceilDiv(count, fixed), std::min(fixed, count)};
        case Constraint::Flexible: break;
    }
    const float available = OwnSize().x - PaddingAlong(Padding(), 0);
    const float step = cellSize.x + spacing.x;
    int columns = count;
    // The last column needs no spacing after it, so one spacing is added before dividing: 320
    // available with cells of 100 and spacing 10 gives 330 / 110, 3 columns. The small addition
    // keeps a rounding error from losing a column that fits exactly. Too narrow a group still gets
    // one column, and a step of 0 or less puts all the children in one row.
    if (step > 0.0f) columns = std::clamp(static_cast<int>(std::floor((available + spacing.x + 0.001f) / step)), 1, count);
    return {columns, ceilDiv(count, columns)};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children;
    PlacedChildren(children);
    // In the flexible case the columns come from the group's present width, so the preferred
    // height changes with it.
    const glm::ivec2 grid = GridFor(static_cast<int>(children.size()));
    glm::vec2 result(PaddingAlong(Padding(), 0), PaddingAlong(Padding(), 1));
    // An empty grid prefers its padding alone; without the test it would lose one spacing on each
    // axis.
    for (int axis = 0; axis < 2; ++axis)
        if (grid[axis] > 0) result[axis] += cellSize[axis] * grid[axis] + spacing[axis] * (grid[axis] - 1);
    return result;
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    PlacedChildren(children);
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const glm::ivec2 grid = GridFor(count);
    const glm::vec2 own = OwnSize();
    glm::vec2 origin;
    for (int axis = 0; axis < 2; ++axis) {
        const float needed = cellSize[axis] * grid[axis] + spacing[axis] * (grid[axis] - 1);
        const float available = own[axis] - PaddingAlong(Padding(), axis);
        // The grid is aligned as one block, so a part-filled last row still starts at the left
        // column.
        origin[axis] = PaddingStart(Padding(), axis) + (available - needed) * AlignmentShare(axis);
    }
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row under each constraint: with 3 columns, child 4 lands in column 1
        // of row 1, which is (110, 110) from the origin for cells of 100 and spacing 10.
        const glm::vec2 cell(static_cast<float>(i % grid.x), static_cast<float>(i / grid.x));
        // Each child gets the cell's size; the sizes its LayoutElement asks for are not consulted.
        Place(*children[static_cast<std::size_t>(i)], origin + cell * (cellSize + spacing), cellSize);
    }
}

void GridLayoutGroup::Describe(Content::TypeBuilder<GridLayoutGroup>& type) {
    type.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void DescribeEnum(Content::EnumNames<LayoutGroup::ChildAlignment>& names) {
    using A = LayoutGroup::ChildAlignment;
    names.Add("UpperLeft", A::UpperLeft).Add("UpperCenter", A::UpperCenter).Add("UpperRight", A::UpperRight)
        .Add("MiddleLeft", A::MiddleLeft).Add("MiddleCenter", A::MiddleCenter).Add("MiddleRight", A::MiddleRight)
        .Add("LowerLeft", A::LowerLeft).Add("LowerCenter", A::LowerCenter).Add("LowerRight", A::LowerRight);
}

void DescribeEnum(Content::EnumNames<GridLayoutGroup::Constraint>& names) {
    using C = GridLayoutGroup::Constraint;
    names.Add("Flexible", C::Flexible).Add("FixedColumnCount", C::FixedColumnCount).Add("FixedRowCount", C::FixedRowCount);
}

}  // namespace Engine::UI
