// Layout groups: where rows, columns and grids put their children, what a
// group asks for as its preferred size, and when a layout is rebuilt.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using namespace Engine::UI;
using Align = LayoutGroup::ChildAlignment;

// A child's place as the group sees it: its upper left corner right of and
// below the group's upper left corner, and its size.
struct Placed {
    // Here y grows downwards, while the rectangles it is worked out from have y growing upwards;
    // PlaceOf does the flip.
    float x, y, w, h;
};

// Builds groups of equal children under one canvas and reads back where a rebuild put them.
class LayoutTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
    }
    GameObject& MakeRect(const std::string& name, GameObject& parent, glm::vec2 size) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        return object;
    }
    // The children exist before the group component is added, so the group starts with all of them
    // in place. Zero children is allowed. The component is returned; its object is reached through
    // GetGameObject().
    template <class Group>
    Group& MakeGroup(glm::vec2 size, int children, glm::vec2 childSize) {
        GameObject& object = MakeRect("Group", canvas->GetGameObject(), size);
        for (int i = 0; i < children; ++i) MakeRect("Child" + std::to_string(i), object, childSize);
        return object.AddComponent<Group>();
    }
    // Both rectangles are in canvas space, so the parent's corner is taken off to get a place
    // within the group. With a group whose top is at 1060 and a child whose top is at 1040, y is
    // 20. The child must have a parent, which is followed without a check.
    static Placed PlaceOf(const GameObject& child) {
        const UiRect group = RectTransform::CanvasRectOf(child.GetTransform().Parent()->GetGameObject());
        const UiRect own = RectTransform::CanvasRectOf(child);
        return {own.min.x - group.min.x, group.max.y - own.max.y, own.Size().x, own.Size().y};
    }
    // Expected places are listed in sibling order. The count is asserted first so that the loop
    // can't index past the children; a failed ASSERT leaves this helper, not the calling test.
    static void ExpectPlaces(const LayoutGroup& group, const std::vector<Placed>& expected) {
        ASSERT_EQ(group.GetTransform().ChildCount(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const Placed at = PlaceOf(group.GetTransform().GetChild(i)->GetGameObject());
            EXPECT_NEAR(at.x, expected[i].x, 1e-3f);
            EXPECT_NEAR(at.y, expected[i].y, 1e-3f);
            EXPECT_NEAR(at.w, expected[i].w, 1e-3f);
            EXPECT_NEAR(at.h, expected[i].h, 1e-3f);
        }
    }

    // Not owned here: the component belongs to the Canvas object made in SetUp.
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildrenByPaddingSpacingAlignmentAndSizeControl) {
    struct Case {
        const char* what;
        bool vertical;
        // Takes the shared base class, so one kind of setter serves rows and columns alike.
        std::function<void(HorizontalOrVerticalLayoutGroup&)> set;
        std::vector<Placed> places;  // three children of 100 x 50 in a 400 x 200 group
    };
    // An empty setter shows the defaults: expansion on, size control off. The 100 left over beside
    // three children of 100 then widens their slots to 400 / 3 = 133.333, and a child keeps its
    // size at the start of its slot.
    const Case cases[] = {
        {"row, padded, spaced, no expansion", false,
         [](auto& g) {
             // Padding reads left, right, top, bottom: the first child lands at x 10, y 20, and
             // the next at 10 + 100 + 5 = 115.
             g.SetPadding({10, 0, 20, 0});
             g.SetSpacing(5);
             g.SetChildForceExpand(false, false);
         },
         {{10, 20, 100, 50}, {115, 20, 100, 50}, {220, 20, 100, 50}}},
        {"row, centred in the middle", false,
         [](auto& g) {
             // The row takes 300 of 400, so half of the remaining 100 goes before it; down the
             // group, (200 - 50) / 2 = 75.
             g.SetChildAlignment(Align::MiddleCenter);
             g.SetChildForceExpand(false, false);
         },
         {{50, 75, 100, 50}, {150, 75, 100, 50}, {250, 75, 100, 50}}},
        {"row, lower right", false,
         [](auto& g) {
             // All the free space goes before the children: 100 to the left and 150 above.
             g.SetChildAlignment(Align::LowerRight);
             g.SetChildForceExpand(false, false);
         },
         {{100, 150, 100, 50}, {200, 150, 100, 50}, {300, 150, 100, 50}}},
        {"row, expanded without size control: spread out", false, [](auto&) {},
         {{0, 0, 100, 50}, {133.333f, 0, 100, 50}, {266.667f, 0, 100, 50}}},
        {"row, sizes controlled and expanded: the space shared", false,
         [](auto& g) {
             // Two gaps of 20 leave 360, which is 120 for a child; across the row a child gets the
             // full height of 200.
             g.SetChildControlSize(true, true);
             g.SetSpacing(20);
         },
         {{0, 0, 120, 200}, {140, 0, 120, 200}, {280, 0, 120, 200}}},
        {"column, padded, spaced", true,
         [](auto& g) {
             g.SetPadding({0, 0, 10, 0});
             g.SetSpacing(10);
             g.SetChildForceExpand(false, false);
         },
         {{0, 10, 100, 50}, {0, 70, 100, 50}, {0, 130, 100, 50}}},
        {"column, width controlled and expanded, height kept", true,
         [](auto& g) {
             // Width becomes 400 - 10 - 30 = 360, while the uncontrolled height stays 50, so the
             // children stack at 0, 50 and 100.
             g.SetChildControlSize(true, false);
             g.SetChildForceExpand(true, false);
             g.SetPadding({10, 30, 0, 0});
         },
         {{10, 0, 360, 50}, {10, 50, 360, 50}, {10, 100, 360, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) group = &MakeGroup<VerticalLayoutGroup>({400, 200}, 3, {100, 50});
        else group = &MakeGroup<HorizontalLayoutGroup>({400, 200}, 3, {100, 50});
        c.set(*group);
        // Setting up the group marks its layout; the places are read after this call has worked
        // them out.
        LayoutRebuilder::RebuildMarked();
        ExpectPlaces(*group, c.places);
        // Removed at once, so the next case has just its own group under the canvas.
        Engine::DestroyImmediate(group->GetGameObject());
    }
}

TEST_F(LayoutTest, LayoutElementsAskForSizesAndShareWhatIsLeftByTheirFlexibleSizes) {
    HorizontalLayoutGroup& group = MakeGroup<HorizontalLayoutGroup>({600, 100}, 3, {10, 10});
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(false, false);
    // Adds a component on every call, so it is called once for a child and the reference kept
    // where more is to be set.
    const auto element = [&](std::size_t i) -> LayoutElement& {
        return group.GetTransform().GetChild(i)->GetGameObject().AddComponent<LayoutElement>();
    };
    element(0).SetPreferredSize({100, 40});
    LayoutElement& second = element(1);
    second.SetPreferredSize({100, 40});
    second.SetFlexibleSize({1, 0});
    LayoutElement& third = element(2);
    third.SetPreferredSize({100, 40});
    // Of the 300 left over, 225 goes here, making the width 100 + 225 = 325. The flexible height
    // of 1 fills the group's 100, where the other two keep their preferred 40.
    third.SetFlexibleSize({3, 1});
    LayoutRebuilder::RebuildMarked();
    // 300 left over: a quarter to the second, three to the third; only the
    // third is flexible across.
    ExpectPlaces(group, {{0, 0, 100, 40}, {100, 0, 175, 40}, {275, 0, 325, 100}});
    // Widths add up along the row and the tallest child sets the height; flexible shares don't
    // count.
    EXPECT_EQ(group.PreferredSize(), glm::vec2(300, 40));
    // A minimum over the preferred size wins.
    second.SetMinSize({150, -1});
    LayoutRebuilder::RebuildMarked();
    // The minimum raises the second child's base to 150, so the bases take 350 of 600 and 250 is
    // left. Its quarter is 62.5, giving 212.5.
    EXPECT_NEAR(PlaceOf(second.GetGameObject()).w, 150 + 250 / 4.0f, 1e-3f);
}

TEST_F(LayoutTest, InactiveAndIgnoringChildrenAreLeftOutAndKeepTheirPlace) {
    HorizontalLayoutGroup& group = MakeGroup<HorizontalLayoutGroup>({400, 100}, 4, {100, 50});
    group.SetChildForceExpand(false, false);
    // With children 1 and 2 taken out in different ways, the row consists of children 0 and 3.
    GameObject& hidden = group.GetTransform().GetChild(1)->GetGameObject();
    GameObject& loose = group.GetTransform().GetChild(2)->GetGameObject();
    hidden.SetActive(false);
    loose.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // A position that no row would give, so that a rebuild touching this child would show.
    loose.GetComponent<RectTransform>()->SetAnchoredPosition({7, 9});
    LayoutRebuilder::RebuildMarked();
    const Placed first = PlaceOf(group.GetTransform().GetChild(0)->GetGameObject());
    const Placed last = PlaceOf(group.GetTransform().GetChild(3)->GetGameObject());
    EXPECT_EQ(first.x, 0);
    // Directly after the first child: the two left out take neither width nor a gap.
    EXPECT_EQ(last.x, 100);
    EXPECT_EQ(loose.GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(7, 9));
    EXPECT_EQ(group.PreferredSize().x, 200);
    // Shown again, it takes its turn.
    hidden.SetActive(true);
    EXPECT_TRUE(LayoutRebuilder::AnyMarked());
    LayoutRebuilder::RebuildMarked();
    // The child shown again takes 100 to 200; the ignoring one still takes nothing.
    EXPECT_EQ(PlaceOf(group.GetTransform().GetChild(3)->GetGameObject()).x, 200);
}

TEST_F(LayoutTest, AGridFillsRowsOfCellsByItsConstraint) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count, children;
        // Columns, then rows. Seven in two rows need 4 columns, and two children under a count of
        // five use just 2.
        glm::ivec2 grid;
        // Cells, the gaps between them and the padding: three columns ask for 300 + 20 + 10 = 330,
        // three rows for 150 + 20 + 10 = 180. With no children only the padding of 10 is left,
        // with no negative gap.
        glm::vec2 preferred;
    };
    using C = GridLayoutGroup::Constraint;
    // Cells of 100 x 50, 10 apart, padding 5 all round, in a 345 wide group.
    const Case cases[] = {
        {"seven in three columns", C::FixedColumnCount, 3, 7, {3, 3}, {330, 180}},
        {"seven in two rows", C::FixedRowCount, 2, 7, {4, 2}, {440, 120}},
        {"as many columns as fit", C::Flexible, 0, 7, {3, 3}, {330, 180}},
        {"a count below one reads as one", C::FixedColumnCount, 0, 3, {1, 3}, {110, 180}},
        {"fewer children than columns", C::FixedColumnCount, 5, 2, {2, 1}, {220, 60}},
        {"no children", C::FixedColumnCount, 3, 0, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Children start at 1 x 1, so a width of 100 afterwards can have come only from the cell
        // size. Of the 345, padding leaves 335: three columns take 320, a fourth would need 430.
        GridLayoutGroup& grid = MakeGroup<GridLayoutGroup>({345, 400}, c.children, {1, 1});
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetPadding({5, 5, 5, 5});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        EXPECT_GE(grid.ConstraintCount(), 1);
        // Asked before the rebuild, so the answers must not depend on the children having been
        // placed.
        EXPECT_EQ(grid.GridFor(c.children), c.grid);
        EXPECT_EQ(grid.PreferredSize(), c.preferred);
        LayoutRebuilder::RebuildMarked();
        // Holds for the fixed three columns and for the flexible case, which comes to the same
        // grid.
        if (c.children == 7 && c.grid.x == 3) {
            // Row by row from the upper left: the seventh starts the third row.
            const Placed seventh = PlaceOf(grid.GetTransform().GetChild(6)->GetGameObject());
            EXPECT_NEAR(seventh.x, 5, 1e-3f);
            EXPECT_NEAR(seventh.y, 5 + 2 * 60, 1e-3f);
            EXPECT_NEAR(seventh.w, 100, 1e-3f);
            // Index 4 in rows of three is column 1, row 1, one step of 110 across and 60 down.
            const Placed fifth = PlaceOf(grid.GetTransform().GetChild(4)->GetGameObject());
            EXPECT_NEAR(fifth.x, 5 + 110, 1e-3f);
            EXPECT_NEAR(fifth.y, 5 + 60, 1e-3f);
        }
        Engine::DestroyImmediate(grid.GetGameObject());
    }
}

TEST_F(LayoutTest, ANestedGroupAsksForItsPreferredSizeAndIsLaidOutInsideWhatItGets) {
    VerticalLayoutGroup& outer = MakeGroup<VerticalLayoutGroup>({500, 500}, 0, {0, 0});
    outer.SetChildControlSize(true, true);
    outer.SetChildForceExpand(true, false);
    // The row has no size of its own, so whatever it ends up with comes from the two groups.
    GameObject& row = MakeRect("Row", outer.GetGameObject(), {0, 0});
    for (int i = 0; i < 2; ++i) MakeRect("Cell" + std::to_string(i), row, {80, 30});
    HorizontalLayoutGroup& inner = row.AddComponent<HorizontalLayoutGroup>();
    inner.SetChildForceExpand(false, false);
    inner.SetSpacing(10);
    inner.SetPadding({5, 5, 5, 5});
    LayoutRebuilder::RebuildMarked();
    // Across, 5 + 80 + 10 + 80 + 5 = 180; down, 5 + 30 + 5 = 40.
    EXPECT_EQ(inner.PreferredSize(), glm::vec2(180, 40));
    const Placed placed = PlaceOf(row);
    // Width is expanded to the outer group's 500, while height, controlled but not expanded, is
    // the inner group's preferred 40.
    EXPECT_EQ(placed.w, 500);
    EXPECT_EQ(placed.h, 40);
    EXPECT_EQ(PlaceOf(row.GetTransform().GetChild(1)->GetGameObject()).x, 95);
    // Outer and inner are rebuilt once each, though the outer one resizes the inner one's object.
    EXPECT_EQ(LayoutRebuilder::GroupsRebuiltLastTime(), 2u);
}

TEST_F(LayoutTest, OnlyARealChangeMarksALayoutAndEachMarkedLayoutIsRebuiltOnce) {
    GridLayoutGroup& grid = MakeGroup<GridLayoutGroup>({400, 400}, 3, {10, 10});
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(LayoutRebuilder::GroupsRebuiltLastTime(), 1u);
    // Nothing changed: nothing rebuilt.
    LayoutRebuilder::RebuildMarked();
    // The first rebuild resized the children itself; that must not have marked the group again.
    EXPECT_EQ(LayoutRebuilder::GroupsRebuiltLastTime(), 0u);
    RectTransform& child = *grid.GetTransform().GetChild(0)->GetGameObject().GetComponent<RectTransform>();
    // Writes a property's present value back. Nothing is marked beforehand, so a mark after one of
    // these can come from that setter alone.
    const std::vector<std::pair<const char*, std::function<void()>>> sameValues = {
        {"cell size", [&] { grid.SetCellSize(grid.CellSize()); }},
        {"spacing", [&] { grid.SetSpacing(grid.Spacing()); }},
        {"padding", [&] { grid.SetPadding(grid.Padding()); }},
        {"child size", [&] { child.SetSizeDelta(child.SizeDelta()); }},
        {"child pivot", [&] { child.SetPivot(child.Pivot()); }},
    };
    for (const auto& [what, act] : sameValues) {
        SCOPED_TRACE(what);
        act();
        EXPECT_FALSE(LayoutRebuilder::AnyMarked());
    }
    // Many changes in one frame: one rebuild.
    grid.SetCellSize({50, 50});
    grid.SetSpacing({4, 4});
    child.SetSizeDelta({1, 2});
    EXPECT_TRUE(LayoutRebuilder::AnyMarked());
    LayoutRebuilder::RebuildMarked();
    EXPECT_EQ(LayoutRebuilder::GroupsRebuiltLastTime(), 1u);
    // The cell size overrides the 1 x 2 set on the child just before.
    EXPECT_EQ(PlaceOf(child.GetGameObject()).w, 50);
    EXPECT_EQ(PlaceOf(grid.GetTransform().GetChild(1)->GetGameObject()).x, 54);
    // ForceRebuild lays out now and leaves nothing marked.
    grid.SetCellSize({60, 60});
    LayoutRebuilder::ForceRebuild(*grid.GetComponent<RectTransform>());
    EXPECT_FALSE(LayoutRebuilder::AnyMarked());
    EXPECT_EQ(PlaceOf(child.GetGameObject()).w, 60);
}

TEST_F(LayoutTest, OffsetsAreTheCornersDistancesFromTheAnchorsAndSettingOneKeepsTheOther) {
    GameObject& panel = MakeRect("Panel", canvas->GetGameObject(), {0, 0});
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // Off centre, so that offsets worked out as if the pivot were in the middle would come out
    // wrong.
    rect.SetPivot({0.25f, 0.5f});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-30, -40));
    const UiRect placed = RectTransform::CanvasRectOf(panel);
    EXPECT_EQ(placed.min, glm::vec2(10, 20));
    // The anchors span the 1080 x 1920 canvas, so the offsets are insets from its corners: the
    // upper right one is at (1050, 1880).
    EXPECT_EQ(placed.max, glm::vec2(1080 - 30, 1920 - 40));
    rect.SetOffsetMin({0, 0});
    // Moving one corner changes both size and anchored position, which have to be adjusted
    // together for the other corner to stay.
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(RectTransform::CanvasRectOf(panel).min, glm::vec2(0, 0));
}

}  // namespace
